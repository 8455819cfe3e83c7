/*
 * Drives the arena season board from request to display data against a scripted loopback server.
 * Opening the arena and asking for its info brings the tab, the seasons and the award tiers of the
 * current season; pages of players and pushed ranks then change the loaded seasons. The device
 * clock follows the virtual scheduler, so season status and the red point timer move only when a
 * test steps time. SetUp must place the script and the push listeners before a test connects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rank/RankUtils.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/models/rankarena/RankarenaSeasonStatusConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "support/LocalZone.h"
#include "support/hall/LoopbackRanks.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr int kPlayer = 62;

pf::Table season(int id, const char* start, const char* end, pf::Table extra = pf::Table::object()) {
  // The fixed keys are written over extra, so extra can add fields such as rank or value but
  // cannot change the id or the dates.
  extra.update(pf::Table{{"id", id}, {"showStartTime", start}, {"showEndTime", end}, {"awardConfig", "a"}, {"rankCount", 5}});
  return extra;
}

// The arena season board against the loopback game server; the device clock runs from noon of
// 2018-06-01 (UTC+8) with the virtual scheduler clock.
class RankarenaManagerTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    // The text is read in the fixture's zone, which is already in place because members are built
    // before SetUp runs.
    noon = RankUtils::dateStringToTimestamp("2018-06-01 12:00:00");
    // The lambda reads noon and now() on each call, so stepping the scheduler by 3600 seconds also
    // moves the device time from 12:00 to 13:00.
    VKTime::setDeviceClock([this] { return noon + static_cast<std::int64_t>(now()); });
    gMgr().getUserDefaultManager();
    VKData()[kUid] = kPlayer;
    script = std::make_unique<testsupport::LoopbackRanks>(*server);
    script->arenaTab = {{"id", 50}, {"seq", 0}, {"title", "竞技场"}, {"redPointContent", "新"}, {"redPointShowTime", 3600}};
    script->seasons = {{"prevSeasons", {season(1, "2018-04-01", "2018-04-30"), season(2, "2018-05-01", "2018-05-20")}},
                       {"currSeason", season(3, "2018-05-21", "2018-06-20", {{"rank", 7}, {"value", 900}})},
                       {"nextSeasons", {season(4, "2018-06-21", "2018-07-20", {{"rank", 3}}), season(5, "2018-07-21", "2018-08-20")}}};
    script->arenaAwards[3] = pf::Table::array({{{"min", 1}, {"max", 1}}, {{"min", 2}, {"max", 3}}, {{"min", 4}, {"max", 10}}});
    gMgr().getRankManager();
    gMgr().initPublishListener();  // the push listeners start as at start-up
  }
  void TearDown() override {
    // The script was built on the fixture's server, so it is released before the base TearDown
    // runs.
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static RankarenaManager& arena() { return *gMgr().getRankarenaManager(); }
  // Waits until no request is still waiting for an answer, then lets the remaining traffic settle.
  // One answer can trigger further requests, so tests call this before they look at the result of
  // a chain.
  void pump() {
    ASSERT_TRUE(stepUntil([] { return gSocketClient().getWaitingCount() == 0; }));
    settleTraffic();
  }
  // The open flag must be set before the request, since a closed arena refuses it. A failed ASSERT
  // only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
  void openAndLoad() {
    setValue(ArenaManager::kArenaOpenKey, true);
    ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
    ASSERT_TRUE(arena().requestRankArenaInfoConfig().ok);
    ASSERT_NO_FATAL_FAILURE(pump());
  }

  testsupport::LocalZone zone;
  testsupport::TempDir dir;
  std::int64_t noon = 0;
  std::unique_ptr<testsupport::LoopbackRanks> script;
};

TEST_F(RankarenaManagerTest, AClosedArenaAsksNothingAndShowsNoTab) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // The refusal is immediate, and the count of sent messages shows that nothing went to the server
  // even though the player is connected.
  EXPECT_FALSE(arena().requestRankArenaInfoConfig().ok);
  settleTraffic();
  EXPECT_EQ(sent("rankarena_info_config"), 0u);
  EXPECT_EQ(arena().getRankTabData(), nullptr);
  arena().checkUnreadRedPoint();
  EXPECT_FALSE(arena().hasUnreadRedPoint());
  EXPECT_TRUE(gMgr().getRankManager()->getRankTabDataArr().empty());
}

TEST_F(RankarenaManagerTest, SeasonsAreNamedByTheirPlaceAndTheCurrentOneGetsItsTiers) {
  ASSERT_NO_FATAL_FAILURE(openAndLoad());
  ASSERT_NE(arena().getRankTabData(), nullptr);
  EXPECT_EQ(arena().getRankTabData()->getUiTabCellName(), "rankarena.RankarenaTabCell");
  ASSERT_EQ(gMgr().getRankManager()->getRankTabDataArr().size(), 1u) << "the leaderboard takes the tab";
  ASSERT_TRUE(arena().getRankSeasonDataArr());
  std::vector<std::string> names;
  for (const auto& s : *arena().getRankSeasonDataArr()) names.push_back(s->getName());
  // The order is previous, current, next. Within a group the position in the list gives the name:
  // the first is plain and the second carries a 2, whatever its id or dates.
  EXPECT_EQ(names, (std::vector<std::string>{"上赛季", "上2赛季", "本赛季", "下赛季", "下2赛季"}));
  EXPECT_EQ(arena().getCurrentSeasonData()->getId(), 3);
  EXPECT_EQ(arena().getSeasonDataById(3)->getStatus(), RankarenaSeasonMatching);
  // The script sends rank 3 for season 4, but that season starts on 2018-06-21 and the clock
  // stands at 2018-06-01, so the rank reads -1.
  EXPECT_EQ(arena().getSeasonDataById(4)->getRank(), -1) << "not begun when read";
  EXPECT_EQ(arena().getSeasonDataById(4)->getStatus(), RankarenaSeasonNotStart);
  // Season 1 ended on 2018-04-30 and its table carries no rank, hence the status for a season that
  // ended without one.
  EXPECT_EQ(arena().getSeasonDataById(1)->getStatus(), RankarenaSeasonEndNotRank);
  EXPECT_EQ(arena().getSeasonDataById(3)->getSelfRankData()->getValue(), 900);

  // Tiers [1,1], [2,3], [4,10] over five ranked places give five records.
  ASSERT_EQ(sent("rankarena_season_award_list"), 1u);
  const auto* tiers = arena().getSeasonAwardConfigDataList("a");
  ASSERT_NE(tiers, nullptr);
  EXPECT_EQ(tiers->size(), 5u);
  ASSERT_NE(arena().getSeasonAwardConfigDataBySeasonId(3, 7), nullptr);
  // Rank 7 lies in the tier [4,10], so the record found has min 4. Rank 0 lies in no tier and
  // gives null.
  EXPECT_EQ(arena().getSeasonAwardConfigDataBySeasonId(3, 7)->getMin(), 4);
  EXPECT_EQ(arena().getSeasonAwardConfigDataBySeasonId(3, 0), nullptr);

  // A second list for a key already held changes nothing.
  script->arenaAwards[3] = pf::Table::array({{{"min", 1}, {"max", 100}}});
  ASSERT_TRUE(arena().requestRankArenaAwardList(3).ok);
  pump();
  EXPECT_EQ(arena().getSeasonAwardConfigDataList("a")->size(), 5u);

  // The count is taken before the push, so the checks below measure only the requests that the
  // pushes cause.
  const std::size_t levelsBefore = sent("arena_level_info");
  script->pushArenaSelfRank(3, 2, 1500);
  ASSERT_TRUE(stepUntil([] { return arena().getSeasonDataById(3)->getSelfRankData()->getRank() == 2; }));
  EXPECT_EQ(arena().getSeasonDataById(3)->getRank(), 7) << "the season's own field stays";
  pump();
  EXPECT_EQ(sent("arena_level_info"), levelsBefore + 1) << "the arena levels are asked again";

  // A pushed table without fields names no known season, yet the levels are asked again.
  server->push("on_rankarena_season_self_rank_change", pf::Table::object());
  // An empty push changes no season, so the repeated level request is the only sign to wait for.
  ASSERT_TRUE(stepUntil([&] { return sent("arena_level_info") == levelsBefore + 2; }));
  EXPECT_EQ(arena().getSeasonDataById(3)->getSelfRankData()->getRank(), 2);
}

TEST_F(RankarenaManagerTest, PagesAppendOnlyWhenTheyContinueTheRows) {
  for (int rank = 1; rank <= 30; ++rank) script->arenaRows[3].push_back({{"rank", rank}, {"uid", 500 + rank}});
  ASSERT_NO_FATAL_FAILURE(openAndLoad());
  ASSERT_TRUE(arena().requestRankArenaPlayerList(3).ok);
  pump();
  RankarenaSeasonDataPtr current = arena().getSeasonDataById(3);
  ASSERT_EQ(current->getPlayerRankDataArr().size(), 10u);
  EXPECT_EQ(current->getPlayerRankDataArr().front()->getSeasonId(), 3);
  struct Case {
    int first;
    // With ranks 1 to 10 loaded, a page from 1 repeats them and a page from 21 would leave a gap,
    // so both are refused. Only the page from 11 continues the rows and brings them to 20.
    std::size_t loaded;
  } cases[] = {{1, 10}, {21, 10}, {11, 20}};
  for (const Case& c : cases) {
    std::vector<RankarenaSeasonPlayerDataPtr> page;
    for (int rank = c.first; rank < c.first + 10; ++rank) page.push_back(RankarenaSeasonPlayerData::create({{"rank", rank}}));
    current->addPlayerRankDataArr(page);
    EXPECT_EQ(current->getPlayerRankDataArr().size(), c.loaded) << "page from " << c.first;
  }
  ASSERT_TRUE(arena().requestRankArenaPlayerList(3).ok);
  settleTraffic();
  // The start of the next page comes from the loaded rows: after 20 of them it asks from 21,
  // although the last 10 were added by hand and not by a request.
  EXPECT_EQ(server->receivedNamed("rankarena_season_player_list").back().record.value("startRank", 0), 21);
  pump();
  EXPECT_EQ(current->getPlayerRankDataArr().size(), 30u);
  // The script holds 30 rows, so the page 21 to 30 ends the list. With nothing more to load, the
  // next request would start over at 1.
  EXPECT_FALSE(current->getHasMore());
  EXPECT_EQ(current->getNextRank(), 1);
}

TEST_F(RankarenaManagerTest, TheRedPointComesBackAnHourAfterItWasSeen) {
  ASSERT_NO_FATAL_FAILURE(openAndLoad());
  EXPECT_TRUE(arena().hasUnreadRedPoint()) << "nothing stored yet";
  int ticks = 0;
  regMsg(this, [&](const std::string&, const BusPayload&) { ++ticks; }, RankarenaManager::kTickRedPointTimeDone);
  // Passing true marks the red point as seen and stores the time of its return, which is the
  // current time plus the tab's 3600 seconds.
  arena().checkUnreadRedPoint(true);
  EXPECT_FALSE(arena().hasUnreadRedPoint());
  const std::int64_t seenAt = VKTime::GetCurrentTime();
  EXPECT_EQ(getValue(RankarenaManager::kNextShowRedPointTime), seenAt + 3600);
  // At 3599 seconds the timer must still be silent. The next step goes to 3600.5 because the
  // device clock counts whole seconds.
  step(3599);
  EXPECT_EQ(ticks, 0);
  step(1.5f);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(arena().hasUnreadRedPoint());
  // The handler holds a reference to the local ticks, so it must be removed before the test
  // returns.
  unregAllMsg(this);
}

TEST_F(RankarenaManagerTest, WithoutAShowTimeThereIsNoRedPointNorTimer) {
  // The script has to be changed before openAndLoad, because the tab is read from the answer to
  // that request.
  script->arenaTab["redPointShowTime"] = 0;
  ASSERT_NO_FATAL_FAILURE(openAndLoad());
  int ticks = 0;
  regMsg(this, [&](const std::string&, const BusPayload&) { ++ticks; }, RankarenaManager::kTickRedPointTimeDone);
  arena().checkUnreadRedPoint(true);
  EXPECT_FALSE(arena().hasUnreadRedPoint());
  EXPECT_TRUE(getValue(RankarenaManager::kNextShowRedPointTime).is_null());
  // Two hours are twice the show time used in SetUp, so a timer armed with that value would have
  // fired by now.
  step(7200);
  EXPECT_EQ(ticks, 0);
  unregAllMsg(this);
}

}  // namespace
}  // namespace mj
