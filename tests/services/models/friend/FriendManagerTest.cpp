/*
 * Drives the friends manager against a loopback game server whose friendships and applications are
 * scripted per test. Requests and pushes travel through the socket client, so a test sends
 * something, pumps until the replies are in, and then reads the manager's lists and counts and the
 * recorded bus events. The script decides what the server knows, the manager what the client
 * keeps, and several tests let the two differ on purpose. Friends and applications are scripted
 * before loadLists(), because the lists are fetched there. The share reward tests also need online
 * parameters, which a scoped helper binds and unbinds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/login/LoginManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "services/configs/UmengConfig.h"
#include "support/hall/LoopbackFriends.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

// kPlayer is the one who logs in. The other four are made known to the server in SetUp, but are
// strangers until a test calls befriend() or apply().
constexpr int kPlayer = 61;
constexpr int kAmy = 71;
constexpr int kBen = 72;
constexpr int kCid = 73;
constexpr int kDan = 74;

// The friends model against the loopback game server.
class FriendManagerTest : public testsupport::NetworkFixture {
 protected:
  // The writable path and the uid are in place before the first manager is fetched, and the script
  // is attached before a test can send a request.
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    VKData()[kUid] = kPlayer;
    gMgr().getTodayManager();
    script = std::make_unique<testsupport::LoopbackFriends>(*server);
    // Only the first entry spells out std::pair: the element type is deduced from it, and the
    // braced entries after it convert to that type.
    for (auto [uid, name] : {std::pair{kAmy, "阿美"}, {kBen, "阿本"}, {kCid, "阿西"}, {kDan, "阿丹"}}) {
      script->addPlayer({{"uid", uid}, {"nickname", name}, {"status", 0}, {"intimacy", 3}});
    }
    gMgr().initPublishListener();  // the push listeners start as at start-up
    // The recorder is given the event names to listen for, and count() sees only what it stored. A
    // test that counts another event must add its name here or register its own listener, as the
    // recount test does.
    bus = std::make_unique<testsupport::BusRecorder>(std::vector<std::string>{
        "responseFriendList", "hasDidThroughApplyPlayer", "onPublishFriendStatus", "onPublishFriendApplyAdd",
        "responseFriendDealApplyAdd", "onPublishFriendDealApplyAdd", "responseFriendDelete", "onPublishFriendDelete", "responseFriendGetShareReward"});
  }
  // The script was built on the base fixture's server, so it goes before
  // NetworkFixture::TearDown(). The registry is reset in between, so the next test starts with new
  // managers.
  void TearDown() override {
    bus.reset();
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static FriendManager& friends() { return *gMgr().getFriendManager(); }
  // Waits until no request is still owed a reply, then lets the remaining traffic settle. A push
  // is not a waiting request, so pump() alone cannot tell that one has arrived; pushHeard() covers
  // that.
  void pump() {
    ASSERT_TRUE(stepUntil([] { return gSocketClient().getWaitingCount() == 0; }));
    settleTraffic();
  }
  // Logs in with the friends and applicants the server knows.
  void loadLists() {
    // A failed ASSERT leaves just the function it stands in. Helpers with asserts are therefore
    // wrapped in ASSERT_NO_FATAL_FAILURE where the caller must not go on without them.
    ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
    ASSERT_TRUE(friends().requestFriendList());
    ASSERT_TRUE(friends().requestFriendApplyList());
    pump();
  }
  // Keeps the list's order, so comparisons with it check the order of the records as well as who
  // is there.
  std::vector<int> uidsOf(const std::vector<FriendDataPtr>& list) {
    std::vector<int> uids;
    for (const auto& record : list) uids.push_back(record->getUid());
    return uids;
  }
  // Pushes and waits until the push's own event has gone out (pushes travel on a real socket).
  void pushHeard(const char* name, const pf::Table& record, const char* event) {
    // The count is taken before the push, so an earlier event of the same name cannot end the
    // wait. The pump afterwards waits for requests that the push made the manager send, such as
    // the friend list after an acceptance.
    const std::size_t before = count(event);
    server->push(name, record);
    ASSERT_TRUE(stepUntil([&] { return count(event) > before; }));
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

TEST_F(FriendManagerTest, ListsComeWithTheirLimitsAndEveryFriendIsPulledOnce) {
  script->befriend(kPlayer, kAmy);
  script->befriend(kPlayer, kBen);
  script->apply(kCid, kPlayer);
  ASSERT_NO_FATAL_FAILURE(loadLists());
  EXPECT_EQ(uidsOf(friends().getFriendDataList()), (std::vector<int>{kAmy, kBen}));
  EXPECT_EQ(uidsOf(friends().getFriendApplyDataList()), std::vector<int>{kCid});
  EXPECT_EQ(friends().getFriendMaxLimit(), testsupport::LoopbackFriends::kMaxFriends);
  EXPECT_EQ(friends().getApplyMaxLimit(), testsupport::LoopbackFriends::kMaxApplicants);
  // One pull for each of the two friends, sent by the manager itself once the list is in. The
  // applicant Cid gets none.
  EXPECT_EQ(sent("friend_pull_message"), 2u);
  EXPECT_TRUE(friends().isFriend(kAmy));
  EXPECT_FALSE(friends().isFriend(kCid));

  // The new script is built before the assignment destroys the old one. It knows no friendships,
  // so the next list comes back empty and must replace the two friends held so far.
  script = std::make_unique<testsupport::LoopbackFriends>(*server);  // the server forgot everyone
  ASSERT_TRUE(friends().requestFriendList());
  pump();
  EXPECT_TRUE(friends().getFriendDataList().empty());
  EXPECT_EQ(sent("friend_pull_message"), 2u) << "an empty list pulls nothing";
}

TEST_F(FriendManagerTest, RequestsWithoutAUidSendNothing) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // The lambdas need no capture because friends() is static, which lets calls with different
  // parameters share one table.
  const std::vector<std::pair<const char*, std::function<SendResult()>>> calls = {
      {"search", [] { return friends().requestFriendSearch(std::nullopt); }},
      {"detail", [] { return friends().requestFriendDetailInfo(std::nullopt); }},
      {"delete", [] { return friends().requestFriendDelete(std::nullopt); }},
      {"apply", [] { return friends().requestFriendApplyAdd(std::nullopt, "x", false); }},
      {"deal", [] { return friends().requestFriendDealApplyAdd(std::nullopt, "x", true); }},
      {"pull", [] { return friends().requestFriendPullMessage(std::nullopt); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    const SendResult result = call();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "参数错误");
  }
  // Now the player's own uid is missing. The application to Amy names a valid target and is
  // refused all the same, so both ends are needed.
  VKData().erase(kUid);
  EXPECT_EQ(friends().requestFriendList().message, "参数错误");
  EXPECT_EQ(friends().requestFriendApplyAdd(kAmy, "阿美", false).message, "参数错误");
  pump();
  // rfind with position 0 can match only at the start, so it returns 0 exactly for names beginning
  // with "friend_". Login traffic may be among the received requests and is let through.
  for (const auto& request : server->received()) EXPECT_NE(request.name.rfind("friend_", 0), 0u) << request.name;
}

TEST_F(FriendManagerTest, RecountAddsApplicantsAndFriendsUnreadOnlyAndIsFalseLoggedOut) {
  script->befriend(kPlayer, kAmy);
  script->apply(kCid, kPlayer);
  script->apply(kDan, kPlayer);
  ASSERT_NO_FATAL_FAILURE(loadLists());
  // The totals checked below are 2 applicants + 3 messages from Amy = 5. Ben's count is also 5,
  // but it stays out of the sum: with it the total would be 10.
  friends().setUnreadFriendMessageNumByUid(kAmy, 3);
  friends().setUnreadFriendMessageNumByUid(kBen, 5);  // not a friend: kept, not added
  int announced = 0;
  // The listener writes to a local variable by reference, so it must be unregistered before the
  // test body ends.
  regMsg(this, [&](const std::string&, const BusPayload&) { ++announced; }, FriendManager::kDidUpdateUnread);
  friends().updateIsHasUnread();
  friends().updateIsHasUnread();
  unregAllMsg(this);
  EXPECT_EQ(announced, 2) << "announced also when nothing changed";
  EXPECT_EQ(friends().getUnreadFriendApplyNum(), 2);
  EXPECT_EQ(friends().getUnreadFriendMessageTotalNum(), 3);
  EXPECT_EQ(friends().getUnreadNum(), 5);
  EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kBen), 5);
  // A uid whose count was not set gives no value, which differs from a count of 0.
  EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kDan), std::nullopt);
  // The flag depends on the login state at the moment of asking. The counts survive the logout, so
  // it is true again after login without another recount here.
  gMgr().getLoginManager()->setIsLogin(false);
  EXPECT_FALSE(friends().getIsHasUnread());
  gMgr().getLoginManager()->setIsLogin(true);
  EXPECT_TRUE(friends().getIsHasUnread());
}

// The list starts as Cid, Dan. Cid's second application removes his old record and appends the new
// one, giving Dan, Cid, and the unread number stays at 2 instead of rising to 3.
TEST_F(FriendManagerTest, AnApplicationFromAListedApplicantMovesHimLast) {
  script->apply(kCid, kPlayer);
  script->apply(kDan, kPlayer);
  ASSERT_NO_FATAL_FAILURE(loadLists());
  pushHeard("on_friend_apply_add", {{"fromuid", kCid}, {"nickname", "阿西二"}}, "onPublishFriendApplyAdd");
  EXPECT_EQ(uidsOf(friends().getFriendApplyDataList()), (std::vector<int>{kDan, kCid}));
  EXPECT_EQ(friends().getApplyerByUid(kCid)->getNickname(), "阿西二") << "the new record replaces the old";
  EXPECT_EQ(friends().getUnreadFriendApplyNum(), 2);
  EXPECT_EQ(count("onPublishFriendApplyAdd"), 1u);
}

TEST_F(FriendManagerTest, AnAcceptedApplicationIsAnnouncedOnceByTheFriendListThatNamesHim) {
  ASSERT_NO_FATAL_FAILURE(loadLists());
  // Amy accepted, but the server's list does not hold her yet.
  ASSERT_NO_FATAL_FAILURE(pushHeard("on_friend_deal_apply_add", {{"fromuid", kAmy}, {"result", true}}, "responseFriendList"));
  EXPECT_EQ(count("hasDidThroughApplyPlayer"), 0u);
  script->befriend(kPlayer, kAmy);
  ASSERT_TRUE(friends().requestFriendList());
  pump();
  ASSERT_EQ(count("hasDidThroughApplyPlayer"), 1u);
  ASSERT_TRUE(friends().requestFriendList());
  pump();
  EXPECT_EQ(count("hasDidThroughApplyPlayer"), 1u) << "once only";
  pushHeard("on_friend_deal_apply_add", {{"fromuid", kBen}, {"result", false}}, "onPublishFriendDealApplyAdd");
  // The four are the one in loadLists(), the one caused by Amy's acceptance and the two explicit
  // requests. Ben's refusal adds none.
  EXPECT_EQ(sent("friend_list"), 4u) << "a refusal asks for nothing";
}

TEST_F(FriendManagerTest, StatusPushesUpdateFieldsAndStopTheInvitationUnlessFree) {
  struct Case {
    const char* name;
    pf::Table push;
    bool countdownRuns;
  };
  // The cases build on each other: the level 9 from the first push must outlast the two later
  // ones, which carry no level, while the nickname and the offline flag come from the third.
  const Case cases[] = {
      {"free keeps it", {{"uid", kAmy}, {"status", 0}, {"lv", 9}}, true},
      {"playing stops it", {{"uid", kAmy}, {"status", 1}}, false},
      {"no status leaves it", {{"uid", kAmy}, {"online", false}, {"nickname", "美美"}}, true},
  };
  script->befriend(kPlayer, kAmy);
  ASSERT_NO_FATAL_FAILURE(loadLists());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FriendDataPtr amy = friends().getFriendDataByUid(kAmy);
    // Each case starts from a free friend with a running countdown, whatever the case before it
    // left behind.
    amy->setStatus(0);
    amy->startTickInviteTime();
    pushHeard("on_friend_status", c.push, "onPublishFriendStatus");
    // The record fetched before the push is read after it, so the manager must update it in place.
    // An invite time of 0 means that the countdown has stopped.
    EXPECT_EQ(amy->getInviteTime() != 0, c.countdownRuns);
  }
  FriendDataPtr amy = friends().getFriendDataByUid(kAmy);
  EXPECT_EQ(amy->getLevel(), 9);
  EXPECT_EQ(amy->getNickname(), "美美");
  EXPECT_FALSE(amy->getOnline());
  pushHeard("on_friend_status", {{"uid", kBen}, {"status", 1}}, "onPublishFriendStatus");
  EXPECT_EQ(count("onPublishFriendStatus"), 4u) << "a stranger's status is announced too";
}

TEST_F(FriendManagerTest, AcceptingAddsTheApplicantAndDeletingKeepsTheUnreadCount) {
  script->befriend(kPlayer, kAmy);
  script->apply(kCid, kPlayer);
  script->apply(kDan, kPlayer);
  ASSERT_NO_FATAL_FAILURE(loadLists());
  ASSERT_TRUE(friends().requestFriendDealApplyAdd(kCid, "阿西", true));
  // Without the third argument the application is refused. Dan leaves the applicants like Cid, but
  // does not join the friends.
  ASSERT_TRUE(friends().requestFriendDealApplyAdd(kDan, "阿丹"));
  pump();
  EXPECT_EQ(uidsOf(friends().getFriendDataList()), (std::vector<int>{kAmy, kCid}));
  EXPECT_TRUE(friends().getFriendApplyDataList().empty());
  EXPECT_EQ(friends().getUnreadNum(), 0);
  EXPECT_FALSE(server->receivedNamed("friend_deal_apply_add")[1].record["result"].get<bool>()) << "refusal by default";

  friends().setUnreadFriendMessageNumByUid(kAmy, 2);
  ASSERT_TRUE(friends().requestFriendDelete(kAmy));
  // The manager does not check the friendship itself: the request goes out and the server's
  // refusal comes back through the same event as a success. It was sent last, so its answer is the
  // last event recorded.
  ASSERT_TRUE(friends().requestFriendDelete(kBen));  // not a friend: refused by the server
  pump();
  EXPECT_EQ(uidsOf(friends().getFriendDataList()), std::vector<int>{kCid});
  // Amy's count stays stored under her uid but no longer enters the total, since the sum runs over
  // current friends.
  EXPECT_EQ(friends().getUnreadFriendMessageNumByUid(kAmy), 2);
  EXPECT_EQ(friends().getUnreadNum(), 0);
  ASSERT_EQ(count("responseFriendDelete"), 2u);
  EXPECT_EQ(bus->events.back().second["code"], testsupport::LoopbackFriends::kNotFriends);

  // Here the other side ended the friendship: Cid goes from the list without a request from this
  // player.
  pushHeard("on_friend_delete", {{"uid", kCid}}, "onPublishFriendDelete");
  EXPECT_TRUE(friends().getFriendDataList().empty());
}

TEST_F(FriendManagerTest, AnApplicantWhoLeftIsNotAddedOnAccept) {
  script->apply(kCid, kPlayer);
  ASSERT_NO_FATAL_FAILURE(loadLists());
  // The applicant is taken off the local list while the server still has an application from him.
  // The accept is sent and answered, yet adds nobody, unlike in the test above where Cid was still
  // listed.
  friends().delApplyerByUid(kCid);
  script->apply(kCid, kPlayer);
  ASSERT_TRUE(friends().requestFriendDealApplyAdd(kCid, "阿西", true));
  pump();
  EXPECT_TRUE(friends().getFriendDataList().empty());
}

// The online parameters offer 500 of item 101 as the share award while it lives.
struct ShareAwardOffered {
  // The parameters are bound before anything reads them. The award is itself JSON text inside the
  // test configuration, and that configuration is switched on by its own flag.
  ShareAwardOffered() {
    bindOnlineParamManager(&params);
    gMgr().getUserDefaultManager();
    VKData()[kUid] = kPlayer;  // the store's manager starts from the saved values
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, {{kConfigShareAward, "[{\"id\":101,\"count\":500}]"}});
  }
  // The destructor body runs before the member is destroyed, so the global binding is gone before
  // the object it points to.
  ~ShareAwardOffered() { bindOnlineParamManager(nullptr); }
  OnlineParamManager params;
};

TEST_F(FriendManagerTest, TheShareRewardNeedsConfiguredItemsAndIsTakenOncePerDay) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  const SendResult none = friends().requestFriendGetShareReward();
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.message, "没有分享奖励");
  const ShareAwardOffered offered;
  const SendResult taken = friends().requestFriendGetShareReward();
  ASSERT_TRUE(taken.ok) << taken.message;
  pump();
  EXPECT_EQ(getTodayValue(kIsTodayDidGetedShareReward, false), true);
  EXPECT_EQ(getTodayValue(kIsTodayDidShared, false), false);
  // The mark set by the first grant does not hold the second request back. It is the server that
  // refuses, and its answer carries no award data.
  ASSERT_TRUE(friends().requestFriendGetShareReward());
  pump();
  EXPECT_EQ(getTodayValue(kIsTodayDidShared, false), true) << "the server's already-taken code marks both";
  ASSERT_EQ(count("responseFriendGetShareReward"), 2u);
  EXPECT_EQ(bus->events[0].second["data"]["items"][0]["count"], 500) << "the award is what was sent";
  EXPECT_TRUE(bus->events[1].second["data"].is_null());
  friends().didChangeDay();
  // The default passed is true, so a false result must come from a stored value and not from a
  // missing one.
  EXPECT_EQ(getTodayValue(kIsTodayDidGetedShareReward, true), false);
}

// The award announced is what the server's answer names; an answer without items gave what was
// asked for.
TEST_F(FriendManagerTest, TheShareAwardIsWhatTheServerGave) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  const ShareAwardOffered offered;
  const struct {
    const char* what;
    // A null grant leaves the script to give what the request asked for, while an empty array
    // makes it answer with no items. The two must end in the same award, 500 of item 101.
    pf::Table grant;
    int id, count;
  } cases[] = {
      {"the items asked for", nullptr, 101, 500},
      {"other items", pf::Table::array({{{"id", 102}, {"count", 800}}}), 102, 800},
      {"an answer without items", pf::Table::array(), 101, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a new day on the server, the second and third case would meet the already-taken
    // refusal instead of a grant.
    script->newDay();
    script->shareGrant = c.grant;
    // Events pile up over the cases, so each one compares with the count before its own request
    // and reads the last event.
    const std::size_t before = count("responseFriendGetShareReward");
    ASSERT_TRUE(friends().requestFriendGetShareReward());
    pump();
    ASSERT_EQ(count("responseFriendGetShareReward"), before + 1);
    const pf::Table& data = bus->events.back().second["data"];
    ASSERT_EQ(data["items"].size(), 1u);
    EXPECT_EQ(data["items"][0]["id"], c.id);
    EXPECT_EQ(data["items"][0]["count"], c.count);
  }
}

}  // namespace
}  // namespace mj
