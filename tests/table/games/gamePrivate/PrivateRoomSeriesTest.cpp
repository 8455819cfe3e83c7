// A series in a private room: the host's settings and the players' answers, gold and owed gold,
// the room's state through games, pauses and the end of the series, and hand viewing, against the
// loopback private-room service over the socket.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/network/NetCode.h"
#include "table/games/gamePrivate/PrivateRoomFixture.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManagerFixture.h"

namespace mj::test {
namespace {

using Service = testsupport::LoopbackPrivateRoomService;

// Opens two helpers of the seat-round fixture to the tests here: the using-declarations make them
// public in this struct, so a test of another fixture can call Tables::seatTable and
// Tables::gameStart without deriving from SeatRoundTest.
struct Tables : SeatRoundTest {
  using SeatRoundTest::gameStart;
  using SeatRoundTest::seatTable;
  // GoogleTest leaves TestBody pure virtual, so the struct stays abstract without this empty body.
  void TestBody() override {}
};

class PrivateRoomSeriesTest : public PrivateRoomFixture {
 protected:
  // The player hosts his own room with the three friends seated, with hearts for eight games of the
  // whole desk.
  void hostFullDesk() {
    // At one heart a game and a seat, 8 games * 4 seats = 32. The player needs the whole sum
    // himself when his settings say payType 0, where the host pays for the desk.
    service->setHeart(kOwn, 32);
    // The friends enter through the service directly, before the player. His own entry then goes
    // over the socket, and enterRoom lets the traffic settle before a test starts to record
    // events.
    for (const auto& [uid, position] : {std::pair{kFriend2, 2}, std::pair{kFriend3, 3}, std::pair{kWatcher, 4}}) {
      ASSERT_EQ(service->enter(uid, kOwn, position), 200);
    }
    enterRoom(kOwn);
  }
  // Sends a raw server message and steps the clock until the client raises `event`. The recorder
  // is set up before the push so that the event can't slip by. The wait ends at the first such
  // event, so where one message raises several, name the last of them if the checks that follow
  // need them all.
  void push(const char* name, const pf::Table& data, const char* event) {
    testsupport::BusRecorder bus({event});
    server->push(name, data);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 0.01f));
  }
  // Puts only the client into a running game. The message doesn't go through the service's
  // setSeries or confirmSeries, so a test that also reads the service's status can't expect it to
  // follow. Only the round number varies between calls.
  void startGame(int roundId) {
    push(ON_PRIVATE_START_GAME, {{"room", {{"roundId", roundId}, {"gameId", 77}, {"roundNum", 4}}}},
         "onPublishPrivateStartGame");
  }
  static int status(PrivateRoomStatus value) { return static_cast<int>(value); }
};

TEST_F(PrivateRoomSeriesTest, OneSettingsPushRaisesBothEventsAndARefusalClearsEveryReadiness) {
  fullDeskWithOwnWatching();
  testsupport::BusRecorder bus({"onPublishSettingGameInfo", "onPublishPrivateSettingGameInfo"});
  // The arguments after the host are the number of games, the game room and the pay type: four
  // games in 4031, each player paying his own.
  ASSERT_EQ(service->setSeries(kHost, 4, 4031, 1), 200);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
  EXPECT_EQ(rooms->getGameRoomId(), 4031);
  EXPECT_EQ(rooms->getSettingGameInfo()["roundNum"], 4);
  // The host gave the settings himself, so he counts as ready without a confirmation of his own.
  EXPECT_TRUE(rooms->getPlayerReady(kHost));

  testsupport::BusRecorder answers({"onPublishDealSettingGameInfo"});
  ASSERT_EQ(service->confirmSeries(kFriend2, true), 200);
  ASSERT_TRUE(stepUntil([&] { return answers.events.size() == 1; }));
  EXPECT_TRUE(rooms->getPlayerReady(kFriend2));
  // By now kHost and kFriend2 are ready. One refusal takes back both, not just the state of the
  // player who refused, because changed settings need everyone's agreement again.
  ASSERT_EQ(service->confirmSeries(kFriend3, false), 200);
  ASSERT_TRUE(stepUntil([&] { return answers.events.size() == 2; }));
  for (int uid : {kHost, kFriend2, kFriend3, kWatcher}) EXPECT_FALSE(rooms->getPlayerReady(uid)) << uid;
}

TEST_F(PrivateRoomSeriesTest, TheHostsSeriesGoesOutAsRoundsAndEveryoneConfirmingStartsIt) {
  hostFullDesk();
  testsupport::BusRecorder started({"onPublishPrivateStartGame"});
  // The caller's names differ from the room's: gameNum is kept and sent as roundNum, while
  // deposite and playType are dropped. The checks right after this call run before any clock step,
  // so they see what the request itself stored and not something from the server's answer.
  ASSERT_TRUE(rooms->requestSettingGameInfo(
                       {{"deposite", 100}, {"playType", 2}, {"gameNum", 8}, {"payType", 0}, {"autopay", true}, {"roomId", 4021}})
                  .ok);
  // The settings are the room's at once, under the room's own names.
  EXPECT_EQ(rooms->getSettingGameInfo(),
            (pf::Table{{"uid", kOwn}, {"roundNum", 8}, {"payType", 0}, {"autopay", true}, {"roomId", 4021}}));
  EXPECT_EQ(rooms->getGameRoomId(), 4021);
  ASSERT_TRUE(waitFor(REQUEST_PRIVATE_SETTING_GAME_INFO, 1));
  const pf::Table sentSettings = server->receivedNamed(REQUEST_PRIVATE_SETTING_GAME_INFO)[0].record;
  EXPECT_EQ(sentSettings["roundNum"], 8);
  EXPECT_FALSE(sentSettings.contains("gameNum"));
  EXPECT_FALSE(sentSettings.contains("deposite"));
  // The request still has to cross the socket. The confirmations below go straight to the service,
  // so they must wait until it holds the settings and is asking for answers.
  ASSERT_TRUE(stepUntil([&] { return service->statusOf(kOwn) == status(PrivateRoomStatus::kComfirm); }));
  // Three confirmations are enough for four seats, since the host's settings stand for his own
  // agreement.
  for (int uid : {kFriend2, kFriend3, kWatcher}) ASSERT_EQ(service->confirmSeries(uid, true), 200);
  ASSERT_TRUE(stepUntil([&] { return !started.events.empty(); }));
  EXPECT_EQ(rooms->getRoomStatus(), PrivateRoomStatus::kPlay);
  EXPECT_EQ(rooms->getCurGameInfo()["roundId"], 1);
  EXPECT_EQ(rooms->getCurGameInfo()["roundNum"], 8);
  // The series' room gives the table its stake and game type.
  ASSERT_NE(rooms->getRoomData(), nullptr);
  EXPECT_EQ(rooms->getRoomData()->getRoomId(), 4021);
  // The readiness gathered by the confirmations is used up when the game starts; it has to be
  // given afresh before the next one.
  for (int uid : {kOwn, kFriend2, kFriend3, kWatcher}) EXPECT_FALSE(rooms->getPlayerReady(uid)) << uid;
}

TEST_F(PrivateRoomSeriesTest, GoldShownIsGoldLessOwedGoldFromEverySource) {
  // Registers kWatcher again over the 5000 gold from SetUp, now with 3000 gold and 500 owed. This
  // has to come before the player enters, as the room's player data reaches the client with that
  // entry.
  service->addPlayer(kWatcher, "看客", 3000, 500);
  ASSERT_EQ(service->enter(kHost, kHost), 200);
  ASSERT_EQ(service->enter(kFriend2, kHost, 2), 200);
  // Seats are positions 1 to 4, so position 5 makes him an onlooker.
  ASSERT_EQ(service->enter(kWatcher, kHost, 5), 200);
  enterRoom(kHost);
  // An onlooker's owed gold is not the table's concern.
  EXPECT_EQ(rooms->getWatchPlayerData(kWatcher)->getOwe(), 500);
  // The same debt read two ways: the watcher's own record holds 500, but getOwe with a uid answers
  // for seated players and gives 0 for him.
  EXPECT_EQ(rooms->getOwe(kWatcher), 0);
  EXPECT_EQ(rooms->getOwe(), 0);

  // The user-gold push reaches the room's players through the seat driver.
  push(ON_USER_GOLD, {{"uid", kFriend2}, {"gold", 4000}, {"owe", 300}}, "onPublishUserGold");
  // 4000 gold less 300 owed gives 3700. The model keeps the reduced amount as gold and the debt
  // beside it.
  EXPECT_EQ(rooms->getDeskPlayerData(kFriend2)->getGold(), 3700);
  EXPECT_EQ(rooms->getOwe(kFriend2), 300);
  push(ON_USER_GOLD, {{"uid", kWatcher}, {"gold", 2000}}, "onPublishUserGold");
  EXPECT_EQ(rooms->getWatchPlayerData(kWatcher)->getGold(), 2000);
  // The push carried no owe field, which counts as no debt: the earlier 500 is replaced by 0, not
  // kept.
  EXPECT_EQ(rooms->getWatchPlayerData(kWatcher)->getOwe(), 0);
  push(ON_USER_GOLD, {{"uid", 5}, {"gold", 2000}}, "onPublishUserGold");  // not in the room
  // The event is raised for a stranger too, but no player record is created for him. The four are
  // kHost, kFriend2, kWatcher and the player.
  EXPECT_EQ(rooms->getCountInRoom(), 4);

  // A settle row without an owed amount shows the full gold; a player without a row keeps his.
  rooms->updateDeskGold(pf::Table::array({{{"uid", kFriend2}, {"gold", 6000}}}));
  EXPECT_EQ(rooms->getDeskPlayerData(kFriend2)->getGold(), 6000);
  EXPECT_EQ(rooms->getOwe(kFriend2), 0);
  EXPECT_EQ(rooms->getDeskPlayerData(kHost)->getGold(), 5000);
}

TEST_F(PrivateRoomSeriesTest, TheAutoPayChoiceChangesOnlyWithASuccessfulAnswer) {
  fullDeskWithOwnWatching();
  // Starts from true, the opposite of what is requested, so a change made too early would show.
  VKData()[kAutoPay] = true;
  server->setAnswer(REQUEST_PRIVATE_SETTING_ROOM, {{"code", 500}});
  testsupport::BusRecorder bus({EVENT_RESPONSE_PRIVATE_SETTING_ROOM});
  ASSERT_TRUE(rooms->requestPrivateSettingRoom(kOwn, std::nullopt, std::nullopt, false).ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 1; }));
  EXPECT_EQ(VKData()[kAutoPay], true);
  // Only the two fields given go out.
  const pf::Table sentSetting = server->receivedNamed(REQUEST_PRIVATE_SETTING_ROOM)[0].record;
  EXPECT_EQ(sentSetting, (pf::Table{{"uid", kOwn}, {"autopay", false}}));

  server->setAnswer(REQUEST_PRIVATE_SETTING_ROOM, {{"code", 200}});
  ASSERT_TRUE(rooms->requestPrivateSettingRoom(kOwn, std::nullopt, std::nullopt, false).ok);
  // The recorder still holds the refused answer, so the second answer brings the count to two.
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
  EXPECT_EQ(VKData()[kAutoPay], false);

  testsupport::BusRecorder defaults({EVENT_RESPONSE_DEFAULT_SETTING_INFO});
  ASSERT_TRUE(rooms->requestDefaultSettingInfo().ok);
  ASSERT_TRUE(stepUntil([&] { return !defaults.events.empty(); }));
  // The defaults answer writes the choice as well, over the false stored just before.
  EXPECT_EQ(VKData()[kAutoPay], true);  // the server's default for the player
  ASSERT_NE(rooms->getDefaultSettingInfo(), nullptr);
  EXPECT_EQ(rooms->getDefaultSettingInfo()->getRoomId(), 4021);
}

TEST_F(PrivateRoomSeriesTest, RoomPermissionsChangeOnlyTheSendersOwnRoom) {
  fullDeskWithOwnWatching();
  // The settings dialog names the host when a permission changes; the server keeps to the sender.
  ASSERT_TRUE(rooms->requestPrivateSettingRoom(kHost, 1, std::nullopt, true).ok);
  // Arrival at the server is only the first half; settleTraffic then lets the answer and any
  // pushes run out before the room is looked up.
  ASSERT_TRUE(waitFor(REQUEST_PRIVATE_SETTING_ROOM, 1));
  settleTraffic();
  testsupport::BusRecorder search({EVENT_RESPONSE_PRIVATE_SEARCH_ROOM});
  ASSERT_TRUE(friends->requestSearchRoom(service->roomNumberOf(kHost)).ok);
  ASSERT_TRUE(stepUntil([&] { return !search.events.empty(); }));
  EXPECT_FALSE(search.events[0].second["data"].contains("fail"));
  EXPECT_EQ(friends->getSearchResult()["uid"], kHost);
}

TEST_F(PrivateRoomSeriesTest, SettlePushesApplyASecondAfterEachArrivesInOrder) {
  fullDeskWithOwnWatching();
  startGame(1);
  // Two listeners time each settlement: this one at the raw message's arrival, the next when the
  // client publishes it. The difference is the delay under test.
  std::vector<double> arrivals;
  regMsg(this, [&](const std::string&, const BusPayload&) { arrivals.push_back(now()); }, ON_PRIVATE_SETTLE);
  std::vector<std::pair<double, pf::Table>> applied;
  regMsg(this, [&](const std::string&, const BusPayload& p) { applied.emplace_back(now(), p.data["data"]); },
         "onPublishPrivateSettle");
  // The status is taken inside the handler, at the moment of the ready event. Read later, it could
  // already show the settlement.
  std::optional<PrivateRoomStatus> statusAtReady;
  regMsg(this, [&](const std::string&, const BusPayload&) { statusAtReady = rooms->getRoomStatus(); },
         "onPublishPrivateReady");

  const pf::Table first = {{"settles", pf::Table::array({{{"uid", kFriend2}, {"gold", 5200}, {"owe", 0}}})},
                           {"roomstatus", status(PrivateRoomStatus::kRoundOver)}};
  const pf::Table second = {{"settles", pf::Table::array({{{"uid", kFriend2}, {"gold", 900}, {"owe", 100}}})},
                            {"roomstatus", status(PrivateRoomStatus::kWait)}};
  server->push(ON_PRIVATE_SETTLE, first);
  ASSERT_TRUE(stepUntil([&] { return arrivals.size() == 1; }, 0.01f));
  // Sent while the first settlement is still held back. It is handled at once and doesn't queue
  // behind the settlement.
  server->push(ON_PRIVATE_READY, {{"uid", kWatcher}});
  ASSERT_TRUE(stepUntil([&] { return statusAtReady.has_value(); }, 0.01f));
  EXPECT_EQ(statusAtReady, PrivateRoomStatus::kPlay);  // the settlement has not reached the model yet
  EXPECT_TRUE(rooms->getPlayerReady(kWatcher));
  // The second settlement goes out 0.4 seconds after the first arrived, so both are held at the
  // same time: the first is due at about 1.0 and the second at about 1.4. The loop shortens its
  // last step to land on the target, and the 1e-6 keeps a rounding remainder from causing another
  // step.
  const double target = arrivals[0] + 0.4;
  while (now() < target - 1e-6) step(std::min(0.01, target - now()));
  server->push(ON_PRIVATE_SETTLE, second);
  ASSERT_TRUE(stepUntil([&] { return applied.size() == 2; }, 0.01f));
  // The handlers capture this test's local variables by reference, so they are removed before the
  // first ASSERT below that could end the test early.
  unregAllMsg(this);

  ASSERT_EQ(arrivals.size(), 2u);
  // The clock moves in steps of up to 0.01, so a delay may end one step late; 0.011 allows for
  // that and a little rounding.
  EXPECT_NEAR(applied[0].first - arrivals[0], 1.0, 0.011);
  EXPECT_NEAR(applied[1].first - arrivals[1], 1.0, 0.011);
  EXPECT_EQ(applied[0].second["settles"][0]["gold"], 5200);
  EXPECT_EQ(applied[1].second["settles"][0]["gold"], 900);
  EXPECT_EQ(rooms->getRoomStatus(), PrivateRoomStatus::kWait);
  // 900 less 100 owed. Together with kWait this shows the second settlement was applied last, over
  // the first one's 5200 and kRoundOver.
  EXPECT_EQ(rooms->getDeskPlayerData(kFriend2)->getGold(), 800);
  EXPECT_EQ(rooms->getOwe(kFriend2), 100);
}

TEST_F(PrivateRoomSeriesTest, PausingContinuingAndFinishingTheSeriesMoveTheRoomsState) {
  fullDeskWithOwnWatching();
  startGame(1);
  push(ON_PRIVATE_PAUSE_GAME, {{"uid", kHost}}, "onPublishPrivatePauseGame");
  EXPECT_TRUE(rooms->getIsPause());

  testsupport::BusRecorder bus({"onPublishPrivateContinueGame", EVENT_START_GAMEAI});
  rooms->setPlayerReady(kFriend2, true);
  // EVENT_START_GAMEAI is the later of the two events, so waiting for it means both are in the
  // outer recorder when their order is compared.
  push(ON_PRIVATE_CONTINUE_GAME, {{"uid", kHost}}, EVENT_START_GAMEAI);
  EXPECT_EQ(bus.names(), (std::vector<std::string>{"onPublishPrivateContinueGame", EVENT_START_GAMEAI}));
  EXPECT_FALSE(rooms->getIsPause());
  EXPECT_FALSE(rooms->getPlayerReady(kFriend2));
  EXPECT_EQ(rooms->getRoomStatus(), PrivateRoomStatus::kPlay);

  // Paused and marked ready once more, so that the end of the series has something to clear.
  push(ON_PRIVATE_PAUSE_GAME, {{"uid", kHost}}, "onPublishPrivatePauseGame");
  rooms->setPlayerReady(kFriend3, true);
  push(ON_PRIVATE_FINISH_TURN, {{"uid", kHost}}, "onPublishPrivateFinishTurn");
  EXPECT_EQ(rooms->getRoomStatus(), PrivateRoomStatus::kWait);
  EXPECT_FALSE(rooms->getIsPause());
  EXPECT_FALSE(rooms->getPlayerReady(kFriend3));
}

TEST_F(PrivateRoomSeriesTest, APrivateRoundGoesToTheRoomAndFinishingTheSeriesDropsIt) {
  hostFullDesk();
  pf::Table table = Tables::seatTable({kOwn, kFriend2, kFriend3, kWatcher}, {kNineGates, kHandB, kHandC, kHandD},
                                             kOwn, Tables::gameStart());
  table["room"] = {{"hall", 402}, {"room", 4021}, {"base", 100}, {"gameType", 2}};
  auto seat = gMgr().getSeatManager();
  // The round is pushed straight to the client and reaches the room manager by way of the seat
  // manager; both then hold the same seat data object.
  server->push(ON_SEAT_START, table);
  ASSERT_TRUE(stepUntil([&] { return rooms->getSeatData() != nullptr; }));
  EXPECT_EQ(rooms->getSeatData(), seat->getSeatData());
  // The room record stays the manager's own; it takes only the round's room.
  EXPECT_EQ(rooms->getGameRoomData()->getRoom()["room"], 4021);
  EXPECT_FALSE(rooms->getIsWeakGame());

  testsupport::BusRecorder bus({EVENT_RESPONSE_FINISH_TURN});
  ASSERT_TRUE(rooms->requestFinishTurn().ok);
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_EQ(bus.events[0].second["code"], 200);
  // The successful answer must clear the round in both managers, or one would go on showing a
  // round the other has dropped.
  EXPECT_EQ(rooms->getSeatData(), nullptr);
  EXPECT_EQ(seat->getSeatData(), nullptr);
  EXPECT_EQ(service->statusOf(kOwn), status(PrivateRoomStatus::kWait));
}

TEST_F(PrivateRoomSeriesTest, HandViewsAreGrantedRefusedAndForgottenAtTheNextGame) {
  fullDeskWithOwnWatching();
  startGame(1);
  ASSERT_TRUE(rooms->isWatch());
  testsupport::BusRecorder bus({"onPublishDealApplyHandCard"});
  ASSERT_TRUE(rooms->requestApplyHandCard(kFriend2).ok);
  ASSERT_TRUE(waitFor(REQUEST_PRIVATE_APPLY_HAND_CARD, 1));
  ASSERT_EQ(service->answerHandCard(kFriend2, kOwn, false), 200);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 1; }));
  // The list is kept under the applicant's uid and names the seated players who refused him.
  EXPECT_EQ(rooms->getRejectlistByUid(kOwn), std::vector<int>{kFriend2});
  EXPECT_EQ(rooms->getShowUid(), std::nullopt);

  // Agreed, but the onlooker's hearts are short: nothing changes.
  push(ON_PRIVATE_DEAL_APPLY_HAND_CARD, {{"fromuid", kFriend3}, {"touid", kOwn}, {"confirm", true}, {"lackHeart", true}},
       "onPublishDealApplyHandCard");
  EXPECT_EQ(rooms->getShowUid(), std::nullopt);
  // The service takes an answer only to a request: the onlooker asks first.
  ASSERT_TRUE(rooms->requestApplyHandCard(kFriend3).ok);
  // The count runs over the whole test: the request to kFriend2 was the first, this one is the
  // second.
  ASSERT_TRUE(waitFor(REQUEST_PRIVATE_APPLY_HAND_CARD, 2));
  // A request that has reached the server may not have been handled by the service yet, so this
  // waits until it is pending in the host's room, under the applicant's uid.
  ASSERT_TRUE(stepUntil([&] { return service->pendingHandViewsOf(kHost).count(kOwn) == 1; }));
  ASSERT_EQ(service->answerHandCard(kFriend3, kOwn, true), 200);
  ASSERT_TRUE(stepUntil([&] { return rooms->getShowUid() == kFriend3; }));

  // What a seated player hears of an applicant: the refusals so far.
  push(ON_PRIVATE_APPLY_HAND_CARD, {{"fromuid", 1000077}, {"roomuid", kHost}, {"touid", kOwn}, {"rejectlist", {kHost}}},
       "onPublishApplyHandCard");
  EXPECT_EQ(rooms->getRejectlistByUid(1000077), std::vector<int>{kHost});

  startGame(2);
  EXPECT_EQ(rooms->getShowUid(), std::nullopt);
  // The entries are removed, not emptied: a lookup gives nullopt and not an empty list.
  EXPECT_EQ(rooms->getRejectlistByUid(kOwn), std::nullopt);
  EXPECT_EQ(rooms->getRejectlistByUid(1000077), std::nullopt);
}

TEST_F(PrivateRoomSeriesTest, ChatAndMutingReachEveryMember) {
  fullDeskWithOwnWatching();
  testsupport::BusRecorder bus({"onPublishPrivateChat"});
  ASSERT_EQ(rooms->requestChat(kOwn, {{"type", 0}, {"tagId", 3}, {"content", "快点"}}), true);
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  // The sender gets his own message back as a push, like the other members.
  EXPECT_EQ(bus.events[0].second["data"]["uid"], kOwn);
  EXPECT_EQ(bus.events[0].second["data"]["content"]["tagId"], 3);
  // A chat record that cannot be written as JSON is not sent.
  EXPECT_EQ(rooms->requestChat(kOwn, {{"content", std::string("\xff\xfe")}}), std::nullopt);

  ASSERT_EQ(service->silence(kHost, kWatcher, true), 200);
  // Waits on the player's record, not on an event, so it ends only once the mute has reached the
  // model.
  ASSERT_TRUE(stepUntil([&] { return rooms->getDeskPlayerData(kWatcher)->getSilence(); }));
  push(ON_PRIVATE_MARK_SILENCE, {{"touid", 5}, {"silence", true}}, "onPublishPrivateMakeSilence");
  // Muting a uid that isn't in the room raises the event but adds no member: four seated players
  // and the watching player remain.
  EXPECT_EQ(rooms->getCountInRoom(), 5);
}

}  // namespace
}  // namespace mj::test
