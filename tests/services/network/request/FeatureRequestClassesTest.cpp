/*
 * Checks how feature requests turn a server's answer into a typed model kept in a std::any, and
 * which answers leave that std::any empty. The socket tests call connect() first. ask() then
 * registers the answer, sends the request and steps the loop until its callback has run, and
 * modelOf() takes the model out by its exact type. The last test goes through the HTTP client
 * instead, so it sets host and port itself and collects finished requests in a vector.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/arena/ArenaTeamData.h"
#include "services/network/HttpClient.h"
#include "services/network/ProtoConfig.h"
#include "services/network/SocketClient.h"
#include "services/network/request/activity/ActivityRequests.h"
#include "services/network/request/arena/ArenaRequests.h"
#include "services/network/request/bag/BagRequests.h"
#include "services/network/request/friend/FriendRequests.h"
#include "services/network/request/message/MessageRequests.h"
#include "services/network/request/private/PrivateRequests.h"
#include "services/network/request/profile/ProfileRequests.h"
#include "services/network/request/store/StoreRequests.h"
#include "support/NetworkFixture.h"

namespace mj {
namespace {

using pf::Table;

// The request classes of the private rooms, the arena, the friends and the economy, each sent to
// the loopback game server and converted from the answer it gave.
class FeatureRequestClasses : public testsupport::NetworkFixture {
 protected:
  // Waits for both ends, the client's callback and the server's own view of the connection, before
  // anything is sent. A failed ASSERT_TRUE leaves only this helper, not the test that called it.
  void connect() {
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
    ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
  }

  // Sends the request over the socket with the server answering `answer`; the request once
  // answered.
  template <class R>
  std::shared_ptr<R> ask(Table model, const Table& answer) {
    // The callback writes to this local through a reference, so the wait below has to see it run
    // before ask() returns.
    bool done = false;
    auto request = std::make_shared<R>(std::move(model), [&](RequestBase&) { done = true; });
    // Registered before the send and under the request's own name, so a test can ask the same
    // class again with a different answer.
    server->setAnswer(request->getName(), answer);
    // EXPECT and not ASSERT, because gtest's ASSERT macros only compile in functions that return
    // void.
    EXPECT_TRUE(gSocketClient().sendGameServer(request).ok);
    EXPECT_TRUE(stepUntil([&] { return done; }));
    return request;
  }

  // T must be exactly the stored type, since std::any does no conversions. The pointer form of
  // any_cast gives null for a wrong type or an empty any instead of throwing, so a mismatch is
  // reported as a failure and the caller gets a default T. For pointer models that is null, hence
  // the ASSERT_NE checks before they are used.
  template <class T>
  static T modelOf(const RequestBase& request) {
    const auto* model = std::any_cast<T>(&request.getResponseModel());
    EXPECT_NE(model, nullptr) << "the model is not of the expected kind";
    return model ? *model : T{};
  }
};

// Hides the concrete request class behind a builder, so that unrelated classes can stand in one
// table beside the name expected of them.
struct Member {
  const char* constant;
  std::function<RequestPtr()> build;
};

// Passes the model alone, with neither callback nor name, so the built request has to fall back on
// the constant of its class.
template <class R>
Member member(const char* constant) {
  return {constant, [] { return std::make_shared<R>(Table{{"uid", 7}}); }};
}

TEST_F(FeatureRequestClasses, WithoutANameEachClassCarriesItsOwnMessageConstant) {
  const std::vector<Member> members = {
      // Two classes of the private rooms look alike but carry other constants.
      member<RequestPrivateContinueGame>(REQUSET_READY),
      member<RequestPrivateReady>(REQUSET_PRIVATE_READY),
      member<RequestHeartInfo>(REQUEST_PRIVATE_HEART_INFO),
      member<RequestPrivateHeartInfo>(REQUSET_PRIVATE_HEART_INFO),
      member<RequestCardFriendEnterRoom>(REQUEST_PRIVATE_INVITE_ENTER_ROOM),
      member<RequestPrivateMarkSilence>(REQUEST_PRIVATE_MAKE_SILENCE),
      member<ResquestDealApplyCardFriend>(REQUEST_PRIVATE_DEAL_APPLY_CARD_FRIEND),
      member<RequestArenaEnterTeam>(ARENA_ENTER_TEAM),
      member<RequestFriendSearch>(FRIEND_SEARCH),
      member<RequestUninstallEquip>(REQUEST_BAG_UNISTALL_EQUIP),
      member<RequestMarqueeInfo>(REQUEST_MERQUEE_INFO),
      member<RequestOrderResult>(REQUEST_SHOP_GET_ORDER),
      member<RequestTreasureInfo>(REQUEST_TREASURE_INFO),
  };
  for (const Member& m : members) {
    EXPECT_EQ(m.build()->getName(), m.constant);
  }
  // A name given as third argument replaces the constant: this class defaults to REQUSET_READY but
  // reports REQUSET_PRIVATE_READY here.
  EXPECT_EQ(RequestPrivateContinueGame({{"uid", 7}}, nullptr, REQUSET_PRIVATE_READY).getName(), REQUSET_PRIVATE_READY);

  // The continue message goes out as the table's ready message.
  connect();
  ask<RequestPrivateContinueGame>({{"uid", 7}}, {{"code", 200}});
  // One send must arrive exactly once under the ready name. The check for the private name below
  // rules out a message under the similar constant.
  ASSERT_EQ(server->receivedNamed(REQUSET_READY).size(), 1u);
  EXPECT_EQ(server->receivedNamed(REQUSET_READY)[0].record["uid"], 7);
  EXPECT_TRUE(server->receivedNamed(REQUSET_PRIVATE_READY).empty());
}

// How a missing or empty list shows up depends on the class. Card friends and room players are
// optionals without a value, while the round list is a plain vector that is merely empty.
TEST_F(FeatureRequestClasses, PrivateRoomAnswersBecomeTheirRecords) {
  connect();
  // Card friends: an empty list leaves the field out, the limit stays.
  auto friends = ask<RequestCardFriendList>({{"uid", 7}}, {{"code", 200}, {"cardFriendList", Table::array()},
                                                           {"maxCardFriend", 50}});
  auto list = modelOf<CardFriendListAnswer>(*friends);
  EXPECT_FALSE(list.cardFriendList.has_value());
  EXPECT_EQ(list.maxCardFriend, 50);
  // The outer braces of the value make the list, the next pair the one record in it, and the
  // innermost pairs its keys and values.
  friends = ask<RequestCardFriendList>({{"uid", 7}}, {{"code", 200}, {"maxCardFriend", 50},
                                                      {"cardFriendList", {{{"uid", 8}, {"nickname", "李四"}}}}});
  list = modelOf<CardFriendListAnswer>(*friends);
  ASSERT_TRUE(list.cardFriendList.has_value());
  ASSERT_EQ(list.cardFriendList->size(), 1u);
  EXPECT_EQ((*list.cardFriendList)[0]->getUid(), 8);
  EXPECT_EQ((*list.cardFriendList)[0]->getNickname(), "李四");

  // Entering: no room gives no model; an empty player list is handed on as it came.
  auto enter = ask<RequestEnterRoom>({{"fromuid", 7}, {"touid", 9}}, {{"code", 404}});
  // Checked on the std::any directly, because modelOf() would report an empty one as a failure.
  EXPECT_FALSE(enter->getResponseModel().has_value());
  enter = ask<RequestEnterRoom>({{"fromuid", 7}, {"touid", 9}},
                                {{"code", 200}, {"owe", 3}, {"room", {{"rid", 123456}, {"playerList", Table::array()}}}});
  auto room = modelOf<PrivateEnterRoomAnswer>(*enter);
  // The same data is held twice: the typed list has no value for an empty array, while the raw
  // answer keeps the array itself and other fields such as owe.
  EXPECT_FALSE(room.playerList.has_value());
  EXPECT_EQ(room.answer["room"]["playerList"], Table::array());
  EXPECT_EQ(room.answer["owe"], 3);
  enter = ask<RequestEnterRoom>({{"fromuid", 7}, {"touid", 9}},
                                {{"code", 200}, {"room", {{"rid", 123456}, {"playerList", {{{"uid", 9}, {"position", 2}}}}}}});
  room = modelOf<PrivateEnterRoomAnswer>(*enter);
  // With one player the optional is filled, and the raw answer still carries the room's rid beside
  // it.
  ASSERT_TRUE(room.playerList.has_value());
  ASSERT_EQ(room.playerList->size(), 1u);
  EXPECT_EQ((*room.playerList)[0]->getUid(), 9);
  EXPECT_EQ((*room.playerList)[0]->getPosition(), 2);
  EXPECT_EQ(room.answer["room"]["rid"], 123456);

  // The configuration: an empty round list stays an empty list beside the heart record.
  auto config = ask<RequestPrivateConfig>({{"uid", 7}}, {{"code", 200}, {"heart", {{"play", 2}, {"onlook", 1}}},
                                                          {"roundNumber", Table::array()}});
  auto rules = modelOf<PrivateConfigAnswer>(*config);
  ASSERT_NE(rules.heart, nullptr);
  EXPECT_EQ(rules.heart->getPlay(), 2);
  EXPECT_EQ(rules.heart->getOnlook(), 1);
  EXPECT_TRUE(rules.roundNumber.empty());
  config = ask<RequestPrivateConfig>({{"uid", 7}}, {{"code", 200}, {"roundNumber", {{{"id", 1}, {"num", 8}}, {{"id", 2}, {"num", 16}}}}});
  rules = modelOf<PrivateConfigAnswer>(*config);
  // Without a heart field the pointer is null even though the answer succeeded, so code using this
  // model has to test it. The rounds are converted regardless and keep their order: index 1 is the
  // entry with id 2 and num 16.
  EXPECT_EQ(rules.heart, nullptr);
  ASSERT_EQ(rules.roundNumber.size(), 2u);
  EXPECT_EQ(rules.roundNumber[1]->getNum(), 16);

  // Whole-answer records take their defaults for what a failure answer lacks.
  auto settings = ask<RequestDefaultSettingInfo>({{"uid", 7}}, {{"code", 500}});
  // Code 500 does not prevent a model here, unlike the 404 for entering a room above. The record
  // is built from an answer with no settings in it, which gives autopay true and a round number of
  // 0.
  const auto defaults = modelOf<PrivateSettingDataPtr>(*settings);
  ASSERT_NE(defaults, nullptr);
  EXPECT_TRUE(defaults->getAutopay());
  EXPECT_EQ(defaults->getRoundNum(), 0);
}

// The field teamstatus takes precedence over status: 5 and 1 together give 1. With teamstatus
// absent, status 2 is used as it is, and with neither the result is 0.
TEST_F(FeatureRequestClasses, TheArenaTeamStatusIsTheTeamstatusOfTheAnswer) {
  connect();
  struct Case {
    const char* what;
    Table answer;
    int status;
  };
  const std::vector<Case> cases = {
      {"both", {{"code", 200}, {"teamId", "t1"}, {"status", 5}, {"teamstatus", 1}}, 1},
      {"status alone", {{"code", 200}, {"teamId", "t1"}, {"status", 2}}, 2},
      {"neither", {{"code", 500}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto request = ask<RequestArenaEnterTeam>({{"uid", 7}, {"roomId", 1}}, c.answer);
    const auto team = modelOf<ArenaTeamDataPtr>(*request);
    // The 500 answer must give a record too. A null ends the whole test here, before the
    // dereference below.
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->getStatus(), c.status);
  }
  // The players of the answer become the members of the team in the order sent, so index 1 is uid
  // 8.
  auto request = ask<RequestArenaEnterTeam>(
      {{"uid", 7}}, {{"code", 200}, {"teamId", "t9"}, {"roomId", 3}, {"players", {{{"uid", 7}}, {{"uid", 8}}}}});
  const auto team = modelOf<ArenaTeamDataPtr>(*request);
  EXPECT_EQ(team->getTeamId(), "t9");
  EXPECT_EQ(team->getRoomId(), 3);
  ASSERT_EQ(team->getMembersData().size(), 2u);
  EXPECT_EQ(team->getMembersData()[1]->getUid(), 8);
}

TEST_F(FeatureRequestClasses, AFriendSearchGivesThePlayerAndItsTwoStates) {
  connect();
  auto search = ask<RequestFriendSearch>(
      {{"uid", 42}}, {{"code", 200}, {"uid", 42}, {"nickname", "王五"}, {"applying", true}, {"friend", false}});
  const auto found = modelOf<FriendSearchAnswer>(*search);
  ASSERT_NE(found.playerData, nullptr);
  EXPECT_EQ(found.playerData->getUid(), 42);
  EXPECT_EQ(found.playerData->getNickname(), "王五");
  // Both states stay untyped values, so that an absent field can be told from false: here they are
  // true and false, and after the 404 below they are null.
  EXPECT_EQ(found.applying, true);
  EXPECT_EQ(found.friendState, false);

  search = ask<RequestFriendSearch>({{"uid", 42}}, {{"code", 404}});
  const auto missing = modelOf<FriendSearchAnswer>(*search);
  ASSERT_NE(missing.playerData, nullptr) << "a record with defaults";
  // A search that found nobody still yields a player record, so callers cannot detect a miss by a
  // null pointer. The uid of 0 is what shows it here.
  EXPECT_EQ(missing.playerData->getUid(), 0);
  EXPECT_TRUE(missing.applying.is_null());
  EXPECT_TRUE(missing.friendState.is_null());
}

TEST_F(FeatureRequestClasses, AwardAnswersGiveAnAwardOnlyWithItems) {
  connect();
  // Both lists are present but empty, which counts as no award at all, so the request carries no
  // model.
  auto none = ask<RequestUseItem>({{"uid", 7}, {"id", 3}},
                                  {{"code", 200}, {"items", Table::array()}, {"vipItems", Table::array()}});
  EXPECT_FALSE(none->getResponseModel().has_value());

  // Entries in firstItems alone are enough for an award. They land in the list of first items,
  // each marked as a first gift, and the ordinary item list stays empty.
  auto first = ask<RequestBuyGoods>({{"uid", 7}, {"goodsId", 3}},
                                    {{"code", 200}, {"firstItems", {{{"id", 1}, {"count", 500}}}}});
  const auto award = modelOf<AwardDataPtr>(*first);
  ASSERT_NE(award, nullptr);
  EXPECT_TRUE(award->getItemDataArr().empty());
  ASSERT_EQ(award->getFirstItemDataArr().size(), 1u);
  EXPECT_TRUE(award->getFirstItemDataArr()[0]->getIsFirstGift());
  EXPECT_EQ(award->getFirstItemDataArr()[0]->getCount(), 500);
}

TEST_F(FeatureRequestClasses, SystemMessagesComeNewestFirstAndKeepTheServerTime) {
  connect();
  // Without a timestamp the key is left out altogether, which is a different case from sending a
  // zero.
  const auto mail = [](std::optional<int> timestamp, int id, const char* content) {
    Table entry = {{"id", id}, {"content", content}};
    if (timestamp) entry["timestamp"] = *timestamp;
    return entry;
  };
  // The content of a mail is itself JSON text inside a string field, so it has to be parsed
  // separately from the answer around it.
  const char* good = R"({"title":"标题","message":"正文","items":[{"id":1,"count":10}]})";
  auto list = ask<RequestSystemMessageList>(
      {{"uid", 7}, {"lastTimestamp", 1}},
      {{"code", 200},
       {"sysTime", 1600000123},
       {"msgs", {mail(5, 1, good), mail(9, 2, good), mail(std::nullopt, 3, good), mail(7, 4, "not json"),
                 mail(8, 5, R"({"title":"only a title"})"), mail(6, 6, "")}}});
  const auto messages = modelOf<std::vector<MessageDataPtr>>(*list);
  std::vector<int> ids;
  for (const auto& message : messages) ids.push_back(message->getId());
  // Id 2 has timestamp 9 and id 1 has 5, while id 3 has none and sorts last. Ids 4, 5 and 6 are
  // dropped despite timestamps 7, 8 and 6, because their contents are not JSON, hold only a title,
  // or are empty.
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(messages[0]->getTitle(), "标题");
  EXPECT_EQ(messages[0]->getMessage(), "正文");
  // The award comes from the items inside the parsed content, not from a field of the mail entry.
  ASSERT_NE(messages[0]->getAwardData(), nullptr);
  EXPECT_EQ(list->getSysTime(), 1600000123);

  list = ask<RequestSystemMessageList>({{"uid", 7}, {"lastTimestamp", 1}},
                                       {{"code", 200}, {"sysTime", 1600000456}, {"msgs", Table::array()}});
  // An empty list gives no model, but the server time is read from the request itself and is
  // updated all the same.
  EXPECT_FALSE(list->getResponseModel().has_value());
  EXPECT_EQ(list->getSysTime(), 1600000456);
}

// For the bag, an empty list and a missing one end alike, with no model, so a reader cannot tell
// them apart by the model. An order likewise gives a model only when the answer contains one.
TEST_F(FeatureRequestClasses, ListAnswersGiveNothingForAnEmptyList) {
  connect();
  auto bag = ask<RequestBagInfo>({{"uid", 7}}, {{"code", 200}, {"items", Table::array()}});
  EXPECT_FALSE(bag->getResponseModel().has_value());
  bag = ask<RequestBagInfo>({{"uid", 7}}, {{"code", 500}});
  EXPECT_FALSE(bag->getResponseModel().has_value());
  bag = ask<RequestBagInfo>({{"uid", 7}}, {{"code", 200}, {"items", {{{"id", 4}, {"count", 2}}}}});
  const auto items = modelOf<std::vector<ItemDataPtr>>(*bag);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->getId(), 4);

  auto order = ask<RequestOrderResult>({{"uid", 7}, {"orderId", "X"}}, {{"code", 404}});
  EXPECT_FALSE(order->getResponseModel().has_value());
  order = ask<RequestOrderResult>({{"uid", 7}, {"orderId", "X"}}, {{"code", 200}, {"order", {{"orderId", "X"}, {"status", 1}}}});
  EXPECT_EQ(modelOf<OrderDataPtr>(*order)->getStatus(), 1);
}

TEST_F(FeatureRequestClasses, TheTreasureProgressComesBareOverHttpAndNotAtAllOnFailure) {
  // These must be set before the first send, so that game server requests over HTTP reach the test
  // server. The same host is given status 500 further down.
  buildConfig().GameHttpIp = kLoginHost1;
  buildConfig().GameHttpPort = server->httpPort();
  std::vector<RequestPtr> answered;
  // The test holds no pointer to the requests it sends, so shared_from_this() keeps them alive
  // after the callback. It requires that each request is owned by a shared_ptr.
  const auto keep = [&](RequestBase& done) { answered.push_back(done.shared_from_this()); };
  server->setAnswer(REQUEST_TREASURE_INFO, {{"code", 200}, {"progress", 35}});
  ASSERT_TRUE(gHttpClient().sendGameServer(std::make_shared<RequestTreasureInfo>(Table{{"uid", 7}}, keep)).ok);
  ASSERT_TRUE(stepUntil([&] { return answered.size() == 1; }));
  // The model is the number itself in a Table, not a record with a progress field.
  EXPECT_EQ(std::any_cast<Table>(answered[0]->getResponseModel()), 35);

  // A failing HTTP status differs from a failure code inside an answer: the request ends with code
  // 0 and no model, yet its callback still runs.
  server->setHttpStatus(kLoginHost1, 500);
  ASSERT_TRUE(gHttpClient().sendGameServer(std::make_shared<RequestTreasureInfo>(Table{{"uid", 7}}, keep)).ok);
  ASSERT_TRUE(gHttpClient().sendGameServer(
      std::make_shared<RequestTreasureAward>(Table{{"uid", 7}, {"hall", 1}, {"room", 2}}, keep)).ok);
  // The count includes the successful request at index 0. Indexes 1 and 2 get the same checks, so
  // it does not matter which of the two finishes first.
  ASSERT_TRUE(stepUntil([&] { return answered.size() == 3; }));
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(answered[i]->getCode(), 0);
    EXPECT_FALSE(answered[i]->getResponseModel().has_value());
  }
}

}  // namespace
}  // namespace mj
