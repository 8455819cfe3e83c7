/*
 * Checks when the rank manager offers its table-panel and arena home buttons, and when treasure
 * requests are refused. The two button tests run a table of rows: a row resets the registry,
 * writes the switches into the test config, prepares the one manager the button depends on, and
 * then asks the rank manager, so no row inherits state from the row before. The treasure test uses
 * a manager object of its own and looks only at the immediate result of a request.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/treasure/TreasureManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/ServicesFixture.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

class RankManagerTest : public fixture::ServicesFixture {};

// A ranked match that has seat data for the table panel when told to.
struct PanelRankmatch : RankmatchManager {
  bool data = false;
  pf::Table getSeatUIData() const override { return data ? pf::Table{{"matchName", "周赛"}} : pf::Table(); }
};

TEST_F(RankManagerTest, OnlineTablePanelNeedsTheSwitchesAndSeatData) {
  struct Case {
    const char *yhf, *shenHe;
    bool data, shown;
  } cases[] = {{"1", "0", true, true},  {"1", "0", false, false}, {"0", "0", true, false},
               {"1", "1", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.yhf) + c.shenHe + (c.data ? "+data" : ""));
    resetManagerRegistry();
    gMgr().getUserDefaultManager();
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, {{kConfigYhfOpen, c.yhf}, {kConfigShenHeOpen, c.shenHe}});
    // The factory must be registered before getRankmatchManager is called. The cast on the next
    // line checks nothing at run time, so a plain RankmatchManager in the registry would make
    // writing data undefined behaviour.
    gMgr().registerFactory<PanelRankmatch, RankmatchManager>(kRankmatchManagerPath);
    std::static_pointer_cast<PanelRankmatch>(gMgr().getRankmatchManager())->data = c.data;
    EXPECT_EQ(gMgr().getRankManager()->isNeedShowOnlineSeatRankmatchButton(), c.shown);
  }
}

TEST_F(RankManagerTest, TreasureRequestsNeedTheirIdsAndNeedAGameServer) {
  testsupport::useSourceResources();
  TreasureManager treasure;
  EXPECT_EQ(treasure.getMaxProgress(), 5);
  EXPECT_EQ(treasure.getProgress(), std::nullopt);
  struct Case {
    std::optional<int> uid, hall, room;
    const char* message;
  } cases[] = {{1, 2, 3, nullptr},
               {std::nullopt, 2, 3, "参数错误"},
               {1, std::nullopt, 3, "参数错误"},
               {1, 2, std::nullopt, "参数错误"}};
  // Without a game server address the HTTP client refuses, with a reason of its own.
  for (const Case& c : cases) {
    const auto award = treasure.requestTreasureAward(c.uid, c.hall, c.room);
    EXPECT_FALSE(award.sent);
    // A null message marks the row with all three ids. It gets past the id check and still is not
    // sent, so the reason must be non-empty and differ from the one for bad ids.
    if (c.message) EXPECT_EQ(award.message, c.message);
    else EXPECT_FALSE(award.message.empty() || award.message == "参数错误") << award.message;
  }
  EXPECT_FALSE(treasure.requestTreasureInfo(1).sent);
  EXPECT_NE(treasure.requestTreasureInfo(1).message, "参数错误");
  EXPECT_EQ(treasure.requestTreasureInfo(std::nullopt).message, "参数错误");
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

TEST_F(RankManagerTest, ArenaHomeButtonNeedsTheSwitchAndTheSeasonBoardsTab) {
  struct Case {
    const char* yhf;
    bool tab, shown;
  } cases[] = {{"1", true, true}, {"1", false, false}, {"0", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.yhf) + (c.tab ? "+tab" : ""));
    resetManagerRegistry();
    gMgr().getUserDefaultManager();
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, {{kConfigYhfOpen, c.yhf}});
    // In the row without the tab the switch is "1" and the button still stays hidden, so the
    // switch alone is not enough.
    if (c.tab) gMgr().getRankarenaManager()->setRankTabData(RankarenaTabData::create({{"id", 3}}));
    EXPECT_EQ(gMgr().getRankManager()->isNeedShowArenaHomeRankButton(), c.shown);
  }
}

}  // namespace
}  // namespace mj
