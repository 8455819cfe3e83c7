/*
 * Runs friend chat for one logged-in player against a scripted loopback server, from sending and
 * its timeout through pushes and pulls to the saved conversation files. A message becomes a record
 * in the list of its peer, is changed in place by an answer or a timeout, and reaches the peer's
 * file a moment later, so tests check the list first and step the clock before reading the file.
 * The script plays the other players and remembers what waits for them and what was acknowledged,
 * while a recorder collects the manager's events. Friendship is settled during setup, because
 * messages from anyone outside the friend list are treated differently.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/friend/FriendManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MessageRecordManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackFriends.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr int kPlayer = 81;
constexpr int kAmy = 91;
// Never added to the script or befriended, so this uid stands for a sender outside the friend
// list.
constexpr int kStranger = 99;

using Mode = testsupport::LoopbackGameServer::Mode;

// Friend chat on the virtual clock against the loopback game server, with its files in a temp folder.
class FriendChatTest : public testsupport::NetworkFixture {
 protected:
  // The order matters: the script must be in place before the player connects and asks for the
  // friend list, and the recorder before the first traffic. The friend list has to be in before a
  // test starts, or a message from kAmy would count as a stranger's.
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    VKData()[kUid] = kPlayer;
    VKData()[kNickname] = "我";
    script = std::make_unique<testsupport::LoopbackFriends>(*server);
    script->addPlayer({{"uid", kAmy}, {"nickname", "阿美"}});
    script->befriend(kPlayer, kAmy);
    gMgr().initPublishListener();  // the push listeners start as at start-up
    bus = std::make_unique<testsupport::BusRecorder>(std::vector<std::string>{
        "previewSendedMessage", "sendedMessageTimeOut", "responseFriendSendMessage", "onPublishFriendSendMessage",
        "responseFriendPullMessage"});
    ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
    ASSERT_TRUE(friends().requestFriendList());
    pump();
  }
  // The recorder and the script go before the managers and the server they are attached to.
  void TearDown() override {
    bus.reset();
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static FriendManager& friends() { return *gMgr().getFriendManager(); }
  // Waits until no request is open, then lets the remaining traffic run out. A request in Hold
  // mode stays open, so a test answers it before calling this.
  void pump() {
    ASSERT_TRUE(stepUntil([] { return gSocketClient().getWaitingCount() == 0; }));
    settleTraffic();
  }
  // Returns the manager's live list, not a copy: later changes show through it, and a test can
  // alter a record in place.
  static pf::Table& amyList() { return friends().getFriendMessageRecordByUid(kAmy); }
  static std::vector<int> statuses() {
    std::vector<int> out;
    for (const pf::Table& record : amyList()) out.push_back(record["sendStatus"].get<int>());
    return out;
  }
  // The list as the file holds it now.
  static pf::Table fileOf(std::int64_t peer) {
    auto file = GameState::create(StateFileConfig::kDataXXTEAKey(), MessageRecordManager::filePathOf(peer),
                                  StateFileConfig::kDataSecretKey());
    return file->load().value_or(pf::Table());
  }
  // Waits until the message push's event has gone out and the acknowledgement is answered.
  void heardPush(std::size_t before) {
    ASSERT_TRUE(stepUntil([&] { return count("onPublishFriendSendMessage") > before; }));
    pump();
  }
  std::size_t count(const std::string& name) const {
    std::size_t n = 0;
    for (const auto& event : bus->events) n += event.first == name;
    return n;
  }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::LoopbackFriends> script;
  std::unique_ptr<testsupport::BusRecorder> bus;
};

TEST_F(FriendChatTest, ASendWithoutAnAnswerFailsAfterFifteenSecondsAndALateSuccessMarksItSent) {
  server->setMode("friend_send_message", Mode::Hold);
  ASSERT_TRUE(friends().requestFriendSendMessage(kAmy, FriendManager::kChatTextMessage, "你好"));
  // The record is in the list, as sending, before the server has said anything.
  EXPECT_EQ(statuses(), std::vector<int>{FriendManager::kSending});
  EXPECT_EQ(count("previewSendedMessage"), 1u);
  const double sentAt = now();
  ASSERT_TRUE(stepUntil([&] { return count("sendedMessageTimeOut") > 0; }, 0.25f));
  // The clock moves in steps of 0.25 s, so the timeout can be noticed up to one step late; 0.3
  // allows for that.
  EXPECT_NEAR(now() - sentAt, 15.0, 0.3);
  EXPECT_EQ(statuses(), std::vector<int>{FriendManager::kFailed});
  const auto held = server->receivedNamed("friend_send_message");
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].record["content"], "你好");
  // The timer is gone once it has fired, but the record stays and can still be found by its msgId.
  // That is what lets the late answer below turn failed into sent.
  EXPECT_FALSE(friends().hasSendTimer(held[0].record["msgId"].get<std::string>()));
  server->answer(held[0], {{"code", 200}});
  pump();
  EXPECT_EQ(statuses(), std::vector<int>{FriendManager::kSent});
  step(0.2f);
  EXPECT_EQ(fileOf(kAmy)[0]["sendStatus"], FriendManager::kSent) << "the final status is saved";
}

TEST_F(FriendChatTest, AnswersSetTheStatusAndStopTheTimer) {
  struct Case {
    int code;
    int status;
  };
  for (const Case& c : {Case{200, FriendManager::kSent}, Case{500, FriendManager::kFailed}}) {
    SCOPED_TRACE(c.code);
    server->setAnswer("friend_send_message", {{"code", c.code}});
    ASSERT_TRUE(friends().requestFriendSendMessage(kAmy, FriendManager::kChatFaceMessage, "3"));
    pump();
    EXPECT_EQ(amyList().back()["sendStatus"], c.status);
    EXPECT_FALSE(friends().hasSendTimer(amyList().back()["msgId"].get<std::string>()));
  }
  // 70 steps of 0.25 s make 17.5 s, past the 15 s limit, so a timer left running by either answer
  // would have fired by now.
  for (int i = 0; i < 70; ++i) step(0.25f);
  EXPECT_EQ(count("sendedMessageTimeOut"), 0u);
}

TEST_F(FriendChatTest, TwoTextsWithinOneSecondAreBothKeptAndSent) {
  ASSERT_TRUE(friends().requestFriendSendMessage(kAmy, FriendManager::kChatTextMessage, "一"));
  ASSERT_TRUE(friends().requestFriendSendMessage(kAmy, FriendManager::kChatTextMessage, "二"));
  ASSERT_TRUE(friends().requestFriendSendMessage(kAmy, FriendManager::kChatTextMessage, "三"));
  pump();
  ASSERT_EQ(amyList().size(), 3u);
  // An id is built from the peer's uid, a "1" and the device time in seconds, so all three texts
  // would share one id. The second and third get "-2" and "-3"; without the suffix they would be
  // taken for the same message.
  const std::string base = std::to_string(kAmy) + "1" + std::to_string(kDeviceTime);
  EXPECT_EQ(amyList()[0]["msgId"], base);
  EXPECT_EQ(amyList()[1]["msgId"], base + "-2");
  EXPECT_EQ(amyList()[2]["msgId"], base + "-3");
  EXPECT_EQ(statuses(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(script->waitingFor(kAmy).size(), 3u);
}

TEST_F(FriendChatTest, TheFileExistsShortlyAfterAKeysFirstUseAndEmptyObjectsReadAsEmpty) {
  const std::string path = MessageRecordManager::filePathOf(kStranger);
  EXPECT_TRUE(friends().getFriendMessageRecordByUid(kStranger).empty());
  EXPECT_FALSE(std::filesystem::exists(path));
  // The first use of a key only schedules the write. Just over a tenth of a second later the file
  // exists and holds an empty array.
  step(0.11f);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(fileOf(kStranger), pf::Table::array());

  // This uid has not been asked for before, so its list is read from the file. An empty object
  // there must come out as an empty list.
  auto file = GameState::create(StateFileConfig::kDataXXTEAKey(), MessageRecordManager::filePathOf(kAmy + 1),
                                StateFileConfig::kDataSecretKey());
  ASSERT_TRUE(file->save(pf::Table::object()));
  EXPECT_TRUE(friends().getFriendMessageRecordByUid(kAmy + 1).empty());
}

TEST_F(FriendChatTest, ARestartKeepsTheRecordsAndTurnsSendingOnesFailed) {
  // The request is lost without an answer, so the record is still marked as sending when the file
  // is written.
  server->setMode("friend_send_message", Mode::Drop);
  ASSERT_TRUE(friends().requestFriendSendMessage(kAmy, FriendManager::kChatTextMessage, "路上"));
  // Added through the live list before the delayed write has run, so the nested table goes into
  // the same file as the message.
  amyList()[0]["sizeInfo"] = {{"width", 120}, {"height", 40}};
  step(0.2f);
  // A file from an earlier version or a hand edit: unusable records are dropped.
  pf::Table saved = fileOf(kAmy);
  // Four records in all: the text just sent, a plain string, one whose msgId is a number, and a
  // usable one that is 50 seconds older but stands last. The two in the middle are dropped and the
  // other two are sorted by time.
  saved.push_back("not a record");
  saved.push_back({{"msgId", 7}, {"time", 1}});
  saved.push_back({{"msgId", "old"}, {"time", kDeviceTime - 50}, {"sendStatus", 0}, {"content", "早"}});
  auto file = GameState::create(StateFileConfig::kDataXXTEAKey(), MessageRecordManager::filePathOf(kAmy),
                                StateFileConfig::kDataSecretKey());
  ASSERT_TRUE(file->save(saved));

  // A second manager with no lists of its own reads the file as a new run would; the one in the
  // registry still holds the unedited list.
  MessageRecordManager restarted;
  const pf::Table& list = restarted.getMessageRecordByUid(kAmy);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["msgId"], "old") << "in time order";
  EXPECT_EQ(list[1]["sendStatus"], FriendManager::kFailed) << "its timer died with the last run";
  EXPECT_EQ(list[1]["sizeInfo"]["height"], 40);
}

TEST_F(FriendChatTest, PushesFromFriendsAreStoredCountedOnceAndAcknowledged) {
  script->say(kAmy, kPlayer, "m1", kDeviceTime - 5, "在吗");
  ASSERT_NO_FATAL_FAILURE(heardPush(0));
  ASSERT_EQ(amyList().size(), 1u);
  EXPECT_EQ(amyList()[0]["senderNickname"], "阿美");
  EXPECT_EQ(amyList()[0]["senderIsSelf"], false);
  EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kAmy), 1);
  EXPECT_EQ(script->ackedBy(kPlayer), std::vector<std::string>{"m1"});

  // Sent straight from the server with the id of the stored message. It is neither stored nor
  // counted again, but it is acknowledged a second time.
  server->push("on_friend_send_message", {{"msgId", "m1"}, {"fromuid", kAmy}, {"touid", kPlayer}, {"time", 1}});
  ASSERT_NO_FATAL_FAILURE(heardPush(1));
  EXPECT_EQ(amyList().size(), 1u);
  EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kAmy), 1) << "a message stored already is not counted again";
  EXPECT_EQ(script->ackedBy(kPlayer).size(), 2u);

  server->push("on_friend_send_message", {{"msgId", "s1"}, {"fromuid", kStranger}, {"touid", kPlayer}, {"time", 1}});
  ASSERT_NO_FATAL_FAILURE(heardPush(2));
  EXPECT_EQ(script->ackedBy(kPlayer).size(), 2u) << "a stranger's message is not acknowledged";
  // No value at all, as opposed to a count of zero: no counter is started for a stranger.
  EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kStranger), std::nullopt);
  EXPECT_EQ(count("onPublishFriendSendMessage"), 3u);
  step(0.2f);
  EXPECT_FALSE(std::filesystem::exists(MessageRecordManager::filePathOf(kStranger))) << "no trace but the event";
}

// A message whose text is not UTF-8 is stored with the bad bytes replaced, and its conversation
// keeps being saved.
TEST_F(FriendChatTest, MessagesThatAreNotUtf8AreStoredValidAndSaved) {
  struct Case {
    const char* name;
    // Each way of delivery returns only when the message has been taken in, so the loop can look
    // for the record at once.
    std::function<void(const std::string& msgId, const std::string& text)> deliver;
  };
  const Case cases[] = {
      {"pushed",
       [&](const std::string& msgId, const std::string& text) {
         const std::size_t before = count("onPublishFriendSendMessage");
         script->say(kAmy, kPlayer, msgId, kDeviceTime, text);
         heardPush(before);
       }},
      {"pulled",
       [&](const std::string& msgId, const std::string& text) {
         // With the player offline the message waits at the server instead of being pushed, and
         // reaches the list only through the pull. Its time is one second after the pushed one,
         // which keeps it last in the list and in the file.
         gSocketClient().close(true);
         script->say(kAmy, kPlayer, msgId, kDeviceTime + 1, text);
         ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
         ASSERT_TRUE(friends().requestFriendPullMessage(kAmy));
         pump();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Three bad bytes give two replacement characters: FF can never occur in UTF-8, while E4 B8 is
    // the start of a three-byte character that breaks off and is replaced as one. The case name
    // doubles as the msgId.
    ASSERT_NO_FATAL_FAILURE(c.deliver(c.name, std::string("胡\xFF\xE4\xB8")));
    const pf::Table* stored = gMgr().getMessageRecordManager()->findRecord(kAmy, c.name);
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["content"], "胡\uFFFD\uFFFD");
    step(0.2f);
    const pf::Table saved = fileOf(kAmy);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back()["content"], "胡\uFFFD\uFFFD");
  }
}

TEST_F(FriendChatTest, APullStoresCountsAcknowledgesAndResetsOnlyWhatItPulled) {
  server->setMode("friend_send_message", Mode::Drop);
  ASSERT_TRUE(friends().requestFriendSendMessage(kAmy, FriendManager::kChatTextMessage, "丢了"));
  // 17.5 s in total, enough for the 15 s timer to mark the lost message as failed before the
  // connection is closed.
  for (int i = 0; i < 70; ++i) step(0.25f);
  ASSERT_EQ(statuses(), std::vector<int>{FriendManager::kFailed});
  // Amy wrote twice while the player was away.
  gSocketClient().close(true);
  script->say(kAmy, kPlayer, "p1", kDeviceTime + 1, "一");
  script->say(kAmy, kPlayer, "p2", kDeviceTime + 2, "二");
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // Sets the count to zero before the pull, so the 2 found afterwards comes from the pulled
  // messages alone.
  friends().setMessageDidReadByUid(kAmy);
  ASSERT_TRUE(friends().requestFriendPullMessage(kAmy));
  pump();
  ASSERT_EQ(amyList().size(), 3u);
  EXPECT_EQ(statuses(), (std::vector<int>{FriendManager::kFailed, 0, 0})) << "an unpulled failure stays failed";
  EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kAmy), 2);
  const auto acks = server->receivedNamed("friend_ack_message");
  // Both messages are confirmed in one request, with their ids in the order in which they were
  // written.
  ASSERT_EQ(acks.size(), 1u);
  EXPECT_EQ(acks[0].record["msgIdList"], pf::Table::array({"p1", "p2"}));
  EXPECT_TRUE(script->waitingFor(kPlayer).empty());

  friends().setMessageDidReadByUid(kAmy);
  EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kAmy), 0);
  step(0.2f);
  // Reading resets the counter only; the flag saved with each record is not touched.
  for (const pf::Table& record : fileOf(kAmy)) EXPECT_EQ(record["isUnread"], true);

  ASSERT_TRUE(friends().requestFriendPullMessage(kStranger));
  pump();
  EXPECT_TRUE(bus->events.back().second["data"].is_null()) << "no list for a stranger";
  EXPECT_EQ(server->receivedNamed("friend_ack_message").size(), 1u);
}

// What waited for a long absence comes as one burst of pushes. Every message is taken in: counted
// unread, acknowledged in arrival order (in acknowledgements that each fit a socket package), and
// the newest kept and saved. The red points are recounted and the acknowledgements sent once per
// frame that received messages, not once per message.
TEST_F(FriendChatTest, ABurstOfPushesIsTakenInWholeWithOneRecountAndAcknowledgementPerFrame) {
  struct Case {
    const char* name;
    int count;
    std::size_t idPadding;  // bytes added to each message id
  };
  const Case cases[] = {
      {"1,237 short messages", 1237, 0},
      {"300 messages with ids of a kilobyte", 300, 1000},
  };
  // Kept apart from the fixture's recorder, so that its events can be counted and cleared without
  // disturbing the message events.
  testsupport::BusRecorder recounts({FriendManager::kDidUpdateUnread});
  std::int64_t time = kDeviceTime;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recounts.events.clear();
    // Both cases run against the same server and the same conversation, so everything is measured
    // as a difference from these starting values.
    const std::size_t acksBefore = server->receivedNamed("friend_ack_message").size();
    const std::size_t ackedBefore = script->ackedBy(kPlayer).size();
    const int unreadBefore = friends().getUnreadFriendMessageNumByUid(kAmy).value_or(0);
    const std::size_t heard = count("onPublishFriendSendMessage");
    std::vector<std::string> ids;
    for (int i = 0; i < c.count; ++i) {
      // The count in front keeps ids unique across the cases, as in "1237-0" and "300-0". With the
      // padding, 300 ids come to about 300 kilobytes, which makes the size of an acknowledgement
      // matter. The time keeps rising across both cases, so arrival order is also time order.
      ids.push_back(std::to_string(c.count) + "-" + std::to_string(i) + std::string(c.idPadding, 'x'));
      script->say(kAmy, kPlayer, ids.back(), ++time, "第" + std::to_string(i) + "句");
    }
    // The socket hands a frame what fits its time budget, so a slower build spreads the burst over
    // more frames: the frames that took messages in are counted.
    std::size_t seen = heard;
    std::size_t framesTakingMessages = 0;
    ASSERT_TRUE(stepUntil(
        [&] {
          const std::size_t now = count("onPublishFriendSendMessage");
          // Several messages taken in between two checks count as one frame; a check that finds no
          // new message adds nothing.
          if (now != seen) ++framesTakingMessages;
          seen = now;
          return now >= heard + ids.size();
        },
        1.0f / 60));
    pump();
    const std::size_t perFrame = framesTakingMessages + 2;  // the frame after the last one and the pump
    // An upper limit well below one per message: 247 for the 1,237 messages and 60 for the 300.
    const std::size_t perMessage = static_cast<std::size_t>(c.count) / 5;

    EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kAmy), unreadBefore + c.count);
    EXPECT_EQ(friends().getUnreadFriendMessageTotalNum(), unreadBefore + c.count) << "the red points follow";
    const std::vector<std::string>& acked = script->ackedBy(kPlayer);
    // Must be fatal, because the comparison below walks the acknowledged list for as many entries
    // as there are ids.
    ASSERT_EQ(acked.size() - ackedBefore, ids.size());
    EXPECT_TRUE(std::equal(ids.begin(), ids.end(), acked.begin() + static_cast<std::ptrdiff_t>(ackedBefore)))
        << "every message is acknowledged, in arrival order";
    EXPECT_TRUE(script->waitingFor(kPlayer).empty()) << "nothing is left for the next pull";
    const std::size_t acks = server->receivedNamed("friend_ack_message").size() - acksBefore;
    EXPECT_GE(acks, 1u);
    EXPECT_LT(acks, perMessage) << "acknowledged in batches (a batch split only to fit a package), not per message";
    EXPECT_GE(recounts.events.size(), 1u);
    EXPECT_LE(recounts.events.size(), perFrame) << "recounted per frame";
    EXPECT_LT(recounts.events.size(), perMessage) << "not per message";

    step(0.2f);
    // A file keeps a limited number of records, so a burst larger than kMaxRecords is expected to
    // be there only with its newest part.
    const std::size_t kept = std::min<std::size_t>(ids.size(), MessageRecordManager::kMaxRecords);
    std::vector<std::string> saved;
    for (const pf::Table& record : fileOf(kAmy)) saved.push_back(record.value("msgId", ""));
    ASSERT_GE(saved.size(), kept);
    // Compares from the end, since messages of the earlier case may still stand in front of the
    // ones just sent.
    EXPECT_TRUE(std::equal(ids.end() - static_cast<std::ptrdiff_t>(kept), ids.end(),
                           saved.end() - static_cast<std::ptrdiff_t>(kept)))
        << "the newest messages are saved";
  }
}

}  // namespace
}  // namespace mj
