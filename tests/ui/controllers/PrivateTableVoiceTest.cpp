// Push-to-talk at a private table on the virtual clock: the button's guards and timers, the
// recorder's reports as the native layer delivers them (with a fixture clip), the upload over the
// real socket to the loopback room service and the playback of the clips it relays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/EventDispatcher.h"
#include "services/configs/EventConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STManager.h"
#include "platform/base/TableReader.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatData.h"
#include "services/models/speech/SpeechManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/AppMiddleManagerCallbacks.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/views/game/chat/SpeechNode.h"
#include "ui/views/game/chat/SpeechTipNode.h"
#include "ui/views/private/table/PrivatePlayerManagerLayer.h"
#include "ui/views/private/table/PrivateTableMoreMenu.h"

namespace mj::fixture {
namespace {

constexpr int kFriend2 = PrivateHallFixture::kFriend1 + 1;
// The explicit length keeps the zero byte from ending the string: six characters up to the
// newline, four escaped bytes and the literal's closing zero make 11.
const std::string kClip = std::string("#!AMR\n\x01\x02\x00\x7f", 11);  // a clip's bytes, a zero among them

class PrivateTableVoiceTest : public PrivateTableFixture {
 protected:
  // The own player is a guest at the host's table here, so the host can silence him, and a second
  // player is seated whose clips can be relayed. The helpers below dereference the table's nodes
  // and player records, so they need this entry to have finished.
  void SetUp() override {
    PrivateTableFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
    ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend2, kHost));
    ASSERT_TRUE(framesUntil([] { return gMgr().getPrivateManager()->getPlayerData(kFriend2) != nullptr; }));
    // The entry toasts go first: the toasts of a screen show one after the other.
    ASSERT_TRUE(framesUntil([&] { return tableToasts().empty(); }));
  }
  static SpeechNode& button() { return *ui().getPrivatePlayerLayer()->getSpeechNode(); }
  static pf::Vec2 centre() {
    return button().convertToWorldSpace(pf::Vec2(button().getContentSize().width / 2, button().getContentSize().height / 2));
  }
  // Touches go in through the director's dispatcher, in world coordinates, and not by calling the
  // button's handlers. The press, move and release of one gesture share the same second argument,
  // 0.
  static void touch(pf::TouchPhase phase, pf::Vec2 at) {
    pf::Director::getInstance().getEventDispatcher().dispatchTouch(phase, 0, at);
  }
  void press() { touch(pf::TouchPhase::Began, centre()); }
  void release() { touch(pf::TouchPhase::Ended, centre()); }
  // What the native layer does when a kept recording ends: the clip file, then the report.
  void recorderFinishes(int seconds, const std::string& bytes = kClip, int result = 1) {
    const auto speech = gMgr().getSpeechManager();
    // An output stream does not create directories; without this the write would fail silently and
    // the report would name a file that isn't there.
    std::filesystem::create_directories(std::filesystem::path(speech->getRecordPath()).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // report goes out. Empty `bytes` leave a file of zero length.
    std::ofstream(speech->getRecordPath(), std::ios::binary) << bytes;
    // The report is one string with its fields parted by bars: for a kept 2 s recording it reads
    // "recorder.recordFinish|200|2|1|" and then the clip's path.
    Event_callBack("recorder.recordFinish|200|" + std::to_string(seconds) + "|" + std::to_string(result) + "|" +
                   speech->getRecordPath());
    frames(0.1);
  }
  // Press, hold, release on the button, and the recorder's report of that length.
  void speakFor(int seconds) {
    press();
    frames(seconds);
    release();
    // The reported length is the argument, not a measurement of the hold.
    recorderFinishes(seconds);
  }
  std::string lastToast() const {
    const auto toasts = tableToasts();
    return toasts.empty() ? "" : toasts.back();
  }
  // A direction without a tip node counts as not shown, so a wait on this may start before the
  // node exists.
  static bool tipShown(int direction) {
    const auto tip = ui().getPrivatePlayerLayer()->getSpeechTipNode(direction);
    return tip && tip->isVisible();
  }
  // Reads the own player's record without a null check: call it only while he is seated.
  int ownDirection() const { return gMgr().getPrivateManager()->getPlayerData(kOwn)->getDirection(); }
  std::vector<std::string> clipFilesLeft() const {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(pf::FileUtils::getInstance().getWritablePath())) {
      // `rfind` with position 0 matches only at the start of the name, so this is a prefix test.
      // Subdirectories are not searched.
      if (entry.path().filename().string().rfind("voice_", 0) == 0) left.push_back(entry.path().string());
    }
    return left;
  }
  // Waits for the server to have that many clips.
  bool uploads(std::size_t count) {
    // The count runs from the start of the test and must match exactly: a second clip is
    // `uploads(2)`, and one upload too many fails the wait as well.
    return framesUntil([&] { return sent(REQUSET_PRIVATE_SPEECH) == count; });
  }
};

TEST_F(PrivateTableVoiceTest, AHeldPressIsSentShownForItsLengthAndPausesTheNextPress) {
  // Listens before the first recording, since it has to catch the answers to both uploads.
  testsupport::BusRecorder answered({EVENT_RESPONSE_PRIVATE_SPEECH});
  speakFor(2);
  EXPECT_EQ(lastToast(), "发送语音成功");
  ASSERT_TRUE(uploads(1));
  const pf::Table upload = lastSent(REQUSET_PRIVATE_SPEECH);
  EXPECT_EQ(upload["uid"], kOwn);
  EXPECT_EQ(upload["time"], 2);
  EXPECT_EQ(upload["content"].get<std::string>(), kClip) << "the recorded bytes, whole";
  EXPECT_TRUE(tipShown(ownDirection()));
  EXPECT_TRUE(table()->getOwnClipPlaying());
  // Roughly 1.6 s after the report the 2 s clip is still playing; the 0.5 s further down takes the
  // clock past its end, to about 2.1 s.
  frames(1.5);
  EXPECT_TRUE(tipShown(ownDirection()));
  press();
  EXPECT_EQ(lastToast(), "您的语音正在播放中，无法录音") << "while the own clip plays";
  release();
  frames(0.5);
  EXPECT_FALSE(tipShown(ownDirection())) << "the tip lasts the clip's 2 s";
  EXPECT_FALSE(table()->getOwnClipPlaying());

  press();  // 2.2 s after the release: still inside the 3 s pause
  EXPECT_EQ(lastToast(), "您操作太频繁了");
  EXPECT_FALSE(button().getEnabled());
  EXPECT_FALSE(gMgr().getSpeechManager()->getIsRecording());
  release();
  // From about 2.2 s to 3.2 s after the release, which is past the 3 s pause.
  frames(1);
  EXPECT_TRUE(table()->getMayRecord());

  speakFor(1);  // the recording after the refused press re-enables the button and starts no pause
  EXPECT_TRUE(button().getEnabled());
  EXPECT_TRUE(table()->getMayRecord());
  EXPECT_TRUE(uploads(2));
  // An upload counted at the server says nothing yet about its answer having reached the client,
  // so the answers are awaited separately.
  ASSERT_TRUE(framesUntil([&] { return answered.events.size() == 2; }));
  EXPECT_EQ(answered.events[0].second["code"], 200);
  EXPECT_TRUE(answered.events[0].second.contains("data")) << "the answer goes with its code";
}

TEST_F(PrivateTableVoiceTest, AFourteenSecondHoldSendsByItselfAndASlideAwayCancels) {
  press();
  // Brackets the 14 s limit: 13.9 s is still recording, and 0.2 s more makes 14.1 s, past it.
  frames(13.9);
  EXPECT_TRUE(gMgr().getSpeechManager()->getIsRecording());
  frames(0.2);
  EXPECT_FALSE(table()->getIsRecordTimerRunning()) << "stopped, kept, without a release";
  EXPECT_TRUE(gMgr().getSpeechManager()->getIsRecording()) << "until the recorder reports the end";
  recorderFinishes(14);
  EXPECT_FALSE(gMgr().getSpeechManager()->getIsRecording());
  EXPECT_TRUE(uploads(1));
  // The finger lifts only after the limit has already ended the recording; the final count of one
  // upload shows that this late release sends nothing more.
  release();
  // Outlasts the 14 s clip's own playback, during which a new press would be refused.
  frames(16);

  const std::size_t before = tableToasts().size();
  press();
  frames(1);
  // The finger is still down: moving 41 above the centre is enough to cancel, before any release.
  touch(pf::TouchPhase::Moved, centre() + pf::Vec2(0, 41));
  EXPECT_EQ(lastToast(), "您已取消语音发送");
  EXPECT_GT(tableToasts().size(), before);
  EXPECT_FALSE(table()->getIsRecordTimerRunning());
  touch(pf::TouchPhase::Ended, centre() + pf::Vec2(0, 41));
  // Longer than the 14 s limit, so a limit timer left running by the cancelled press would have
  // fired by now.
  frames(15);
  EXPECT_EQ(sent(REQUSET_PRIVATE_SPEECH), 1u) << "a cancelled recording sends nothing";
}

TEST_F(PrivateTableVoiceTest, FailedShortAndSilencedRecordingsSendNothing) {
  const struct {
    const char* what;
    std::function<void()> act;
    // Empty means that the case must raise no toast at all.
    std::string toast;
  } cases[] = {
      {"a zero-second recording", [this] { press(); release(); recorderFinishes(0); }, "语音太短了"},
      {"a failed recording", [this] { press(); release(); recorderFinishes(2, kClip, 0); }, ""},
      {"no clip file", [this] { press(); release(); recorderFinishes(2, ""); }, "语音太短了"},
      {"silenced by the host",
       [this] {
         // This case comes last because the silence stays in force on the shared table. The button
         // learns of it from the server, so the press has to wait for that. A failed ASSERT here
         // leaves only the lambda, not the test.
         ASSERT_EQ(service->silence(kHost, kOwn, true), 200);
         ASSERT_TRUE(framesUntil([] { return button().getSilence(); }));
         press();
         EXPECT_FALSE(gMgr().getSpeechManager()->getIsRecording()) << "no recording starts";
         release();
       },
       "您已被房主禁言"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A quiet case can't be told by the last toast, which is still the previous case's, so the
    // number of toasts is compared.
    const std::size_t toasts = tableToasts().size();
    c.act();
    if (c.toast.empty()) {
      EXPECT_EQ(tableToasts().size(), toasts) << "a failed recording is quiet";
    } else {
      EXPECT_EQ(lastToast(), c.toast);
    }
    // Longer than the 3 s pause between recordings, so the next case's press isn't refused for
    // coming too soon.
    frames(4);
    EXPECT_EQ(sent(REQUSET_PRIVATE_SPEECH), 0u);
  }
}

TEST_F(PrivateTableVoiceTest, OthersClipsPlayAtTheirSeatAndLeaveNoFileAndNoneWhileVoiceIsOff) {
  const auto speaker = gMgr().getPrivateManager()->getPlayerData(kFriend2);
  ASSERT_NE(speaker, nullptr);
  const int speakerDirection = speaker->getDirection();
  for (int i = 0; i < 20; ++i) {
    // Lengths cycle through 1, 2 and 3 s, and the appended index makes each clip's bytes
    // different. The 3.1 s below outlast the longest of them.
    ASSERT_EQ(service->speak(kFriend2, 1 + i % 3, kClip + std::to_string(i)), 200);
    ASSERT_TRUE(framesUntil([&] { return tipShown(speakerDirection); }));
    EXPECT_FALSE(table()->getOwnClipPlaying()) << "another player's clip does not hold the own button";
    frames(3.1);
    EXPECT_FALSE(tipShown(speakerDirection));
  }
  EXPECT_TRUE(clipFilesLeft().empty()) << "every played clip's file is deleted";

  auto menu = ui().getPrivateMoreMenu();
  ASSERT_NE(menu, nullptr);
  // The button is named for the state it shows: passing the "on" button switches voice off, and
  // passing the "off" button at the end switches it on again.
  menu->audioOnClicked(*menu->getAudioOnBtn());
  EXPECT_FALSE(table()->getVoiceOn());
  EXPECT_EQ(lastToast(), "语音聊天已关闭");
  press();
  EXPECT_EQ(lastToast(), "您未开启语音聊天功能");
  release();
  ASSERT_EQ(service->speak(kFriend2, 2, kClip), 200);
  // Half of the clip's 2 s: had it been played, its tip would still be showing.
  frames(1);
  EXPECT_FALSE(tipShown(speakerDirection)) << "not played";
  EXPECT_TRUE(clipFilesLeft().empty()) << "a clip not played leaves no file";
  menu->audioOnClicked(*menu->getAudioOffBtn());
  EXPECT_EQ(lastToast(), "语音聊天已开启");
}

TEST_F(PrivateTableVoiceTest, LeavingDiscardsTheRecordingAndTheTimersFindNothing) {
  ASSERT_EQ(service->speak(kFriend2, 5, kClip), 200);
  // The file must exist before leaving; otherwise finding none afterwards would not show that it
  // was deleted. At 5 s the clip is still playing when the table goes.
  ASSERT_TRUE(framesUntil([&] { return !clipFilesLeft().empty(); }));
  press();
  ASSERT_TRUE(gMgr().getSpeechManager()->getIsRecording());
  ASSERT_NO_FATAL_FAILURE(leaveTable());
  EXPECT_TRUE(clipFilesLeft().empty()) << "the playing clip's file goes with the table";
  recorderFinishes(3);  // the discarded recording's end, reported after the table is gone
  EXPECT_FALSE(gMgr().getSpeechManager()->getIsRecording());
  frames(16);  // the limit and the playback timer run out with no table
  EXPECT_EQ(sent(REQUSET_PRIVATE_SPEECH), 0u);
}

// The recorder's and the upload's statistics carry the room of the round being played.
TEST_F(PrivateTableVoiceTest, TheSpeechStatisticsNameTheRoomOfTheRound) {
  constexpr int kFriend3 = PrivateHallFixture::kFriend1 + 2;
  gVKSTMgr()->startSendEventScheduler();  // events stay queued where the test reads them
  // With the host, the own player and the second player already seated, this fills the fourth
  // seat.
  fillDesk(kHost, {kFriend3});
  service->setSeries(kHost, 4, 4021, PrivateTableController::kHostPaysAll);
  ASSERT_TRUE(framesUntil([&] { return table()->getRoomStatus() == static_cast<int>(PrivateRoomStatus::kComfirm); }));
  service->confirmSeries(kFriend2, true);
  service->confirmSeries(kFriend3, true);
  // The own player's consent goes through the client's request, while the other two confirm at the
  // service directly.
  ASSERT_TRUE(gMgr().getPrivateManager()->requestDealSettingInfo(true).ok);
  ASSERT_TRUE(framesUntil([&] { return gMgr().getSeatManager()->getSeatData() != nullptr; }));
  const pf::Table roomId = pf::TableReader::field(gMgr().getSeatManager()->getSeatData()->getRoom(), "room");
  ASSERT_TRUE(roomId.is_number());
  // Label fields are parted by semicolons, so the id is searched for with one on each side:
  // ";4021;" would not match inside ";40215;".
  const std::string room = ";" + roomId.dump();
  speakFor(2);
  ASSERT_TRUE(uploads(1));
  // The upload's event may be queued only after the server has the clip, so it is awaited on its
  // own.
  ASSERT_TRUE(framesUntil([] {
    for (const auto& event : gVKSTMgr()->getAllEvent()) {
      if (event.id == kLESpeechUpload) return true;
    }
    return false;
  }));
  for (const int id : {kLESpeechFinish, kLESpeechUpload}) {
    SCOPED_TRACE(id);
    std::vector<std::string> labels;
    for (const auto& event : gVKSTMgr()->getAllEvent()) {
      if (event.id == id) labels.push_back(event.label);
    }
    // Exactly one event of each kind; the assertion also guards the `labels[0]` below.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NE(labels[0].find(room + ";"), std::string::npos) << labels[0];
  }
}

}  // namespace
}  // namespace mj::fixture
