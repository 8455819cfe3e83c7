// One whole arena over real sockets on the virtual clock: the player opens a team, two team-mates
// join, the team matches; the match push fills the session, the own table is restored and played
// to its settlement, the two other tables settle with battlefield reports, and the final
// settlement names the winners and their red envelopes.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/models/arena/ArenaTeamData.h"
#include "services/models/room/RoomManager.h"
#include "support/hall/LoopbackArenaService.h"
#include "table/games/gameArena/ArenaSessionFixture.h"
#include "table/seat/SeatRoundEnd.h"

namespace mj::test {
namespace {

class ArenaEndToEnd : public ArenaSessionFixture {
 protected:
  static constexpr long long kArenaId = 7;

  void SetUp() override {
    ArenaSessionFixture::SetUp();
    teams = std::make_unique<testsupport::LoopbackArenaService>(*server);
    teams->addPlayer(kOwn, "自己", 50000);
    teams->addPlayer(kMateA, "队友甲", 40000);
    teams->addPlayer(kMateB, "队友乙", 30000, true);
    teams->setLevel(kOwn, 3, 1200);
    script->plugInto(*teams, {kArenaId, 0, 1000, 1000});
    arena = gMgr().getArenaManager();
    gMgr().initPublishListener();  // the arena manager's push listeners join, as at start-up
    screen->table = true;  // the player stays on the arena table screen
  }
  void TearDown() override {
    arena.reset();
    ArenaSessionFixture::TearDown();
    teams.reset();
  }
  void waitFor(testsupport::BusRecorder& bus, std::size_t count) {
    ASSERT_TRUE(stepUntil([&] { return bus.events.size() >= count; }, 0.05f)) << bus.events.size();
  }

  std::unique_ptr<testsupport::LoopbackArenaService> teams;
  std::shared_ptr<ArenaManager> arena;
};

TEST_F(ArenaEndToEnd, ATeamMatchesPlaysItsThreeTablesAndTakesTheArena) {
  // A team of three in room 5021.
  arena->setSelectedRoomId(kRoomId);
  testsupport::BusRecorder entered({"responseArenaEnterTeam", "onPublishArenaEnterTeam"});
  ASSERT_TRUE(arena->requestArenaEnterTeam().ok);
  waitFor(entered, 1);
  ASSERT_TRUE(arena->getArenaTeamId().has_value());
  const std::string teamId = *arena->getArenaTeamId();
  ASSERT_EQ(teams->enterTeam(kMateA, teamId, kRoomId), 200);
  ASSERT_EQ(teams->enterTeam(kMateB, teamId, kRoomId), 200);
  waitFor(entered, 3);

  // The match: the push fills the session and the team plays.
  testsupport::BusRecorder matched({"onPublishArenaMatchGroupSucceed"});
  ASSERT_TRUE(arena->requestArenaStartMatchGroup().ok);
  waitFor(matched, 1);
  settleTraffic();
  EXPECT_EQ(arena->getTeamStatus(), kArenaing);
  ASSERT_EQ(session->getGroupSeatPlayerInfoArr().size(), 3u);
  EXPECT_EQ(rowUids(0)[0], kOwn);
  EXPECT_EQ(rowUids(1)[0], kMateA);
  EXPECT_EQ(rowUids(2)[0], kMateB);
  EXPECT_EQ(session->getArenaGameInfo()["arenaId"], kArenaId);
  EXPECT_EQ(session->getMatchGold(), 1000);

  // The own table is restored through the seat driver and played to its settlement.
  ASSERT_NE(session->enterRoomWithData(gMgr().getRoomManager()->getRoomWithRoomId(kRoomId), false), std::nullopt);
  testsupport::BusRecorder restored({"responseArenaSeatRestore"});
  ASSERT_TRUE(gMgr().getSeatManager()->requestRestore(kOwn).ok);
  waitFor(restored, 1);
  const auto round = gMgr().getSeatManager()->getSeatData();
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->getModeType(), kGameArenaMode);
  testsupport::BusRecorder ownEnd({"onPublishArenaSeatSettle", EVENT_SEAT_END});
  script->playTable(1);
  waitFor(ownEnd, 2);
  EXPECT_EQ(ownEnd.events.front().second["isNeedEndSettle"], true);
  EXPECT_TRUE(gMgr().getSeatManager()->getRoundEnd()->getIsNeedShowSettleLayer());

  // The team-mates' tables settle: each a report of the mate's win over every opponent there.
  testsupport::BusRecorder others({"onPublishArenaSeatSettle", "new_battlefield_report", "responseArenaSituation"});
  script->playTable(2);
  script->playTable(3);
  ASSERT_TRUE(stepUntil([&] { return session->getIsAllSeatSettleDone(); }, 0.05f));
  std::vector<int> winners;
  while (auto report = session->getBattlefieldReport()) {
    winners.push_back((*report)["winerUid"].get<int>());
    EXPECT_EQ((*report)["winerText"], "队友");
    EXPECT_EQ((*report)["winGold"], 900);
  }
  EXPECT_EQ(winners, (std::vector<int>{kMateA, kMateA, kMateA, kMateB, kMateB, kMateB}));
  EXPECT_EQ(session->getPlayerSituationInfoArr()["settleTotlaGoldArr"], (pf::Table{2700, -900, -900, -900}));
  EXPECT_TRUE(session->isMyGroupWin());

  // The final settlement: the own team won, its members' red envelopes in message order.
  testsupport::BusRecorder ended({"onPublishArenaSettle"});
  script->pushFinalSettle();
  waitFor(ended, 1);
  EXPECT_EQ(script->winners(), (std::vector<long long>{1}));
  EXPECT_EQ(session->getWinGroupRedEnvelopeInfo(),
            (pf::Table{{{"gameId", 71}, {"uid", kOwn}, {"redEnvelopeGold", 4000}},
                       {{"gameId", 72}, {"uid", kMateA}, {"redEnvelopeGold", 4000}},
                       {{"gameId", 73}, {"uid", kMateB}, {"redEnvelopeGold", 4000}}}));
  EXPECT_EQ(session->getSelfRedEnvelopeReward(), 4000);
  EXPECT_EQ(arena->getTeamStatus(), kArenaInit);
  EXPECT_EQ(VKData()["aDayArenaNum"], 1);
  EXPECT_EQ(VKData()["aDayArenaWinNum"], 1);
}

}  // namespace
}  // namespace mj::test
