/*
 * Follows voice clips in both directions. Clips pushed by other players must end up as numbered
 * files in the writable folder and be announced with that path, while the player's own recording
 * runs from start, through the recorder's reports, to being read and sent. The manager keeps its
 * voice switch, clip numbers and list of held clips between calls, so the steps inside a test
 * build on each other. Most checks look at the files on disk as well as at the messages heard.
 */
#include "services/models/speech/SpeechManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "services/ManagerRegistry.h"
#include "platform/native/RecordingNativeCall.h"
#include "services/utils/AppMiddleManagerCallbacks.h"
#include "services/utils/AppMiddleManager_android.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

constexpr int kOwn = 10001;
constexpr int kOther = 10002;

class SpeechManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The manager tells the player's own clips from those of others by this uid, so it is stored
    // before any push arrives.
    VKData()[kUid] = kOwn;
    speech = gMgr().getSpeechManager();
  }
  // The files in the writable folder named like clips.
  std::vector<std::string> clipFiles() const {
    std::vector<std::string> found;
    if (::mj::Log* open = ::mj::Log::get()) open->flush();  // the buffered lines, on disk
    // The walk does not enter subfolders, so the own recording under record/ is never counted. The
    // order of the names is unspecified, and the tests use only their number.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("voice_", 0) == 0) found.push_back(name);
    }
    return found;
  }
  std::shared_ptr<SpeechManager> speech;
};

TEST_F(SpeechManagerTest, OnlyAnotherPlayersClipIsSavedUnderItsOwnNumberAndAnnouncedWithThatPath) {
  auto& heard = listen("onPublishPrivateSpeech");
  EXPECT_FALSE(speech->getSpeechStatus()) << "off until a private table sets it";
  speech->onPublishPrivateSpeech({{"uid", kOther}, {"time", 2}, {"content", "amr0"}});
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(clipFiles().empty()) << "a clip before any private table is dropped";
  // One byte past the cap is the smallest size that must be refused.
  const std::string big(SpeechManager::kMaxClipBytes + 1, 'x');
  // The rows run in order on one manager. The refused ones come first, which shows that they use
  // up no clip number: the first saved clip is still voice_1.amr. The last row gives its length of
  // 3 explicitly, because a plain literal would end at the zero byte.
  const struct {
    const char* what;
    bool voiceOn;
    pf::Table push;
    bool saved;
  } cases[] = {
      {"the voice switch is off", false, {{"uid", kOther}, {"time", 2}, {"content", "amr1"}}, false},
      {"the own clip comes back", true, {{"uid", kOwn}, {"time", 2}, {"content", "amr2"}}, false},
      {"a clip without content", true, {{"uid", kOther}, {"time", 2}, {"content", ""}}, false},
      {"a clip over the cap", true, {{"uid", kOther}, {"time", 2}, {"content", big}}, false},
      {"a push naming a path of its own", true,
       {{"uid", kOther}, {"time", 3}, {"content", "amr3"}, {"recordPath", "/tmp/elsewhere.amr"}}, true},
      {"the next clip", true, {{"uid", kOther}, {"time", 1}, {"content", std::string("a\0b", 3)}}, true},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    speech->setSpeechStatus(c.voiceOn);
    speech->onPublishPrivateSpeech(c.push);
    if (!c.saved) {
      EXPECT_TRUE(heard.empty());
      // The count stays at the clips saved so far, so a refused push neither adds a file nor
      // removes an earlier one.
      EXPECT_EQ(clipFiles().size(), static_cast<std::size_t>(number));
      continue;
    }
    ++number;
    const std::string expected = path("voice_" + std::to_string(number) + ".amr");
    ASSERT_EQ(heard.size(), 1u);
    const pf::Table& data = heard[0].data["data"];
    EXPECT_EQ(data["recordPath"], expected) << "the push's own path is never used";
    EXPECT_EQ(data["uid"], kOther);
    EXPECT_EQ(data["time"], c.push["time"]);
    // Comparing whole strings covers the zero byte too, so a clip written as C text would fail
    // here with "a" instead of three bytes.
    EXPECT_EQ(readFile(expected), c.push["content"].get<std::string>()) << "the bytes as sent";
    EXPECT_TRUE(speech->isClipFile(expected));
  }
  EXPECT_FALSE(exists("/tmp/elsewhere.amr"));

  // A push without data is still announced, with no data, and leaves no file.
  for (const bool voiceOn : {false, true}) {
    heard.clear();
    speech->setSpeechStatus(voiceOn);
    speech->onPublishPrivateSpeech(pf::Table());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].data["data"].is_null());
    EXPECT_EQ(clipFiles().size(), static_cast<std::size_t>(number));
  }
}

// A table where others talk all evening holds the newest clips only, removed oldest first.
TEST_F(SpeechManagerTest, AtMostTheNewestClipsAreHeld) {
  struct Case {
    const char* name;
    int added;
    int oldestKept;  // the number of the oldest clip held after them
  };
  // The rows add up. The first fills the store exactly, so clip 1 is still held; three more clips
  // push out 1, 2 and 3, which leaves 4 as the oldest.
  const Case cases[] = {{"as many as are held", SpeechManager::kMaxClips, 1}, {"three more", 3, 4}};
  speech->setSpeechStatus(true);
  int newest = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.added; ++i) speech->onPublishPrivateSpeech({{"uid", kOther}, {"time", 2}, {"content", "amr"}});
    newest += c.added;
    auto clip = [&](int number) { return path("voice_" + std::to_string(number) + ".amr"); };
    EXPECT_EQ(clipFiles().size(), SpeechManager::kMaxClips);
    EXPECT_EQ(speech->getClipFiles().size(), SpeechManager::kMaxClips);
    // In the first row this is voice_0.amr, which never exists because numbering starts at 1. In
    // the second it is voice_3.amr, the last one pushed out.
    EXPECT_FALSE(exists(clip(c.oldestKept - 1)));
    EXPECT_TRUE(speech->isClipFile(clip(c.oldestKept)) && exists(clip(c.oldestKept)));
    EXPECT_TRUE(speech->isClipFile(clip(newest)) && exists(clip(newest)));
  }
}

TEST_F(SpeechManagerTest, OnlyItsOwnClipFilesAreDeleted) {
  speech->setSpeechStatus(true);  // as the private table does on entry
  speech->onPublishPrivateSpeech({{"uid", kOther}, {"time", 2}, {"content", "amr"}});
  const std::string clip = path("voice_1.amr");
  const std::string stranger = path("voice_7.amr");  // a clip name the manager never made
  const std::string settings = path("settings.json");
  writeFile(stranger, "keep");
  writeFile(settings, "keep");
  // The last path ends in the name of a clip that is really held, so matching the bare file name
  // would not be enough to pass this.
  for (const std::string& other : {stranger, settings, std::string("../voice_1.amr")}) {
    EXPECT_FALSE(speech->removeClipFile(other)) << other;
  }
  EXPECT_TRUE(exists(stranger));
  EXPECT_TRUE(exists(settings));
  EXPECT_TRUE(speech->removeClipFile(clip));
  EXPECT_FALSE(exists(clip));
  // The first removal also drops the clip from the manager's own list, so a second call for the
  // same path finds nothing to delete.
  EXPECT_FALSE(speech->removeClipFile(clip)) << "once";
}

TEST_F(SpeechManagerTest, TheRecordersReportsArePassedOnWithTheOwnRecordingsPath) {
  auto& started = listen("DidSpeechRecordStart");
  auto& finished = listen("DidSpeechRecordFinish");
  EXPECT_FALSE(speech->stopRecord(false)) << "nothing to stop before a start";
  speech->startRecord();
  EXPECT_TRUE(speech->getIsRecording());
  Event_callBack("recorder.recordStart|200");
  // The fields after the event name are a code, the time, the result and a path. Time and result
  // arrive in the message as text, "2" and "1", not as numbers.
  Event_callBack("recorder.recordFinish|200|2|1|/somewhere/else.amr");
  advance(0.1);
  ASSERT_EQ(started.size(), 1u);
  ASSERT_EQ(finished.size(), 1u);
  const pf::Table& info = finished[0].data["info"];
  EXPECT_EQ(info["time"], "2");
  EXPECT_EQ(info["result"], "1");
  EXPECT_EQ(info["recordPath"], speech->getRecordPath()) << "the recorder cannot point elsewhere";
  EXPECT_EQ(speech->getRecordPath(), path("record/temp.amr"));
}

// The recording flag holds from the start until the recorder reports the end: every stop in
// between reaches the phone's recorder, none after it.
TEST_F(SpeechManagerTest, StopsReachTheRecorderUntilItReportsTheEnd) {
  pf::RecordingNativeCall native;
  setAppMiddleMgr(std::make_unique<AppMiddleManager_android>(&native));
  // The destructor also runs when a check ends the test early. Because restore is declared after
  // native, it is destroyed first, so the middle manager is replaced while the object it points to
  // still exists.
  struct Restore {
    ~Restore() { setAppMiddleMgr(nullptr); }
  } restore;
  auto stops = [&] { return native.callsOf("speech_stopRecord").size(); };
  speech->startRecord();
  // A stop is only a request and leaves the recording flag set, which is why the second stop is
  // passed on as well.
  speech->stopRecord(false);
  speech->stopRecord(true);
  EXPECT_EQ(stops(), 2u);
  EXPECT_TRUE(speech->getIsRecording()) << "until the recorder reports the end";
  Event_callBack("recorder.recordFinish|200|2|1|/x.amr");
  advance(0.1);
  EXPECT_FALSE(speech->getIsRecording());
  EXPECT_FALSE(speech->stopRecord(false));
  EXPECT_EQ(stops(), 2u) << "no recording, no stop";
}

TEST_F(SpeechManagerTest, TheRecordingIsReadAndSentOnlyWithinTheCap) {
  EXPECT_EQ(speech->getRecordData(), std::nullopt) << "no file yet";
  // The recording path lies in this subfolder, which the test makes itself because no recorder
  // runs here to fill it.
  std::filesystem::create_directories(dir_.path() / "record");
  writeFile(speech->getRecordPath(), "clip");
  EXPECT_EQ(speech->getRecordData(), "clip");
  writeFile(speech->getRecordPath(), std::string(SpeechManager::kMaxClipBytes + 1, 'x'));
  EXPECT_EQ(speech->getRecordData(), std::nullopt) << "an oversized recording is not read";
  // Both refusals show in the returned result: an empty clip and one a single byte too long are
  // turned down before they count as sent.
  EXPECT_FALSE(speech->requestPrivateSpeech(2, "").ok) << "no clip";
  EXPECT_FALSE(speech->requestPrivateSpeech(2, std::string(SpeechManager::kMaxClipBytes + 1, 'x')).ok) << "over the cap";
}

}  // namespace
}  // namespace mj
