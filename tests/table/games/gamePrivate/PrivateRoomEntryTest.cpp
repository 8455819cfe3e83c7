// Entering, leaving and re-entering private rooms, the pushes that change the room's lists, and
// what the server lets a non-host do, against the loopback private-room service over the socket.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/network/NetCode.h"
#include "services/network/request/private/PrivateRequests.h"
#include "table/games/gamePrivate/PrivateRoomFixture.h"

namespace mj::test {
namespace {

using Mode = testsupport::LoopbackGameServer::Mode;
using Service = testsupport::LoopbackPrivateRoomService;

// Runs the room manager against a loopback server and checks three views of the result: the
// manager's lists and status, the events on the message bus, and what the server received or the
// service holds. A test either scripts an answer with setAnswer(), pushes a message by hand, or
// lets other players act through the service. Answers and pushes arrive while the test steps, so
// it waits with stepUntil() or waitFor() before checking. To show that nothing was sent, it lets
// the traffic settle first.
class PrivateRoomEntryTest : public PrivateRoomFixture {};

// An enter answer as the server words it: the room with its players, the series settings and the
// room's state.
pf::Table enterAnswer(int status, int roundId) {
  // Four seated players and the player himself as an onlooker at 5; here kWatcher holds desk
  // position 4. The entries differ on purpose-relevant fields: kFriend2 owes gold and is the one
  // looked on at, and kFriend2 and kFriend3 reject kOwn while kWatcher rejects only 77.
  pf::Table players = pf::Table::array({
      {{"uid", PrivateRoomFixture::kHost}, {"position", 1}, {"gold", 5000}},
      {{"uid", PrivateRoomFixture::kFriend2}, {"position", 2}, {"gold", 3000}, {"owe", 500},
       {"rejectlist", {PrivateRoomFixture::kOwn}}},
      {{"uid", PrivateRoomFixture::kFriend3}, {"position", 3}, {"gold", 5000},
       {"rejectlist", {77, PrivateRoomFixture::kOwn}}},
      {{"uid", PrivateRoomFixture::kWatcher}, {"position", 4}, {"gold", 5000}, {"rejectlist", {77}}},
      {{"uid", PrivateRoomFixture::kOwn}, {"position", 5}, {"gold", 5000}, {"onlookUid", PrivateRoomFixture::kFriend2}},
  });
  // Status and round number come from the caller, since they decide whether the room counts as
  // paused and whether a game record is requested.
  return {{"code", 200},
          {"enterRoomAuth", 1},
          {"room",
           {{"uid", PrivateRoomFixture::kHost},
            {"rid", 812345},
            {"status", status},
            {"roundId", roundId},
            {"gameId", 66},
            {"playerList", players},
            {"setting", {{"roundNum", 8}, {"payType", 1}, {"autopay", false}, {"roomId", 4021}}}}}};
}

TEST_F(PrivateRoomEntryTest, TheEnterAnswerFillsTheRoomAfterTheConfiguration) {
  server->setAnswer(REQUEST_PRIVATE_ENTER_ROOM, enterAnswer(static_cast<int>(PrivateRoomStatus::kRoundOverPause), 0));
  // The opposite of the answer's autopay, so the later check proves that entering overwrote it.
  VKData()[kAutoPay] = true;
  enterRoom(kHost);
  // The configuration goes first, at every entry.
  std::vector<std::string> order;
  // Keeps just the two requests whose order matters; other requests may have reached the server as
  // well.
  for (const auto& r : server->received()) {
    if (r.name == REQUEST_PRIVATE_CONFIG || r.name == REQUEST_PRIVATE_ENTER_ROOM) order.push_back(r.name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{REQUEST_PRIVATE_CONFIG, REQUEST_PRIVATE_ENTER_ROOM}));
  // Only the enter answer is scripted, so these costs are the service's own configuration.
  EXPECT_EQ(rooms->getPlayCostConfig(), Service::kHeartPlay);
  EXPECT_EQ(rooms->getHeartConfig()->getOnlook(), Service::kHeartOnlook);
  EXPECT_EQ(rooms->getRoundNumberConfig().size(), 2u);

  EXPECT_EQ(rooms->getDeskPlayerData(kFriend2)->getGold(), 2500);  // 3000 held, 500 owed
  EXPECT_EQ(rooms->getDeskPlayerData(kHost)->getGold(), 5000);
  // Read the other way round from how it is sent: each record names whom that player rejects,
  // while this gives the players who reject kOwn. kWatcher's list holds only 77, so he is missing
  // here.
  EXPECT_EQ(rooms->getRejectlistByUid(kOwn), (std::vector<int>{kFriend2, kFriend3}));
  EXPECT_EQ(rooms->getShowUid(), kFriend2);
  EXPECT_EQ(VKData()[kAutoPay], false);
  EXPECT_EQ(rooms->getRoomStatus(), PrivateRoomStatus::kRoundOverPause);
  // Nothing sets the pause directly; it follows from the kRoundOverPause status in the answer.
  EXPECT_TRUE(rooms->getIsPause());
  EXPECT_EQ(rooms->getCurrentRoomId(), 812345);
  EXPECT_EQ(rooms->getEnterRoomAuth(), 1);
  // Put together from two levels of the answer: roundNum from the settings, roundId and gameId
  // from the room itself.
  EXPECT_EQ(rooms->getCurGameInfo(), (pf::Table{{"roundNum", 8}, {"roundId", 0}, {"gameId", 66}}));
  EXPECT_EQ(rooms->getGameRoomId(), 4021);
  // No game of the series has been played: no record is asked for.
  EXPECT_EQ(sent(REQUEST_PRIVATE_RECORD_DETAIL), 0u);
}

// The own record of the room names the title the player wears: the achievement in use follows it;
// a record without one changes nothing.
TEST_F(PrivateRoomEntryTest, TheOwnRoomRecordMarksTheTitleInUse) {
  const struct {
    pf::Table title;
    int used;
  } cases[] = {{104, 104}, {101, 101}, {pf::Table(), 102}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title.dump());
    // Every pass starts from 102, so the case without a title expects 102 whatever the pass before
    // it left in use.
    gMgr().getAchievementManager()->updateUserTitleId(102);
    pf::Table answer = enterAnswer(static_cast<int>(PrivateRoomStatus::kWait), 0);
    // Index 4 is the player's own entry in enterAnswer(). For the null case the key is left out
    // altogether.
    if (!c.title.is_null()) answer["room"]["playerList"][4]["title"] = c.title;
    server->setAnswer(REQUEST_PRIVATE_ENTER_ROOM, answer);
    enterRoom(kHost);
    ASSERT_NE(rooms->getPrivateUserData(), nullptr);
    EXPECT_EQ(rooms->getPrivateUserData()->getUid(), kOwn);
    // Collects every achievement marked as used, so a new title that left the old one marked would
    // fail as well.
    std::vector<int> used;
    for (const auto& record : gMgr().getAchievementManager()->getAllAchievementData()) {
      if (record->getIsUsed()) used.push_back(record->getId());
    }
    EXPECT_EQ(used, std::vector<int>{c.used});
  }
}

// The counterpart of round 0 above: with roundId 3 the entry is followed by a record request, made
// up of the host's uid and the gameId and roundId of the answer.
TEST_F(PrivateRoomEntryTest, EnteringDuringASeriesAsksForTheRecordOfItsCurrentGame) {
  server->setAnswer(REQUEST_PRIVATE_ENTER_ROOM, enterAnswer(static_cast<int>(PrivateRoomStatus::kPlay), 3));
  enterRoom(kHost);
  ASSERT_TRUE(waitFor(REQUEST_PRIVATE_RECORD_DETAIL, 1));
  EXPECT_EQ(server->receivedNamed(REQUEST_PRIVATE_RECORD_DETAIL)[0].record,
            (pf::Table{{"uid", kHost}, {"gameId", 66}, {"roundId", 3}}));
  EXPECT_FALSE(rooms->getIsPause());
  // The record reaches the manager with a second answer, later than the entry itself.
  ASSERT_TRUE(stepUntil([&] { return rooms->getGameRecordDetail().is_object(); }));
}

TEST_F(PrivateRoomEntryTest, PlayersEnteringAndLeavingReachTheRoomByPush) {
  ASSERT_EQ(service->enter(kHost, kHost), 200);
  enterRoom(kHost);
  // No position was asked for; the host holds 1, so the server gives the player 2.
  EXPECT_EQ(service->positionOf(kHost, kOwn), 2);
  EXPECT_EQ(rooms->getDeskPlayerData(kOwn)->getPosition(), 2);

  // Starts listening after the player's own entry, so the names compared at the end belong to
  // kFriend2 alone.
  testsupport::BusRecorder bus({"onPublishPrivateEnterRoom", "onPublishPrivateExitRoom"});
  ASSERT_EQ(service->enter(kFriend2, kHost, 3), 200);
  ASSERT_TRUE(stepUntil([&] { return rooms->getDeskPlayerData(kFriend2) != nullptr; }));
  EXPECT_TRUE(rooms->getDeskPlayerData(kFriend2)->getOnline());
  EXPECT_EQ(rooms->getRoomStatus(), PrivateRoomStatus::kWait);
  EXPECT_EQ(rooms->getSortPlayersData()->size(), 3u);

  ASSERT_EQ(service->leave(kFriend2), 200);
  ASSERT_TRUE(stepUntil([&] { return rooms->getDeskPlayerData(kFriend2) == nullptr; }));
  // He is in neither list by now; the manager keeps his record apart, so that handlers of the exit
  // event can still read who left.
  ASSERT_NE(rooms->getExitPlayerData(), nullptr);
  EXPECT_EQ(rooms->getExitPlayerData()->getUid(), kFriend2);
  EXPECT_EQ(bus.names(), (std::vector<std::string>{"onPublishPrivateEnterRoom", "onPublishPrivateExitRoom"}));
}

TEST_F(PrivateRoomEntryTest, LeavingAPausedRoomKeepsASeatedPlayersSeatButNotAnOnlookersPlace) {
  fullDeskWithOwnWatching();
  // The room is given by touid and the leaver by fromuid. With the kPause status a seated player
  // is only marked as away, so his record stays in the desk list.
  server->push(ON_PRIVATE_EXIT_ROOM,
               {{"fromuid", kFriend3}, {"touid", kHost}, {"roomstatus", static_cast<int>(PrivateRoomStatus::kPause)}});
  ASSERT_TRUE(stepUntil([&] { return rooms->getIsPause(); }));
  ASSERT_NE(rooms->getDeskPlayerData(kFriend3), nullptr);
  EXPECT_FALSE(rooms->getDeskPlayerData(kFriend3)->getAtroom());
  // The same record object, not a copy, because he has not been taken off the desk.
  EXPECT_EQ(rooms->getExitPlayerData(), rooms->getDeskPlayerData(kFriend3));
  // The number of absent players is brought up to date by the rotation, so it is run before the
  // count is read.
  rooms->changeDeskToSeat();
  EXPECT_EQ(rooms->getNoRoomCount(), 1);

  // Placed in the manager's list by hand at the onlooker position, ready to be removed by the exit
  // push below.
  rooms->addPlayerData(PrivatePlayerData::create(pf::Table{{"uid", 1000077}, {"position", 5}}));
  // The paused status pauses the room whoever leaves, an onlooker too.
  rooms->setIsPause(false);
  server->push(ON_PRIVATE_EXIT_ROOM,
               {{"fromuid", 1000077}, {"touid", kHost}, {"roomstatus", static_cast<int>(PrivateRoomStatus::kRoundOverPause)}});
  ASSERT_TRUE(stepUntil([&] { return rooms->getWatchPlayerData(1000077) == nullptr; }));
  EXPECT_EQ(rooms->getExitPlayerData()->getUid(), 1000077);
  EXPECT_TRUE(rooms->getIsPause());
}

// A push about the player's own entry carries a record and a status, but neither is applied: the
// room stays empty and the status unset. Only touid is taken over, as the host.
TEST_F(PrivateRoomEntryTest, TheOwnEntryPushSetsOnlyTheHost) {
  // Cleared first, so the wait below can end only through the push.
  rooms->setHostId(0);
  server->push(ON_PRIVATE_ENTER_ROOM, {{"fromuid", kOwn},
                                       {"touid", kHost},
                                       {"player", {{"uid", kOwn}, {"position", 2}}},
                                       {"roomstatus", static_cast<int>(PrivateRoomStatus::kPlay)}});
  ASSERT_TRUE(stepUntil([&] { return rooms->getHostId() == kHost; }));
  EXPECT_EQ(rooms->getCountInRoom(), 0);
  EXPECT_EQ(rooms->getRoomStatus(), std::nullopt);
}

// Position 0 is no place, and 4 would take kFriend2 from one desk seat to another that kWatcher
// holds. Both leave the lists alone, but the event is still sent, which is what each pass waits
// for.
TEST_F(PrivateRoomEntryTest, PositionPushesWithNoPlaceOrFromDeskToDeskChangeNothing) {
  fullDeskWithOwnWatching();
  for (const auto& [touid, position] : {std::pair{kFriend2, 0}, std::pair{kFriend2, 4}}) {
    testsupport::BusRecorder bus({"onPublishPlayerPosition"});
    server->push(ON_PRIVATE_PLAYER_POSITION, {{"roomuid", kHost}, {"touid", touid}, {"position", position}});
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    EXPECT_EQ(rooms->getDeskPlayerData(kFriend2)->getPosition(), 2) << position;
    EXPECT_EQ(rooms->getDeskPlayerData(kWatcher)->getPosition(), 4) << position;
  }
}

TEST_F(PrivateRoomEntryTest, ARoomStateErrorReentersTheRoomOnlyInsideARoom) {
  testsupport::BusRecorder bus({EVENT_PRIVATE_ERROR});
  rooms->setHostId(0);
  rooms->handleError(NetCode::PRIVATE::ROOM_STATUS_ERROR);
  // Gives a wrongly sent request time to reach the server; without it the zero count would prove
  // nothing.
  settleTraffic();
  EXPECT_EQ(sent(REQUEST_PRIVATE_ENTER_ROOM), 0u);
  EXPECT_TRUE(bus.events.empty());

  fullDeskWithOwnWatching();
  // Confirming settings nobody has sent is refused with the room's state.
  std::optional<PrivateRoomStatus> statusAtError;
  // Reads the status while the error event is being delivered, since by the time the test looks
  // again it could have moved on. The re-entering status must already be set at that moment.
  regMsg(this, [&](const std::string&, const BusPayload&) { statusAtError = rooms->getRoomStatus(); }, EVENT_PRIVATE_ERROR);
  // Holds back the answer to the re-entry, so the emptied room can still be observed at the end of
  // the test.
  server->setMode(REQUEST_PRIVATE_ENTER_ROOM, Mode::Hold);
  testsupport::BusRecorder answer({EVENT_PRIVATE_ERROR, "responseDealtSettingInfo"});
  ASSERT_TRUE(rooms->requestDealSettingInfo(true).ok);
  ASSERT_TRUE(stepUntil([&] { return answer.events.size() == 2; }));
  // The handler writes to a local of this test, so it must not stay registered once that local is
  // gone.
  unregAllMsg(this);
  EXPECT_EQ(answer.names(), (std::vector<std::string>{EVENT_PRIVATE_ERROR, "responseDealtSettingInfo"}));
  EXPECT_EQ(answer.events[0].second["code"], NetCode::PRIVATE::ROOM_STATUS_ERROR);
  EXPECT_EQ(statusAtError, PrivateRoomStatus::kReentering);
  EXPECT_TRUE(rooms->getRestroe());
  // Two in total: the first entry made by fullDeskWithOwnWatching() and the re-entry after the
  // error.
  ASSERT_TRUE(waitFor(REQUEST_PRIVATE_ENTER_ROOM, 2));
  const pf::Table again = server->receivedNamed(REQUEST_PRIVATE_ENTER_ROOM).back().record;
  EXPECT_EQ(again["touid"], kHost);
  // The re-entry asks for no particular place, but still names the host, although the lists have
  // been emptied.
  EXPECT_EQ(again["position"], 0);
  EXPECT_EQ(rooms->getCountInRoom(), 0);  // emptied until the answer comes
}

TEST_F(PrivateRoomEntryTest, LeavingTheRoomEmptiesItAndForgetsTheHost) {
  fullDeskWithOwnWatching();
  // Gives the reject data something to lose, so the nullopt below shows that leaving cleared it.
  rooms->addUidToRejectList(kOwn, kFriend2);
  testsupport::BusRecorder bus({"onResponseExitRoom"});
  ASSERT_TRUE(rooms->requestExitRoom().ok);
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_EQ(rooms->getHostId(), 0);
  EXPECT_EQ(rooms->getCountInRoom(), 0);
  EXPECT_EQ(rooms->getGameRoomData(), nullptr);
  EXPECT_EQ(rooms->getRejectlistByUid(kOwn), std::nullopt);
  EXPECT_EQ(service->positionOf(kHost, kOwn), std::nullopt);
}

TEST_F(PrivateRoomEntryTest, TheServerRefusesHostRequestsFromOthersAndActsForTheRealSender) {
  fullDeskWithOwnWatching();
  testsupport::BusRecorder bus({EVENT_RESPONSE_MAKE_SILENCE, "responseSetPlayerPosition"});
  // The ok only says that the request went out; the refusal comes later as the code of the
  // response event.
  ASSERT_TRUE(rooms->requestMakeSilence(kFriend2, true).ok);
  ASSERT_TRUE(rooms->requestSetPlayerPosition(kFriend2, 5).ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
  EXPECT_EQ(bus.events[0].second["code"], Service::kNotHost);
  EXPECT_EQ(bus.events[1].second["code"], Service::kNotHost);
  // A failed move names what was asked.
  EXPECT_EQ(bus.events[1].second["requestData"], (pf::Table{{"roomuid", kHost}, {"touid", kFriend2}, {"position", 5}}));
  // Asked of the service itself, to show that the refused requests also changed nothing on the
  // server's side.
  EXPECT_FALSE(service->isSilenced(kHost, kFriend2));
  EXPECT_EQ(service->positionOf(kHost, kFriend2), 2);

  // A request naming another sender still leaves the room for the player who sent it.
  bool answered = false;
  // Built by hand and sent straight through the socket client, because the manager's
  // requestExitRoom() takes no sender.
  auto forged = std::make_shared<RequestPrivateExitRoom>(pf::Table{{"fromuid", kFriend2}, {"touid", kHost}},
                                                         [&](RequestBase&) { answered = true; });
  ASSERT_TRUE(gSocketClient().sendGameServer(forged).ok);
  ASSERT_TRUE(stepUntil([&] { return answered; }));
  EXPECT_EQ(service->positionOf(kHost, kOwn), std::nullopt);
  EXPECT_EQ(service->positionOf(kHost, kFriend2), 2);
}

TEST_F(PrivateRoomEntryTest, TheAnswerToAnInvitationGoesToTheHostWhoInvited) {
  testsupport::BusRecorder bus({"onPublishPrivateInviteRoom"});
  server->push(ON_PRIVATE_INVITE_ENTER_ROOM, {{"fromuid", kHost}, {"fromname", "房主"}, {"position", 3}});
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_EQ(rooms->getInviteHostId(), kHost);
  EXPECT_EQ(rooms->getInvitePosition(), 3);
  // Nothing in this call names kHost, yet the request must carry him as touid; he comes from the
  // invitation remembered above.
  ASSERT_TRUE(rooms->requestDealInviteEnterRoom(true, 0).ok);
  ASSERT_TRUE(waitFor(REQUEST_PRIVATE_DEAL_INVITE_ENTER_ROOM, 1));
  EXPECT_EQ(server->receivedNamed(REQUEST_PRIVATE_DEAL_INVITE_ENTER_ROOM)[0].record,
            (pf::Table{{"fromuid", kOwn}, {"touid", kHost}, {"confirm", true}}));
  // Accepting is followed by entering at the offered place.
  ASSERT_EQ(service->enter(kHost, kHost), 200);
  // Without a position the player would be given 2, as in the test of entering and leaving, so
  // ending up at 3 shows that the offered place was used.
  enterRoom(kHost, *rooms->getInvitePosition());
  EXPECT_EQ(service->positionOf(kHost, kOwn), 3);
}

TEST_F(PrivateRoomEntryTest, TheHostMovesAndMutesPlayersForTheWholeRoom) {
  // Both others enter kOwn's room before he does, at 2 and as an onlooker at 5; the host still
  // gets position 1 when he arrives.
  ASSERT_EQ(service->enter(kFriend2, kOwn, 2), 200);
  ASSERT_EQ(service->enter(kWatcher, kOwn, 5), 200);
  enterRoom(kOwn);
  EXPECT_TRUE(rooms->isHost());
  EXPECT_EQ(rooms->getDeskPlayerData(kOwn)->getPosition(), 1);
  ASSERT_TRUE(rooms->requestSetPlayerPosition(kWatcher, 3).ok);
  // Turns true only when kWatcher has moved from the onlookers to the desk list, so the record can
  // be read without a null check afterwards.
  ASSERT_TRUE(stepUntil([&] { return rooms->getDeskPlayerData(kWatcher) != nullptr; }));
  EXPECT_EQ(rooms->getDeskPlayerData(kWatcher)->getPosition(), 3);
  ASSERT_TRUE(rooms->requestMakeSilence(kFriend2, true).ok);
  ASSERT_TRUE(stepUntil([&] { return rooms->getDeskPlayerData(kFriend2)->getSilence(); }));
  EXPECT_TRUE(service->isSilenced(kOwn, kFriend2));
}

}  // namespace
}  // namespace mj::test
