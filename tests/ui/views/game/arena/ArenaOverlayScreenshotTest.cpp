#include <gtest/gtest.h>

#include "support/DrawnScreen.h"
#include "ui/views/game/arena/BattlefieldReportNode.h"
#include "ui/views/game/arena/OnlookNode.h"
#include "ui/views/game/arena/SituationSettleLayer.h"
#include "ui/views/game/arena/StandingsFixture.h"

namespace mj {
namespace {

class ArenaOverlayScreenshotTest : public testsupport::StandingsFixture {};

// The final result with the player's own table expanded: bonus and titles show in the first row,
// the list scrolls and the fade strip lies over its bottom.
TEST_F(ArenaOverlayScreenshotTest, FinalStandingsWithARowExpanded) {
  auto layer = SituationSettleLayer::create();
  addToScene(layer, 100);
  pf::Table data = finalStandings();
  data["groupInfoArr"][0]["playerArr"][0]["equipAddGold"] = 150;
  layer->reloadView(data);
  run(0.3f);
  layer->getListView()->getCells()[0]->arrowOnClicked();
  run(0.1f);
  const pf::Image shot = testsupport::screenshotWithAllArt("arena_final_standings_expanded");
  EXPECT_EQ(shot.width(), 1138);
  EXPECT_TRUE(layer->getFadeStrip()->isVisible());
  EXPECT_TRUE(layer->getAgainButton()->isVisible());
}

// Live standings: a team-mate's table still plays and can be watched.
TEST_F(ArenaOverlayScreenshotTest, LiveStandingsOfferWatching) {
  auto layer = SituationSettleLayer::create();
  addToScene(layer, 100);
  layer->reloadView(liveStandings());
  run(0.3f);
  testsupport::screenshotWithAllArt("arena_live_standings");
  EXPECT_TRUE(layer->getListView()->getCells()[1]->getWatchButton()->isVisible());
}

// The watch panel at the top-left corner with three watchers, and a banner at the top centre as its
// stamp comes down.
TEST_F(ArenaOverlayScreenshotTest, WatchPanelAndBanner) {
  auto panel = OnlookNode::create();
  panel->setPosition(0, 640 - OnlookNode::kHeight);
  addToScene(panel, 10);
  ArenaMemberDataArr onlookers;
  for (int uid : {11, 12, kOwn}) onlookers.push_back(ArenaMemberData::create(member({uid})));
  panel->reloadView(onlookers);
  auto banner = BattlefieldReportNode::create({{"winerSex", 1}, {"loserSex", 0}, {"winerText", "队友"}, {"loserText", "对手"},
                                              {"isClear", true}, {"isGroupPlayerWin", true}, {"winGold", 8800}});
  banner->setPosition(569, 640);
  addToScene(banner, 2000);
  banner->playAnim([] {});
  run(0.7f);
  const pf::Image shot = testsupport::screenshotWithAllArt("arena_watch_panel_banner");
  EXPECT_EQ(shot.width(), 1138);
  EXPECT_TRUE(banner->getStamp()->isVisible());
  EXPECT_FLOAT_EQ(panel->getContentSize().width, 150);
}

}  // namespace
}  // namespace mj
