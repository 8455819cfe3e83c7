/*
 * Sends records over the message bus under push names and checks what each push object hands its
 * callback: the record as received, a model built from it, or nothing. push() wraps a record under
 * "data", the same shape the socket client gives its listeners; the object that listens to that
 * name converts it and runs the callback, and keep() gathers the results in order of arrival. Push
 * objects listen from construction until destruction, so a test builds them before it sends and
 * destroys one to silence it. Only the last test goes through the loopback server, to compare a
 * push off the wire with a local one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/models/chat/ChatData.h"
#include "services/models/friend/FriendData.h"
#include "services/models/pay/OrderData.h"
#include "table/seat/SeatArenaSettleData.h"
#include "table/seat/SeatPrivateSettleData.h"
#include "table/network/publish/arena/ArenaPublishes.h"
#include "services/network/publish/friend/FriendPublishes.h"
#include "table/network/publish/private/PrivatePublishes.h"
#include "table/network/publish/seat/SeatPublishes.h"
#include "services/network/publish/speech/SpeechPublishes.h"
#include "services/network/publish/user/UserPublishes.h"
#include "support/NetworkFixture.h"

namespace mj {
namespace {

using pf::Table;

// The callbacks from keep() hold a pointer to the fixture, so push objects must not outlive it;
// the tests keep them as locals. Googletest builds a new fixture for each test, so models starts
// empty, and a test that sends several batches clears it between them to index from 0 again.
class PushClasses : public testsupport::NetworkFixture {
 protected:
  // The callback of a test's push objects: it keeps each model it was called with.
  PublishBase::Callback keep() {
    return [this](PublishBase& push) { models.push_back(push.getResponseModel()); };
  }
  // Listeners have run by the time this returns, so a test can check models on the next line.
  // Table() is null, not an empty object, and stands for a push that came without a record.
  static void push(const char* name, const Table& record) { sendMsg(name, Table{{"data", record}}); }
  // Moves the scheduler's timers alone, without running a whole frame, so delays can be stepped in
  // exact amounts.
  void advance(float seconds) { pf::Director::getInstance().getScheduler().update(seconds); }

  // Held as std::any because the model type differs by push class. A cast must name the exact
  // stored type, or it throws and the test fails. An any with no value is not the same as an any
  // holding a null pointer, and the tests below tell the two apart.
  std::vector<std::any> models;
};

// Erases the concrete push class so that unrelated classes fit in one table. The constant serves
// both as the name to send under and as the name the object is expected to report.
struct Member {
  const char* constant;
  std::function<std::shared_ptr<PublishBase>(PublishBase::Callback, std::optional<std::string>)> build;
};

// P is fixed when the template is instantiated, so the lambda needs no captures. A nullopt name
// leaves the class to use its own default.
template <class P>
Member member(const char* constant) {
  return {constant, [](PublishBase::Callback callback, std::optional<std::string> name) {
            return std::make_shared<P>(std::move(callback), std::move(name));
          }};
}

// The members that hand their record over as received.
const std::vector<Member>& passThroughMembers() {
  // Two classes share ON_PRVIATE_SETTING_GAME_INFO. That does not disturb the counts in the loop
  // over this table, because each round destroys its objects before the next row is built.
  static const std::vector<Member> members = {
      member<PublishConfirmLose>(ON_SEAT_CONFIRM_LOSE),
      member<PublishFlow>(ON_SEAT_FLOW),
      member<PublishHost>(ON_SEAT_HOST),
      member<PublishLack>(ON_SEAT_LACK),
      member<PublishNohost>(ON_SEAT_NOHOST),
      member<PublishSeatRealTimeSettle>(ON_SEAT_REAL_TIME_SETTLE),
      member<PublishStart>(ON_SEAT_START),
      member<PublishUserGold>(ON_USER_GOLD),
      member<PublishChat>(ON_SEAT_CHAT),
      member<PublishEnter>(ON_SEAT_ENTER),
      member<PublishForceLeave>(ON_SEAT_FORCE_LEAVE),
      member<PublishLeave>(ON_SEAT_LEAVE),
      member<PublishReady>(ON_SEAT_READY),
      member<PublishArenaExitOnlook>(ON_ARENA_EXIT_ONLOOK),
      member<PublishArenaMatchGroupSucceed>(ON_ARENA_MATCH_GROUP_SUCCEED),
      member<PublishArenaOnline>(ON_ARENA_ONLINE),
      member<PublishArenaOnlook>(ON_ARENA_ONLOOK),
      member<PublishArenaSeatChat>(ON_ARENA_SEAT_CHAT),
      member<PublishArenaSettle>(ON_ARENA_SETTLE),
      member<PublishArenaCancelMatchGroup>(ON_ARENA_CANCEL_MATCH_GROUP),
      member<PublishArenaDealInviteTeam>(ON_ARENA_DEAL_INVITE_TEAM),
      member<PublishArenaEnterTeam>(ON_ARENA_ENTER_TEAM),
      member<PublishArenaInviteTeam>(ON_ARENA_INVITE_TEAM),
      member<PublishArenaLeaveTeam>(ON_ARENA_LEAVE_TEAM),
      member<PublishArenaLevelChange>(ON_ARENA_LEVEL_CHANGE),
      member<PublishArenaMatchGroupFail>(ON_ARENA_MATCH_GROUP_FAIL),
      member<PublishArenaSendTeamMessage>(ON_ARENA_SEND_TEAM_MESSAGE),
      member<PublishArenaStartMatchGroup>(ON_ARENA_START_MATCH_GROUP),
      member<PublishApplyHandCard>(ON_PRIVATE_APPLY_HAND_CARD),
      member<PublishDealApplyHandCard>(ON_PRIVATE_DEAL_APPLY_HAND_CARD),
      member<PublishDealInviteEnterRoom>(ON_PRIVATE_DEAL_INVITE_ENTER_ROOM),
      member<PublishDealSettingGameInfo>(ON_PRIVATE_DEAL_SETTING_GAME),
      member<PublishPlayerPosition>(ON_PRIVATE_PLAYER_POSITION),
      member<PublishPrivateContinueGame>(ON_PRIVATE_CONTINUE_GAME),
      member<PublishPrivateEnterRoom>(ON_PRIVATE_ENTER_ROOM),
      member<PublishPrivateExitRoom>(ON_PRIVATE_EXIT_ROOM),
      member<PublishPrivateFinishTurn>(ON_PRIVATE_FINISH_TURN),
      member<PublishPrivateInviteEnterRoom>(ON_PRIVATE_INVITE_ENTER_ROOM),
      member<PublishPrivateKickOut>(ON_PRIVATE_KICK_OUT),
      member<PublishPrivateMakeSilence>(ON_PRIVATE_MARK_SILENCE),
      member<PublishPrivatePauseGame>(ON_PRIVATE_PAUSE_GAME),
      member<PublishPrivateReady>(ON_PRIVATE_READY),
      member<PublishPrivateSettingGameInfo>(ON_PRVIATE_SETTING_GAME_INFO),
      member<PublishPrivateStartGame>(ON_PRIVATE_START_GAME),
      member<PublishSettingGameInfo>(ON_PRVIATE_SETTING_GAME_INFO),
      member<PublishApplyCardFriend>(ON_PRIVATE_APPLY_CARD_FRIEND),
      member<PublishDealApplyCardFriend>(ON_PRIVATE_DEAL_APPLY_CARD_FRIEND),
      member<PublishPrivateDelCardFriend>(ON_PRIVATE_DEL_CARD_FRIEND),
      member<PublishPrivatePlayerStatus>(ON_PRIVATE_PLAYER_STATUS),
      member<PublishPrivatePlayerNumber>(ON_PRIVATE_PLAYER_NUMBER),
      member<PublishPrivateSpeech>(ON_PRIVATE_SPEECH),
      member<PublishFriendDealApplyAdd>(ON_FRIEND_DEAL_APPLY_ADD),
      member<PublishFriendDelete>(ON_FRIEND_DELETE),
      member<PublishFriendSendMessage>(ON_FRIEND_SEND_MESSAGE),
      member<PublishFriendStatus>(ON_FRIEND_STATUS),
      member<PublishUserItems>(ON_USER_ITEMS),
      member<PublishActivityAddCount>(ON_ACTIVITY_ADD),
      member<PublishAchievement>(ON_USR_ACHIEVEMENT),
      member<PublishTask>(ON_USR_TASK),
      member<PublishTitle>(ON_TITLE),
      member<PublishVipPointChange>(ON_USR_VIP_POINT_CHANGE),
  };
  return members;
}

TEST_F(PushClasses, PassThroughMembersListenToTheirPushAndHandTheRecordOverAsReceived) {
  // The nested array shows that the inner values survive too, not just the top-level fields.
  const Table record = {{"uid", 7}, {"x", Table::array({1, 2})}};
  for (const Member& m : passThroughMembers()) {
    SCOPED_TRACE(m.constant);
    models.clear();
    auto object = m.build(keep(), std::nullopt);
    EXPECT_EQ(object->getName(), m.constant);
    push(m.constant, record);
    push(m.constant, Table());
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(std::any_cast<Table>(models[0]), record);
    // A push without a record hands nothing over.
    EXPECT_TRUE(std::any_cast<Table>(models[1]).is_null());

    // A creator's name wins: the object then hears that push only.
    models.clear();
    auto renamed = m.build(keep(), "on_other_push");
    // Without this reset the first object would still hear its own constant and add a second
    // model. With it, the first push below reaches nobody and the second reaches the renamed
    // object, which makes one.
    object.reset();
    push(m.constant, record);
    push("on_other_push", record);
    EXPECT_EQ(models.size(), 1u);
  }
}

TEST_F(PushClasses, TheSettingGameInfoPushRunsBothPrivateRoomHandlers) {
  std::vector<std::string> ran;
  PublishPrivateSettingGameInfo privateSetting([&](PublishBase& p) {
    ran.push_back("onPublishPrivateSettingGameInfo");
    EXPECT_EQ(p.getResponseTable()["roundNum"], 8);
  });
  PublishSettingGameInfo setting([&](PublishBase& p) {
    ran.push_back("onPublishSettingGameInfo");
    EXPECT_EQ(p.getResponseTable()["roundNum"], 8);
  });
  push(ON_PRVIATE_SETTING_GAME_INFO, {{"roundNum", 8}});
  // Sorted because the test requires that both handlers run, not which of them runs first.
  std::sort(ran.begin(), ran.end());
  EXPECT_EQ(ran, (std::vector<std::string>{"onPublishPrivateSettingGameInfo", "onPublishSettingGameInfo"}));
}

// Two objects of the same class listen to one name here: the second must not replace the first,
// and each gets the whole record.
TEST_F(PushClasses, TheRealTimeSettlePushReachesTheSeatDriverAndTheArenaTableManager) {
  const Table record = {{"uid", 7}, {"settles", Table::array({{{"uid", 7}, {"deltaGold", -20}, {"gold", 80}}})}};
  std::vector<std::string> owners;
  PublishSeatRealTimeSettle seat([&](PublishBase& p) {
    owners.push_back("SeatManager");
    EXPECT_EQ(p.getResponseTable(), record);
  });
  PublishSeatRealTimeSettle arena([&](PublishBase& p) {
    owners.push_back("GameArenaManager");
    EXPECT_EQ(p.getResponseTable(), record);
  });
  push(ON_SEAT_REAL_TIME_SETTLE, record);
  EXPECT_EQ(owners.size(), 2u);
}

TEST_F(PushClasses, APayResultIsHandledTwoTenthsOfASecondAfterItsOwnArrival) {
  std::vector<std::pair<double, std::string>> handled;
  // Held by pointer so that the test can destroy it while a push is still waiting.
  auto order = std::make_unique<PublishOrder>([&](PublishBase& p) {
    const auto record = p.getResponseModelAs<OrderDataPtr>();
    handled.push_back({now(), record ? record->getOrderId() : "none"});
  });
  push(ON_SHOP_ORDER, {{"order", {{"orderId", "A"}, {"status", 1}}}});
  advance(0.1f);
  push(ON_SHOP_ORDER, {{"order", {{"orderId", "B"}, {"status", 0}, {"errMsg", "失败"}}}});
  // A arrived at 0 and is due at 0.2 s; B arrived at 0.1 and is due at 0.3. The clock now stands
  // at 0.19, then goes to 0.21, 0.29 and 0.31, so each check falls 0.01 s to one side of a due
  // time. A single timer shared by both pushes would fail: restarted by B it would hold A back at
  // 0.21, and left running it would release B too early.
  advance(0.09f);
  EXPECT_TRUE(handled.empty());
  advance(0.02f);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].second, "A");
  advance(0.08f);
  ASSERT_EQ(handled.size(), 1u) << "the second waits for its own 0.2 s";
  advance(0.02f);
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(handled[1].second, "B");
  // The model stays readable on the object after the callback has returned, and it is that of the
  // push handled last.
  EXPECT_EQ(std::any_cast<OrderDataPtr>(order->getResponseModel())->getErrorMsg(), "失败");

  // A push without an order builds none; a push still waiting when its object goes is dropped.
  push(ON_SHOP_ORDER, Table());
  advance(0.21f);
  ASSERT_EQ(handled.size(), 3u);
  EXPECT_EQ(handled[2].second, "none");
  push(ON_SHOP_ORDER, {{"order", {{"orderId", "C"}}}});
  order.reset();
  // C was due after 0.2 s, so 0.3 s would have shown it if the wait had outlived its object.
  advance(0.3f);
  EXPECT_EQ(handled.size(), 3u);
}

TEST_F(PushClasses, APrivateChatCarriesItsDecodedChatRecordOrNone) {
  PublishPrivateChat chat(keep());
  // The content is itself JSON text inside the record. Once decoded it is handed over separately,
  // which is why the record expected below keeps just the uid.
  push(ON_PRIVATE_CHAT, {{"uid", 7}, {"content", R"({"type":1,"tagId":4,"content":"face_4"})"}});
  push(ON_PRIVATE_CHAT, {{"uid", 8}, {"content", "not json {"}});
  // Valid JSON, but an array rather than an object, so it counts as undecoded just like the broken
  // text before it.
  push(ON_PRIVATE_CHAT, {{"uid", 9}, {"content", "[1,2]"}});
  push(ON_PRIVATE_CHAT, Table());
  ASSERT_EQ(models.size(), 4u);

  const auto first = std::any_cast<PrivateChatPush>(models[0]);
  EXPECT_EQ(first.record, (Table{{"uid", 7}}));
  ASSERT_NE(first.content, nullptr);
  EXPECT_EQ(first.content->getType(), ChatData::kFace);
  EXPECT_EQ(first.content->getTagId(), 4);
  EXPECT_EQ(first.content->getContent(), "face_4");
  // Undecodable content still delivers the rest of the record: index 1 carries uid 8 and index 2
  // carries uid 9, both with a null content pointer.
  for (std::size_t i : {1u, 2u}) {
    const auto undecoded = std::any_cast<PrivateChatPush>(models[i]);
    EXPECT_EQ(undecoded.record, (Table{{"uid", 7 + i}}));
    EXPECT_EQ(undecoded.content, nullptr);
  }
  // With no record at all there is not even a PrivateChatPush, so the any itself is empty.
  EXPECT_FALSE(models[3].has_value());
}

// A missing record gives a different result by class: a null pointer for the friend application,
// an empty object for the marquee, and no value at all for the online settlement. Code that reads
// these models has to check for the matching form.
TEST_F(PushClasses, RecordsBuiltFromPushesAndWhatAMissingRecordGives) {
  PublishFriendApplyAdd apply(keep());
  push(ON_FRIEND_APPLY_ADD, {{"fromuid", 42}, {"nickname", "张三"}, {"inviteTime", 1600000000}});
  push(ON_FRIEND_APPLY_ADD, Table());
  ASSERT_EQ(models.size(), 2u);
  const auto applicant = std::any_cast<FriendDataPtr>(models[0]);
  ASSERT_NE(applicant, nullptr);
  EXPECT_EQ(applicant->getUid(), 42);
  EXPECT_EQ(applicant->getNickname(), "张三");
  EXPECT_EQ(applicant->getInviteTime(), 1600000000);
  EXPECT_EQ(std::any_cast<FriendDataPtr>(models[1]), nullptr);

  models.clear();
  PublishMarqueeInfo marquee(keep());
  push(ON_SYS_MARQUEE_INFO, Table());
  push(ON_SYS_MARQUEE_INFO, {{"contents", Table::array({"a"})}});
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(std::any_cast<Table>(models[0]), Table::object());
  EXPECT_EQ(std::any_cast<Table>(models[1]), (Table{{"contents", Table::array({"a"})}}));

  models.clear();
  const Table settle = {{"gameId", 3}, {"roomId", 2}, {"settles", Table::array()}};
  // The same record goes out under three names, and each class builds its own settlement type from
  // it. The results lie in models in the order of sending, not of construction.
  PublishSettle online(keep());
  PublishPrivateSettle privateRoom(keep());
  PublishArenaSeatSettle arena(keep());
  push(ON_SEAT_SETTLE, settle);
  push(ON_PRIVATE_SETTLE, settle);
  push(ON_ARENA_SEAT_SETTLE, settle);
  push(ON_SEAT_SETTLE, Table());
  ASSERT_EQ(models.size(), 4u);
  EXPECT_EQ(std::any_cast<SeatOnlineSettleDataPtr>(models[0])->getGameId(), 3);
  EXPECT_NE(std::any_cast<SeatPrivateSettleDataPtr>(models[1]), nullptr);
  EXPECT_NE(std::any_cast<SeatArenaSettleDataPtr>(models[2]), nullptr);
  EXPECT_FALSE(models[3].has_value());
}

TEST_F(PushClasses, ALocalSeatEventAndAServerPushOfTheSameNameConvertAlike) {
  bool connected = false;
  ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
  ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }));
  PublishLastAction lastAction(keep());

  const Table wire = {{"uid", 7}, {"action", 2}, {"cards", Table::array({11})}, {"number", 4}};
  server->push(ON_SEAT_LAST_ACTION, wire);
  // A push from the server has to cross the socket and wait for a read, so frames must run here;
  // the local push further down arrives within the call.
  ASSERT_TRUE(stepUntil([&] { return models.size() == 1; }));
  const auto fromServer = std::any_cast<SeatActionDataPtr>(models[0]);
  ASSERT_NE(fromServer, nullptr);
  // Single play sends the action's table form on the bus under the push name.
  push(ON_SEAT_LAST_ACTION, fromServer->toTable());
  ASSERT_EQ(models.size(), 2u);
  const auto local = std::any_cast<SeatActionDataPtr>(models[1]);
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->toTable(), fromServer->toTable());
  // Two equal tables would also result if both conversions had lost the number, so it is compared
  // with the 4 that was sent.
  EXPECT_EQ(local->getNumber(), 4);

  // A record that makes no action gives none.
  push(ON_SEAT_LAST_ACTION, Table());
  ASSERT_EQ(models.size(), 3u);
  // The any holds a null SeatActionDataPtr here; an empty any would make this cast throw.
  EXPECT_EQ(std::any_cast<SeatActionDataPtr>(models[2]), nullptr);
}

}  // namespace
}  // namespace mj
