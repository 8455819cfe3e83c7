// The arena's standings over all three tables, the winning teams, watching a team-mate's table and
// the battlefield reports about the other tables, against the loopback arena match script.
#include <gtest/gtest.h>

#include "services/configs/VKEventKeyConfig.h"
#include "services/models/arena/ArenaTeamData.h"
#include "table/games/gameArena/ArenaSessionFixture.h"

namespace mj::test {
namespace {

// The rivals take consecutive uids from here: team 1 has 9000001 to 9000003, team 2 the next
// three, and team 3 ends at 9000009. Within a team the uid rises with the table number.
constexpr int kRobotBase = 9000001;

// Tests match first and then settle tables one by one. settle() waits until the table's settlement
// has been announced, so standings or reports read after it include that table. Teams count from 0
// with the own team first, while tables count from 1.
class ArenaSituation : public ArenaSessionFixture {
 protected:
  // The scripted player of listed team `team` (1-3, the own team listed first) at table `table`.
  static int rival(int team, int table) { return kRobotBase + (team - 1) * 3 + (table - 1); }
  // Table `table` settles so that the four teams (own first) win these amounts there.
  void settle(int table, const std::vector<long long>& byTeam, const std::map<int, long long>& goldAfter = {}) {
    // The own team has one member at each table, so the table number picks its player. settle(2,
    // {600, 300, -900, 0}) gives kMateA 600, 9000002 300, 9000005 -900 and 9000008 0. byTeam is
    // read at indexes 0 to 3, so it must hold four amounts.
    const std::vector<int> own = {kOwn, kMateA, kMateB};
    std::map<int, long long> deltas = {{own[table - 1], byTeam[0]}};
    for (int team = 1; team < 4; ++team) deltas[rival(team, table)] = byTeam[team];
    // The recorder has to listen before the script settles, or the announcement could pass unheard
    // and the wait below would run out.
    testsupport::BusRecorder bus({"onPublishArenaSeatSettle"});
    script->settleTable(table, deltas, goldAfter);
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  }
  std::vector<pf::Table> takeReports() {
    // Taking a report also removes it, which is what ends the loop; a later call therefore returns
    // just the reports made since.
    std::vector<pf::Table> reports;
    while (auto report = session->getBattlefieldReport()) reports.push_back(*report);
    return reports;
  }
};

TEST_F(ArenaSituation, TeamsTiedAtTheTopBothWinOnceAllTablesHaveSettled) {
  match();
  settle(1, {100, 100, -100, -100});
  settle(2, {100, 100, -100, -100});
  settle(3, {100, 100, 0, -200});
  const pf::Table standings = askStandings();
  // Each figure is a team's sum over the three tables: the first two teams get 100 + 100 + 100 =
  // 300, the others -100 - 100 + 0 = -200 and -100 - 100 - 200 = -400.
  EXPECT_EQ(standings["settleTotlaGoldArr"], (pf::Table{300, 300, -200, -400}));
  EXPECT_EQ(standings["isAllDone"], true);
  for (const pf::Table& row : standings["groupInfoArr"]) {
    // Two teams share the top sum of 300, so two flags are set; the flags follow the same team
    // order as the totals.
    EXPECT_EQ(row["groupWinStatusArr"], (pf::Table{true, true, false, false}));
    EXPECT_EQ(row["isDone"], true);
  }
  EXPECT_EQ(standings["groupInfoArr"][0]["isMyGroup"], true);
  EXPECT_EQ(standings["groupInfoArr"][1]["isMyGroup"], false);
  EXPECT_TRUE(session->isMyGroupWin());
  EXPECT_TRUE(session->getIsAllSeatSettleDone());
  EXPECT_EQ(VKData()["aDayArenaWinNum"], 1);
}

TEST_F(ArenaSituation, WhileATableRunsNoTeamWinsAndTheOwnResultStaysAsItWas) {
  match();
  // Two tables give the own team 1000 against -200, -400 and -400, a clear lead that still must
  // not count as a win while table 2 is open.
  settle(1, {500, -100, -200, -200});
  settle(3, {500, -100, -200, -200});
  for (bool before : {true, false}) {
    // Both starting values are tried because an answer that overwrote the flag with a fixed value
    // would pass with one of them.
    session->setIsMyGroupWin(before);
    const pf::Table standings = askStandings();
    EXPECT_EQ(standings["isAllDone"], false);
    EXPECT_EQ(standings["groupInfoArr"][0]["groupWinStatusArr"], (pf::Table{false, false, false, false}));
    EXPECT_EQ(standings["groupInfoArr"][0]["isMyGroupDone"], true);
    EXPECT_EQ(standings["groupInfoArr"][2]["isDone"], true) << "table 3";
    EXPECT_EQ(standings["groupInfoArr"][1]["isDone"], false) << "table 2";
    EXPECT_EQ(session->isMyGroupWin(), before);
  }
  EXPECT_FALSE(VKData().contains("aDayArenaWinNum"));
  // A member of the running table has an entry but no settlement yet.
  const pf::Table& entry = session->getSettlePlayerTabDict()[std::to_string(kMateA)];
  EXPECT_FALSE(entry.contains("settleInfo"));
  EXPECT_EQ(entry["player"]["uid"], kMateA);
}

TEST_F(ArenaSituation, RepeatedStandingsAndTheFinalSettlementCountTheWinAndThePointsOnce) {
  match();
  settle(1, {300, -100, -100, -100});
  settle(2, {300, -100, -100, -100});
  settle(3, {300, -100, -100, -100});
  askStandings();
  askStandings();
  testsupport::BusRecorder bus({"onPublishArenaSettle"});
  script->pushFinalSettle();
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_EQ(VKData()["aDayArenaWinNum"], 1) << "one arena, one win";
  // Points after the arena: those at matching plus the settlement's gain, whatever repeated it.
  const auto own = session->getGroupPlayerInfoByUid(kOwn);
  // The gain is added to the points held at matching, 1200 for the own player, so handling the
  // result again gives the same sum; adding to the current points would count the gain once per
  // message.
  EXPECT_EQ(own->getArenaPoint(), 1200 + testsupport::LoopbackArenaMatchScript::kWinPoints);
  EXPECT_EQ(session->getGroupPlayerInfoByUid(rival(1, 1))->getArenaPoint(),
            1000 + testsupport::LoopbackArenaMatchScript::kLosePoints);
  EXPECT_EQ(session->getMatchArenaPoint(kOwn), 1200);
  // The next arena's win counts again.
  session->clear();
  match(0, 0, 2);
  settle(1, {300, -100, -100, -100});
  settle(2, {300, -100, -100, -100});
  settle(3, {300, -100, -100, -100});
  askStandings();
  EXPECT_EQ(VKData()["aDayArenaWinNum"], 2);
}

TEST_F(ArenaSituation, TheFinalSettlementOnTheTableKeepsTheSessionAndListsTheRedEnvelopes) {
  // The screen's answer decides what the final settlement does to the session, so it is set before
  // anything is pushed.
  screen->table = true;
  match();
  // The sums are 900 for the own team and 300, -700 and -500 for the rivals, which leaves a single
  // winning team to share the envelopes.
  settle(1, {300, -100, -100, -100});
  settle(2, {300, 200, -300, -200});
  settle(3, {300, 200, -300, -200});
  testsupport::BusRecorder bus({"onPublishArenaSettle"});
  script->pushFinalSettle();
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_TRUE(bus.events[0].second.is_null()) << "announced without data";
  // The own team alone won: its three members share all twelve entries, in message order.
  EXPECT_EQ(session->getWinGroupRedEnvelopeInfo(),
            (pf::Table{{{"gameId", 11}, {"uid", kOwn}, {"redEnvelopeGold", 4000}},
                       {{"gameId", 12}, {"uid", kMateA}, {"redEnvelopeGold", 4000}},
                       {{"gameId", 13}, {"uid", kMateB}, {"redEnvelopeGold", 4000}}}));
  EXPECT_EQ(session->getSelfRedEnvelopeReward(), 4000);
  EXPECT_FALSE(session->getGroupSeatPlayerInfoArr().empty()) << "on the table screen the session stays";
  const auto labels = statistics(kLEArenaSettle);
  ASSERT_EQ(labels.size(), 1u);
  // The label is built from what the session holds at that moment, so this text appears while the
  // session stands; the next test looks for the same text after a clear.
  EXPECT_NE(labels[0].find("1;5021;1000;1"), std::string::npos) << labels[0];
}

TEST_F(ArenaSituation, TheFinalSettlementOffTheTableClearsTheSessionBeforeItsStatistics) {
  match();
  // A team and a watched uid are put in place so that their disappearance can be seen; without
  // them the checks for null and for no watched uid would prove nothing.
  gMgr().getArenaManager()->setArenaTeamData(ArenaTeamData::create({{"teamId", "t1"}, {"status", kArenaing}}));
  session->setBeOnlookUid(kMateA);
  for (int table = 1; table <= 3; ++table) settle(table, {300, -100, -100, -100});
  testsupport::BusRecorder bus({"onPublishArenaSettle"});
  script->pushFinalSettle();
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }));
  EXPECT_TRUE(session->getGroupSeatPlayerInfoArr().empty());
  EXPECT_EQ(session->getBeOnlookUid(), std::nullopt);
  EXPECT_EQ(gMgr().getArenaManager()->getArenaTeamData(), nullptr) << "the team is cleared too";
  EXPECT_FALSE(session->getArenaId().has_value());
  EXPECT_EQ(session->getWinGroupRedEnvelopeInfo().size(), 3u) << "the red-envelope list is kept";
  const auto labels = statistics(kLEArenaSettle);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].find("1;5021;1000;1"), std::string::npos) << "sent after the clear: " << labels[0];
}

TEST_F(ArenaSituation, ATableSettlementReportsEveryWinnerAgainstEveryLoserAndABrokeLoserTwice) {
  match();
  testsupport::BusRecorder bus({"new_battlefield_report"});
  // Table 2: the mate and one rival win, one rival goes broke, one ends even.
  settle(2, {600, 300, -900, 0}, {{rival(2, 2), 0}});
  // One announcement covers the whole settlement, however many reports it queued, so a listener
  // has to drain the queue rather than take one report per event.
  EXPECT_EQ(bus.events.size(), 1u);
  const auto reports = takeReports();
  // Two winners and one loser make two pairs, and the loser's remaining gold of 0 doubles each
  // into a plain and a clear report. The player whose change is 0 counts as neither winner nor
  // loser.
  ASSERT_EQ(reports.size(), 4u);
  const int broke = rival(2, 2);
  const std::vector<std::tuple<int, int, bool, bool>> expected = {
      {kMateA, 600, false, true}, {kMateA, 600, true, true}, {rival(1, 2), 300, false, false}, {rival(1, 2), 300, true, false}};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& [winner, gold, clear, mate] = expected[i];
    EXPECT_EQ(reports[i]["winerUid"], winner) << i;
    EXPECT_EQ(reports[i]["loserUid"], broke) << i;
    EXPECT_EQ(reports[i]["winGold"], gold) << i;
    EXPECT_EQ(reports[i].value("isClear", false), clear) << i;
    EXPECT_EQ(reports[i]["isGroupPlayerWin"], mate) << i;
    EXPECT_EQ(reports[i]["winerText"], mate ? "队友" : "对手") << i;
    EXPECT_EQ(reports[i]["loserText"], "对手") << i;
  }
}

TEST_F(ArenaSituation, ARunningSettlementReportsOnlyABrokeLoser) {
  match();
  restoreOwnTable();
  struct Case {
    const char* what;
    long long loserGold;
    std::size_t reports;
  };
  const std::vector<Case> cases = {{"the loser keeps gold", 500, 0}, {"the loser goes broke", 0, 1}};
  for (const Case& c : cases) {
    testsupport::BusRecorder bus({"onPublishSeatRealTimeSettle", "new_battlefield_report", "onPublishArenaOnline"});
    script->realTimeSettle(3, {{rival(1, 3), {400, 9000}}, {rival(3, 3), {-400, c.loserGold}}});
    // A later push marks when the settlement has been handled.
    server->push(ON_ARENA_ONLINE, {{"uid", kMateB}, {"online", true}});
    // The wait ends when the online push is the last event, which relies on pushes being handled
    // in the order sent. Without that mark, finding no report could just mean that the settlement
    // had not arrived.
    ASSERT_TRUE(stepUntil([&] { return !bus.events.empty() && bus.events.back().first == "onPublishArenaOnline"; }));
    EXPECT_TRUE(std::none_of(bus.events.begin(), bus.events.end(),
                             [](const auto& e) { return e.first == "onPublishSeatRealTimeSettle"; }))
        << c.what << ": another table's running settlement is not announced";
    const auto reports = takeReports();
    ASSERT_EQ(reports.size(), c.reports) << c.what;
    if (!reports.empty()) {
      EXPECT_FALSE(reports[0].contains("isClear")) << "a plain win report";
    }
  }
  // The own table's running settlement is counted and announced.
  testsupport::BusRecorder own({"onPublishSeatRealTimeSettle"});
  script->realTimeSettle(1, {{kOwn, {200, 50200}}, {rival(1, 1), {-200, 900}}});
  ASSERT_TRUE(stepUntil([&] { return !own.events.empty(); }));
  // The count is 1 although two settlements of table 3 came first, so other tables must stay out
  // of it.
  EXPECT_EQ(session->getMySeatSettleNum(), 1);
  EXPECT_EQ(statistics(kLEArenaSeatRealTimeSettle).size(), 1u);
}

TEST_F(ArenaSituation, WhileWatchingTheOwnTablesSettlementStaysOutOfTheWatchedRound) {
  match();
  session->setBeOnlookUid(kMateA);
  session->setOnlooking(kOwn, true);
  testsupport::BusRecorder restore({"responseArenaSeatRestore"});
  ASSERT_TRUE(session->requestArenaSeatRestore(kMateA).ok);
  ASSERT_TRUE(stepUntil([&] { return !restore.events.empty(); }));
  // The restore puts the mate's table into the seat manager; his uid in the first seat shows that
  // the watched round is the live one before the settlements start.
  ASSERT_EQ(gMgr().getSeatManager()->getSeatData()->getPlayerDataArr()[0]->getUid(), kMateA);
  struct Case {
    const char* what;
    int table;
    bool ended;
  };
  // The own table first: its rows are not the watched round's; then the watched table itself.
  for (const Case& c : {Case{"the own table", 1, false}, Case{"the watched table", 2, true}}) {
    // settle() listens with a recorder of its own that is gone when it returns; this outer one
    // keeps the event so that its data can be read.
    testsupport::BusRecorder bus({"onPublishArenaSeatSettle"});
    settle(c.table, {300, -100, -100, -100});
    EXPECT_EQ(bus.events.at(0).second["isNeedEndSettle"], c.ended) << c.what;
  }
}

TEST_F(ArenaSituation, TheOwnTablesSettlementDropsThePendingReports) {
  match();
  settle(2, {600, -600, 0, 0});
  ASSERT_EQ(session->getBattlefieldReportCount(), 1u);
  // The own table's result empties the queue and adds no report of its own, though kOwn wins 100
  // from a rival here.
  settle(1, {100, -100, 0, 0});
  EXPECT_EQ(session->getBattlefieldReportCount(), 0u);
}

TEST_F(ArenaSituation, WatchingATeamMateFetchesHisTableAndLeavingBringsTheStandings) {
  match();
  restoreOwnTable();
  // Saved while the seat manager still holds the own table, since the restore further down
  // replaces it with the mate's.
  session->saveAsSelfSeatData();
  testsupport::BusRecorder bus({"responseArenaOnlook", "onPublishArenaOnlook"});
  ASSERT_TRUE(session->requestArenaOnlook(kMateA).ok);
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }, 0.05f));
  EXPECT_EQ(bus.names(), (std::vector<std::string>{"onPublishArenaOnlook", "responseArenaOnlook"}))
      << "the answer is taken a second after it arrived";
  EXPECT_EQ(session->getBeOnlookUid(), kMateA);
  EXPECT_EQ(session->getShowUid(), kMateA);
  EXPECT_NE(session->getOnlookerByUid(kOwn), nullptr);
  EXPECT_EQ(bus.events[1].second["data"], (pf::Table{{"fromuid", kOwn}, {"touid", kMateA}}));

  // Restoring now fetches the watched table, seen from the mate's seat.
  session->setOnlooking(kOwn, true);
  testsupport::BusRecorder restore({"responseArenaSeatRestore"});
  ASSERT_TRUE(session->requestArenaSeatRestore(session->getBeOnlookUid()).ok);
  ASSERT_TRUE(stepUntil([&] { return !restore.events.empty(); }));
  EXPECT_EQ(gMgr().getSeatManager()->getSeatData()->getPlayerDataArr()[0]->getUid(), kMateA);
  ASSERT_NE(session->getSaveAsSelfSeatData(), nullptr);
  EXPECT_EQ(session->getSaveAsSelfSeatData()->getPlayerDataArr()[0]->getUid(), kOwn) << "the own table is kept";

  const std::size_t asked = sent(ARENA_SITUATION);
  testsupport::BusRecorder left({"responseArenaExitOnlook"});
  ASSERT_TRUE(session->requestArenaExitOnlook().ok);
  ASSERT_TRUE(stepUntil([&] { return !left.events.empty(); }));
  EXPECT_EQ(session->getBeOnlookUid(), std::nullopt);
  EXPECT_TRUE(stepUntil([&] { return sent(ARENA_SITUATION) == asked + 1; }));
  EXPECT_FALSE(session->requestArenaExitOnlook().ok) << "no watched uid: nothing to leave";
}

TEST_F(ArenaSituation, WatchersAreAddedByListsAndRemovedByTheirPushes) {
  match();
  session->setOnlookers(pf::Table{kMateA, kMateB, 4242});
  EXPECT_EQ(session->getOnlookers().size(), 2u) << "a stranger is no watcher";
  session->setOnlookers(pf::Table{kMateA});
  EXPECT_EQ(session->getOnlookers().size(), 2u) << "a list that omits a watcher keeps him";
  testsupport::BusRecorder bus({"onPublishArenaExitOnlook"});
  server->push(ON_ARENA_EXIT_ONLOOK, {{"uid", kMateB}});
  // The player himself is not in the list of watchers, yet his exit push is announced as well,
  // which is why two events are awaited.
  server->push(ON_ARENA_EXIT_ONLOOK, {{"uid", kOwn}});
  ASSERT_TRUE(stepUntil([&] { return bus.events.size() == 2; }));
  EXPECT_EQ(session->getOnlookerByUid(kMateB), nullptr);
  // An empty list is the exception to the merging above: it removes kMateA, who was still
  // watching.
  session->setOnlookers(pf::Table::array());
  EXPECT_TRUE(session->getOnlookers().empty());
  // A watch push naming the player himself as the watched one leaves the watch as it was.
  testsupport::BusRecorder watched({"onPublishArenaOnlook"});
  server->push(ON_ARENA_ONLOOK, {{"fromuid", kMateA}, {"touid", kOwn}});
  ASSERT_TRUE(stepUntil([&] { return !watched.events.empty(); }));
  EXPECT_EQ(session->getBeOnlookUid(), std::nullopt);
  EXPECT_EQ(watched.events[0].second["onlooker"]["uid"], kMateA);
}

TEST_F(ArenaSituation, RequestsWithoutTheirUidsSendNothing) {
  VKData().erase(kUid);
  // The three requests run while the list is built, before the loop body, so the uid has to be
  // gone by then.
  for (const SendResult& result : {session->requestArenaSituation(), session->requestArenaOnlook(kMateA),
                                   session->requestArenaOnlookList()}) {
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "参数错误");
  }
  VKData()[kUid] = kOwn;
  EXPECT_EQ(session->requestArenaOnlook(std::nullopt).message, "参数错误");
  // Gives a message that was sent by mistake time to reach the server before zero is counted.
  settleTraffic();
  EXPECT_EQ(sent(ARENA_SITUATION) + sent(ARENA_ONLOOK) + sent(ARENA_ONLOOK_LIST), 0u);
}

TEST_F(ArenaSituation, TheSwitchCooldownEndsFiveSecondsLater) {
  session->cooldownSwitchOnlook();
  EXPECT_FALSE(session->canSwitchOnlook());
  // The two steps bracket the limit: still blocked at 4.9 seconds, free at 5.1.
  step(4.9f);
  EXPECT_FALSE(session->canSwitchOnlook());
  step(0.2f);
  EXPECT_TRUE(session->canSwitchOnlook());
}

TEST_F(ArenaSituation, TheKeptOwnTableIsATrueCopy) {
  match();
  restoreOwnTable();
  const auto& live = gMgr().getSeatManager()->getSeatData();
  session->saveAsSelfSeatData();
  const auto& kept = session->getSaveAsSelfSeatData();
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(kept, live);
  EXPECT_EQ(kept->toTable(), live->toTable());
  // The live table plays on; the copy keeps the table as it was saved.
  const pf::Table before = kept->toTable();
  script->playTable(1);
  ASSERT_TRUE(stepUntil([&] { return live->toTable() != before; }, 0.05f));
  EXPECT_EQ(kept->toTable(), before);
  // Copying the outer record alone would leave both tables pointing at the same players, and play
  // would then change the kept one.
  EXPECT_NE(kept->getPlayerDataArr()[0], live->getPlayerDataArr()[0]) << "no player record is shared";
}

}  // namespace
}  // namespace mj::test
