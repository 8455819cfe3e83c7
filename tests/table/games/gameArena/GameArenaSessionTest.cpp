// The arena table session: the seat layout a match gives, its counters, the table settlements,
// restoring the own or a watched table, errors, seat chat and presence, over the socket against the
// loopback arena match script.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/arena/ArenaTeamData.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/utils/VKTime.h"
#include "table/games/gameArena/ArenaSessionFixture.h"
#include "table/seat/SeatPlayerData.h"

namespace mj::test {
namespace {

constexpr int kRobotBase = 9000001;  // the script's first scripted player

// SetUp leaves the session with no layout and no round model. match() fills the layout, and
// restoreOwnTable() then adds the round model at the seat manager; tests that read seats need
// both, in that order.
class ArenaSession : public ArenaSessionFixture {
 protected:
  // The uid the script gives the scripted player at listed team `team` (0-3), table `table` (1-3),
  // when the own team is listed at `ownIndex`.
  static int scripted(int team, int table, int ownIndex) {
    // The script numbers its players without the own team, so teams listed after it move up by
    // one. With the own team at 2, team 3 at table 1 gives 9000001 + 2 * 3 + 0 = 9000007. Never
    // ask for the own team itself: the result would be the uid of a player in the next team.
    const int before = team > ownIndex ? team - 1 : team;
    return kRobotBase + before * 3 + (table - 1);
  }
  // Needs a round model, since the seat data is dereferenced without a test. The uids come in the
  // order in which the table is drawn, the front one being the viewer's seat.
  std::vector<int> seatUids() const {
    std::vector<int> uids;
    for (const auto& player : gMgr().getSeatManager()->getSeatData()->getPlayerDataArr()) uids.push_back(player->getUid());
    return uids;
  }
};

TEST_F(ArenaSession, TheOwnTeamTakesColumnOneAndTheOwnTableRowOne) {
  struct Case {
    const char* what;
    int ownIndex;              // where the server lists the own team
    int position;              // the player's place in his team
    std::vector<int> tables;   // the table of each layout row
  };
  // The team index decides which columns are exchanged, the position which table comes first. As
  // second in his team the player sits at table 2, so the rows show tables 2, 1, 3: his own moves
  // to the top and the others keep their order.
  const std::vector<Case> cases = {
      {"listed first, first in the team", 0, 0, {1, 2, 3}},
      {"listed third: columns 1 and 3 exchanged", 2, 0, {1, 2, 3}},
      {"second in his team", 0, 1, {2, 1, 3}},
      {"listed last, third in his team", 3, 2, {3, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one session, so the layout of the case before has to go first.
    session->clear();
    match(c.ownIndex, c.position);
    const auto team = ownTeam(c.position);
    ASSERT_EQ(session->getGroupSeatPlayerInfoArr().size(), 3u);
    for (std::size_t row = 0; row < 3; ++row) {
      const int table = c.tables[row];
      // Column 1 the own team; the first-listed team in the own team's former column; the others stay.
      std::vector<int> expected(4);
      for (int listed = 0; listed < 4; ++listed) {
        const int uid = listed == c.ownIndex ? team[table - 1].uid : scripted(listed, table, c.ownIndex);
        // With the own team listed at 2, it goes to column 0, team 0 goes to column 2, and teams 1
        // and 3 stay. It is an exchange of two columns, not a shift. For an own index of 0 nothing
        // moves.
        const int column = listed == c.ownIndex ? 0 : listed == 0 ? c.ownIndex : listed;
        expected[column] = uid;
      }
      EXPECT_EQ(rowUids(row), expected) << "row " << row + 1;
      // The seat id holds the number of the table, not the column, so all four members of a row
      // share it.
      for (const auto& member : session->getGroupSeatPlayerInfoArr()[row]) EXPECT_EQ(member->getSeatId(), table);
    }
    // The group id follows the server's list, counted from 1, and is not changed by the column
    // exchange.
    EXPECT_EQ(session->getMyGroupId(), c.ownIndex + 1);
    // The script's game ids are ten times the arena id plus the table: arena 1, table 2 gives 12.
    EXPECT_EQ(session->getMyGameId(), 10 + c.tables[0]);
    EXPECT_EQ(session->getMySeatSettleNum(), 0);
    ASSERT_EQ(session->getMyGroupPlayerDataArr().size(), 3u);
    EXPECT_EQ(session->getMyGroupPlayerDataArr()[0]->getUid(), kOwn) << "the player first";
  }
}

TEST_F(ArenaSession, EverySeatIsLabelledAsTheOwnTeamSeesIt) {
  // Listed second and second in his team, so both the column exchange and the row order are at
  // work when the labels are given.
  match(1, 1);
  const auto& layout = session->getGroupSeatPlayerInfoArr();
  const std::vector<std::string> own = {"我", "下家", "对家", "上家"};
  const std::vector<std::string> other = {"本家", "下家", "对家", "上家"};
  for (std::size_t row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      const auto& member = layout[row][column];
      // The own team's column reads "我" in the first row, where the player himself sits, and "本家"
      // in the rows of his team-mates. The other columns are labelled alike in all three rows.
      const std::string& label = (row == 0 ? own : other)[column];
      EXPECT_EQ(member->getFromName(), label) << row << "," << column;
      EXPECT_EQ(session->getFromNameArr().at(member->getUid()), label);
    }
  }
  // A later layout of the same arena keeps the labels it gave.
  session->setGroupSeatPlayerInfoArr(session->getGroupIds());
  EXPECT_EQ(session->getFromNameArr().at(kOwn), "我");
}

TEST_F(ArenaSession, AMatchCountsTheArenaInItsRoomAndInTheDay) {
  // A record of another room is there beforehand, so the test can tell adding a room from
  // overwriting the whole dictionary.
  VKData()[kArenaRoomEnterInfoDict] = {{"5031", {{"roomId", 5031}, {"count", 46}}}};
  match();
  // Room 5021 had no entry yet; the first match creates it with a count of 1.
  EXPECT_EQ(VKData()[kArenaRoomEnterInfoDict]["5021"], (pf::Table{{"roomId", 5021}, {"count", 1}}));
  EXPECT_EQ(VKData()["aDayArenaNum"], 1);
  session->clear();
  // A second arena id stands for a new arena in the same room, so the room's count and the day's
  // count both go from 1 to 2.
  match(0, 0, 2);
  EXPECT_EQ(VKData()[kArenaRoomEnterInfoDict]["5021"]["count"], 2);
  EXPECT_EQ(VKData()[kArenaRoomEnterInfoDict]["5031"]["count"], 46) << "another room's count stays";
  EXPECT_EQ(VKData()["aDayArenaNum"], 2);
  // The start statistics read the counter before it grew.
  const auto starts = statistics(kLEArenaSeatStart);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_TRUE(starts[0].ends_with(";0;0")) << starts[0];
  EXPECT_TRUE(starts[1].ends_with(";1;0")) << starts[1];
  // The game id 21 is arena 2, table 1. The group id is 1 because the own team is listed first.
  EXPECT_EQ(session->getArenaGameInfo(), (pf::Table{{"arenaId", 2}, {"roomId", kRoomId}, {"roomBase", 1000},
                                                    {"groupId", 1}, {"gameId", 21}, {"matchGold", 1000}}));
}

TEST_F(ArenaSession, AMatchPutsTheTeamInItsArenaAndReportsHowLongItWaited) {
  auto arena = gMgr().getArenaManager();
  arena->setSelectedRoomId(kRoomId);
  // The match time lies 30 seconds back, which is the waiting time expected at the end of the
  // result label.
  arena->setArenaTeamData(ArenaTeamData::create(
      {{"teamId", "t1"}, {"status", kMatching}, {"matchTime", VKTime::GetCurrentTime() - 30}}));
  match();
  EXPECT_EQ(arena->getTeamStatus(), kArenaing);
  // The match time is reset once the team plays, so the finished wait cannot be counted again.
  EXPECT_EQ(arena->getArenaTeamData()->getMatchTime(), 0);
  const auto results = statistics(kLEArenaMatchResult);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results[0].find("5021;0;匹配成功;30"), std::string::npos) << results[0];
  // Per team the humans, gold and points of its members; per table the gold of its four columns.
  const auto seats = statistics(kLEArenaSeatInfo);
  ASSERT_EQ(seats.size(), 1u);
  // The own team's sums: gold 50000 + 40000 + 30000 = 120000, points 1200 + 1500 + 1100 = 3800.
  // Two humans are counted, because kMateB carries the flag that the other two lack.
  EXPECT_NE(seats[0].find(";1,2,120000,3800;"), std::string::npos) << seats[0];
}

TEST_F(ArenaSession, WhileTheTeamPlaysTheSeatDriverAsksTheArenaForTheTable) {
  match();
  // This status is what sends the seat driver's restore to the arena; the match alone was made
  // without a team model here.
  gMgr().getArenaManager()->setArenaTeamData(ArenaTeamData::create({{"teamId", "t1"}, {"status", kArenaing}}));
  struct Case {
    const char* what;
    std::optional<int> watched;
    int asked;
  };
  const std::vector<Case> cases = {{"own table", std::nullopt, kOwn}, {"watching a team-mate", kMateA, kMateA}};
  for (const Case& c : cases) {
    // An empty value ends the watching, so the first case asks for the player's own table.
    session->setBeOnlookUid(c.watched);
    // Events pile up in the queue, and the check below expects exactly one restore for the case.
    st->clearAllEvent();
    testsupport::BusRecorder bus({"responseArenaSeatRestore", EVENT_RESPONSE_RESTORE});
    // The own uid is passed in both cases. While a team-mate is watched, the watched uid takes its
    // place in the request.
    EXPECT_TRUE(gMgr().getSeatManager()->requestRestore(kOwn).ok) << c.what;
    // The restore is announced twice, as the arena's answer and as the general restore response,
    // so listeners of the ordinary restore are served as well.
    ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; })) << c.what;
    EXPECT_EQ(server->receivedNamed(ARENA_SEAT_RESTORE).back().record["uid"], c.asked) << c.what;
    EXPECT_EQ(seatUids().front(), c.asked) << c.what << ": the table is drawn from the asked seat";
    // The restore is counted as an arena one, with the socket's heartbeat state last.
    const auto restores = statistics(kLESeatRestore);
    ASSERT_EQ(restores.size(), 1u) << c.what;
    EXPECT_NE(restores[0].find(";竞技场;;"), std::string::npos) << c.what << ": " << restores[0];
  }
  EXPECT_EQ(sent(REQUEST_SEAT_RESTORE), 0u);
}

TEST_F(ArenaSession, AnArenaTableWhoseTeamNoLongerPlaysHasNothingToRestore) {
  struct Case {
    const char* what;
    bool team;
    bool atArenaTable;
    bool arenaRefuses;
  };
  // The refusal takes both conditions: a team that exists but is not playing, and the arena table
  // on screen. If either is missing, the ordinary restore is sent instead.
  const std::vector<Case> cases = {
      {"team back in its lobby, at the arena table", true, true, true},
      {"team back in its lobby, elsewhere", true, false, false},
      {"no team at all, at the arena table", false, true, false},
  };
  for (const Case& c : cases) {
    gMgr().getArenaManager()->setArenaTeamData(
        c.team ? ArenaTeamData::create({{"teamId", "t1"}, {"status", kArenaInit}}) : nullptr);
    screen->arenaTable = c.atArenaTable;
    // The count of sent requests grows over the cases, so each one is measured against its own
    // start.
    const std::size_t ordinary = sent(REQUEST_SEAT_RESTORE);
    testsupport::BusRecorder bus({"arenaSeatRestoreFail"});
    const SendResult result = gMgr().getSeatManager()->requestRestore(kOwn);
    settleTraffic();
    EXPECT_EQ(bus.events.size(), c.arenaRefuses ? 1u : 0u) << c.what;
    if (c.arenaRefuses) {
      EXPECT_FALSE(result.ok) << c.what;
      EXPECT_EQ(result.message, "没有竞技场牌局") << c.what;
    }
    // A refused restore must send nothing; the other two cases add exactly one ordinary request.
    EXPECT_EQ(sent(REQUEST_SEAT_RESTORE), ordinary + (c.arenaRefuses ? 0 : 1)) << c.what;
    EXPECT_EQ(sent(ARENA_SEAT_RESTORE), 0u) << c.what;
    // Let the ordinary restore's answer arrive before the next case asks again.
    ASSERT_TRUE(stepUntil([&] { return !gMgr().getSeatManager()->getIsRestoring(); })) << c.what;
  }
}

TEST_F(ArenaSession, ARoomTooDearIsEnteredOnlyWithoutTheGoldCheck) {
  const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(kRoomId);
  ASSERT_NE(room, nullptr);
  // 100 gold is below the room's minimum, so both entries report -1, and whether a record appears
  // depends on the check alone.
  gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", kOwn}, {"gold", 100}}));
  EXPECT_EQ(session->enterRoomWithData(room, true), std::optional<int>(-1));
  EXPECT_EQ(session->getGameRoomData(), nullptr) << "the record stays as it was";
  EXPECT_EQ(session->enterRoomWithData(room, false), std::optional<int>(-1));
  ASSERT_NE(session->getGameRoomData(), nullptr);
  EXPECT_EQ(session->getRoomData()->getRoomId(), kRoomId);
  EXPECT_FALSE(session->getIsWaitReady()) << "no players come with the room";
  // The entry also reaches the seat manager, whose room data must name the same room as the
  // session.
  EXPECT_EQ(gMgr().getSeatManager()->getRoomData()["room"], kRoomId);
}

TEST_F(ArenaSession, AUidMissingFromThePlayersLeavesItsCellEmpty) {
  script->setArenaAround({1, kRoomId, 1000, 1000}, ownTeam(), 0);
  // The record is taken from the script, altered and pushed by hand; the script's own push would
  // send it unaltered.
  pf::Table record = script->matchRecord();
  // Second listed team, third uid: with the own team listed first no columns are exchanged, so the
  // gap appears in row 2, column 1.
  record["groups"][1]["uids"][2] = 4242;  // listed, but not among the players
  testsupport::BusRecorder bus({"onPublishArenaMatchGroupSucceed"});
  server->push(ON_ARENA_MATCH_GROUP_SUCCEED, record);
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_EQ(rowUids(2), (std::vector<int>{kMateB, 0, scripted(2, 3, 0), scripted(3, 3, 0)}));
  EXPECT_EQ(rowUids(0)[1], scripted(1, 1, 0)) << "the rest of the layout is built";
  // The uid stands in the group's list but has no player behind it, so the lookup must give null
  // and callers have to expect that.
  EXPECT_EQ(session->getGroupPlayerInfoByUid(4242), nullptr);
}

TEST_F(ArenaSession, APushWithoutDataOnlyAnnouncesItself) {
  testsupport::BusRecorder bus({"onPublishArenaMatchGroupSucceed", "onPublishArenaSettle", "onPublishArenaSeatSettle"});
  server->push(ON_ARENA_MATCH_GROUP_SUCCEED, pf::Table::object());
  server->push(ON_ARENA_SETTLE, pf::Table::object());
  server->push(ON_ARENA_SEAT_SETTLE, pf::Table::object());
  // The recorder keeps the order of arrival, so index 2 below is the table settlement, which was
  // pushed last.
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 3; }));
  EXPECT_TRUE(session->getGroupSeatPlayerInfoArr().empty());
  EXPECT_EQ(bus.events[2].second["isNeedEndSettle"], false);
  // The key must not even exist: a push without data may not count an arena, not even with a zero.
  EXPECT_FALSE(VKData().contains("aDayArenaNum"));
  EXPECT_EQ(sent(ARENA_SITUATION), 0u);
}

TEST_F(ArenaSession, TheOwnTablesSettlementBeforeItsRoundModelIsNotEnded) {
  match();
  testsupport::BusRecorder bus({"onPublishArenaSeatSettle"});
  // match() gives the layout but no round model, so there is no round to end when the settlement
  // of the own table arrives.
  script->settleTable(1, {{kOwn, 900}});
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_EQ(bus.events[0].second["isNeedEndSettle"], false);
  // The standings do not depend on the model, so they are requested even when the settlement is
  // not to be ended here.
  EXPECT_TRUE(stepUntil([&] { return sent(ARENA_SITUATION) == 1; })) << "the standings are asked for";
}

TEST_F(ArenaSession, TheRestoredOwnTablePlaysToItsEndAndSettles) {
  match();
  restoreOwnTable();
  const auto& round = gMgr().getSeatManager()->getSeatData();
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->getModeType(), kGameArenaMode);
  // The order is the player followed by the first members of teams 1 to 3, the same as the first
  // row of the layout.
  EXPECT_EQ(seatUids(), (std::vector<int>{kOwn, scripted(1, 1, 0), scripted(2, 1, 0), scripted(3, 1, 0)}));
  EXPECT_TRUE(stepUntil([&] { return sent(ARENA_SITUATION) == 1; })) << "a restored table asks for the standings";

  testsupport::BusRecorder bus({"onPublishArenaSeatSettle", EVENT_SEAT_END});
  script->playTable(1);  // the first seat wins by its own draw; the table settles
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }, 0.05f));
  // The settlement and the end of the seat round may arrive in either order, so the event is found
  // by name and not by index.
  const auto settled = std::find_if(bus.events.begin(), bus.events.end(), [](const auto& e) { return e.first == "onPublishArenaSeatSettle"; });
  EXPECT_EQ(settled->second["isNeedEndSettle"], true);
  EXPECT_TRUE(gMgr().getSeatManager()->getRoundEnd()->getIsNeedShowSettleLayer());
  // The 50000 the player brought plus the 900 won at this table.
  EXPECT_EQ(round->getGoldWithUid(kOwn), 50900);
}

TEST_F(ArenaSession, ASecondRestoreWhileOneIsOutSendsNothing) {
  match();
  // Held requests are recorded but not answered, which keeps the first restore outstanding for as
  // long as the test needs.
  server->setMode(ARENA_SEAT_RESTORE, testsupport::LoopbackGameServer::Mode::Hold);
  ASSERT_TRUE(session->requestArenaSeatRestore().ok);
  // The second request is for another uid and is dropped all the same: it reports ok with a
  // message, so ok does not mean that something was sent.
  const SendResult again = session->requestArenaSeatRestore(kMateA);
  EXPECT_TRUE(again.ok);
  EXPECT_EQ(again.message, "正在恢复牌局");
  settleTraffic();
  ASSERT_EQ(sent(ARENA_SEAT_RESTORE), 1u);
  EXPECT_EQ(server->receivedNamed(ARENA_SEAT_RESTORE)[0].record["uid"], kOwn) << "the own uid by default";
  // The answer ends the outstanding restore.
  server->answer(server->receivedNamed(ARENA_SEAT_RESTORE)[0], {{"code", 200}});
  // An answer without any seat still ends the restoring state; otherwise no later restore could go
  // out.
  ASSERT_TRUE(stepUntil([&] { return !session->getIsRestoring(); }));
  EXPECT_TRUE(session->requestArenaSeatRestore().ok);
  settleTraffic();
  EXPECT_EQ(sent(ARENA_SEAT_RESTORE), 2u);
}

TEST_F(ArenaSession, AWatchedTableComesWithTheWatchedPlayerFirst) {
  struct Case {
    const char* what;
    int watchedSeat;  // index in the table's seats, -1 for a uid not at the table
    std::vector<int> order;
  };
  // The seats are rotated, not swapped: with the third player watched, 0 1 2 3 becomes 2 3 0 1,
  // which keeps the order of play around the table.
  const std::vector<Case> cases = {
      {"watched player first: nothing moves", 0, {0, 1, 2, 3}},
      {"watched player third", 2, {2, 3, 0, 1}},
      {"watched player absent: nothing moves", -1, {0, 1, 2, 3}},
  };
  match();
  // Table 2: kMateA, then the other teams' second members.
  const std::vector<int> seats = {kMateA, scripted(1, 2, 0), scripted(2, 2, 0), scripted(3, 2, 0)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int watched = c.watchedSeat < 0 ? 4242 : seats[c.watchedSeat];
    // The request below names kMateA in all cases, so the turning follows the watched uid set here
    // and not the uid asked for.
    session->setBeOnlookUid(watched);
    testsupport::BusRecorder bus({"responseArenaSeatRestore"});
    ASSERT_TRUE(session->requestArenaSeatRestore(kMateA).ok);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    std::vector<int> expected;
    for (int index : c.order) expected.push_back(seats[index]);
    EXPECT_EQ(seatUids(), expected);
    const auto& hands = gMgr().getSeatManager()->getSeatData()->getPlayerCardsDataArr();
    // Seats and hands are separate arrays matched by index; turning one without the other would
    // show a player somebody else's tiles.
    for (std::size_t i = 0; i < hands.size(); ++i) EXPECT_EQ(hands[i]->getUid(), expected[i]) << "hands turn with the players";
  }
}

TEST_F(ArenaSession, AFailedRestoreIsHandledAsASeatError) {
  match();
  restoreOwnTable();
  ASSERT_NE(gMgr().getSeatManager()->getSeatData(), nullptr);
  // Created after the first restore, so its successful answer is not among the two events counted
  // below.
  testsupport::BusRecorder bus({EVENT_SEAT_ERROR, "responseArenaSeatRestore"});
  server->setAnswer(ARENA_SEAT_RESTORE, {{"code", NetCode::SEAT::NOT_ENTER}});
  ASSERT_TRUE(session->requestArenaSeatRestore().ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
  // The error has to come before the response: a listener of the response then finds the error
  // code set and the round already gone.
  EXPECT_EQ(bus.names(), (std::vector<std::string>{EVENT_SEAT_ERROR, "responseArenaSeatRestore"}));
  // The answer carried no data, and the error event passes on an empty object in its place, so
  // listeners can index it.
  EXPECT_EQ(bus.events[0].second, (pf::Table{{"code", NetCode::SEAT::NOT_ENTER}, {"data", pf::Table::object()}}));
  EXPECT_EQ(session->getLastErrorCode(), NetCode::SEAT::NOT_ENTER);
  EXPECT_EQ(gMgr().getSeatManager()->getSeatData(), nullptr) << "not at the table: the round is dropped";
}

TEST_F(ArenaSession, ARestoreAnswerWithoutARoomClearsTheRoundAndAsksNoStandings) {
  match();
  restoreOwnTable();
  const std::size_t asked = sent(ARENA_SITUATION);
  // The seat has a game id but no room, which is not enough to build a round, although the code is
  // 200.
  server->setAnswer(ARENA_SEAT_RESTORE, {{"code", 200}, {"seat", {{"gameId", 11}}}});
  // The helper requires code 200, so the round disappears here after an answer that counts as a
  // success, with no seat error involved.
  restoreOwnTable();
  settleTraffic();
  EXPECT_EQ(gMgr().getSeatManager()->getSeatData(), nullptr);
  EXPECT_EQ(sent(ARENA_SITUATION), asked);
}

TEST_F(ArenaSession, PeerChatIsAChatRecordOnlyWhenItDecodes) {
  struct Case {
    const char* what;
    std::string content;
    bool record;
  };
  // The last content is valid JSON but its type is a string where a phrase has a number, so
  // parsing alone does not make a chat record.
  const std::vector<Case> cases = {
      {"a phrase", R"({"type":0,"tagId":3,"content":"快点吧"})", true},
      {"not JSON", "{type:", false},
      {"JSON of another shape", R"({"type":"face"})", false},
  };
  for (const Case& c : cases) {
    testsupport::BusRecorder bus({"onPublishArenaSeatChat"});
    server->push(ON_ARENA_SEAT_CHAT, {{"uid", kMateA}, {"content", c.content}});
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); })) << c.what;
    EXPECT_EQ(bus.events[0].second["uid"], kMateA) << c.what;
    // The push is announced with its uid in any case; a listener has to test whether chatData is
    // an object before reading it.
    EXPECT_EQ(bus.events[0].second["chatData"].is_object(), c.record) << c.what;
  }
}

TEST_F(ArenaSession, ChatIsEchoedHereWhenNobodyAtTheTableHearsIt) {
  const pf::Table phrase = {{"type", 0}, {"tagId", 2}, {"content", "你好"}};
  {
    // No round model: shown here as if pushed, nothing sent.
    testsupport::BusRecorder bus({"onPublishArenaSeatChat"});
    // The result is true although nothing was sent: it tells that the chat was taken, not that it
    // went to the server.
    EXPECT_EQ(session->requestChat(kOwn, phrase), std::optional<bool>(true));
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
    EXPECT_EQ(bus.events[0].second["chatData"]["content"], "你好");
    EXPECT_EQ(sent(ARENA_SEAT_CHAT), 0u);
  }
  match();
  restoreOwnTable();
  {
    // Four people at the table: the server carries the chat and pushes it back.
    testsupport::BusRecorder bus({"onPublishArenaSeatChat", "responseArenaSeatChat"});
    EXPECT_EQ(session->requestChat(kOwn, phrase), std::optional<bool>(true));
    // The sender sees his own line through the server's push, beside the answer to the request;
    // echoing it locally as well would show it twice.
    ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
    EXPECT_EQ(sent(ARENA_SEAT_CHAT), 1u);
    // The queue was not cleared since the local echo, so the single event also shows that the echo
    // is not counted as a message.
    EXPECT_EQ(statistics(kLEArenaTeamMessage).size(), 1u);
  }
  // A record that cannot be written as JSON is neither sent nor shown.
  testsupport::BusRecorder bus({"onPublishArenaSeatChat"});
  // The byte ff is not valid UTF-8, so the record cannot be serialised. The empty result sets this
  // apart from a chat that was taken.
  EXPECT_EQ(session->requestChat(kOwn, pf::Table{{"content", std::string("\xff")}}), std::nullopt);
  settleTraffic();
  EXPECT_TRUE(bus.events.empty());
  // Still the one request from the block before.
  EXPECT_EQ(sent(ARENA_SEAT_CHAT), 1u);
}

TEST_F(ArenaSession, ThePresencePushMarksTheSeatedPlayer) {
  match();
  restoreOwnTable();
  // Team 2, table 1 with the own team first: 9000001 + 1 * 3 + 0 = 9000004, a player at the
  // restored table. Both the match and the restore are needed for him to have a seat.
  const int other = scripted(2, 1, 0);
  testsupport::BusRecorder bus({"onPublishArenaOnline"});
  server->push(ON_ARENA_ONLINE, {{"uid", other}, {"online", false}});
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  // The push changes the player in the round model itself, so the screen can read the state later
  // without keeping the event.
  EXPECT_FALSE(gMgr().getSeatManager()->getSeatData()->getPlayerDataWithUid(other)->getOnline());
  EXPECT_EQ(bus.events[0].second["data"]["uid"], other);
}

}  // namespace
}  // namespace mj::test
