#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "support/DrawnScreen.h"
#include "ui/views/arena/ArenaHomeLevelNode.h"
#include "ui/views/arena/ArenaHomeRoomNode.h"
#include "ui/views/arena/ArenaHomeRootLayer.h"
#include "ui/views/arena/ArenaRuleAlertLayer.h"
#include "ui/views/arena/ArenaViewFixture.h"

namespace mj {
namespace {

class ArenaHomeScreenshotTest : public testsupport::ArenaViewFixture {};

// The whole arena home as the controller fills it: level 2 with 1050 points, the shipped rooms with
// the second one lit and most played.
TEST_F(ArenaHomeScreenshotTest, TheHomeShowsLevelAreaAndRooms) {
  auto root = LayerBase::create<ArenaHomeRootLayer>();
  addToScene(root, 5);
  root->setArenaHomeController(runningScene().getController());
  pf::Table rooms = pf::Table::array();
  for (const auto& room : gMgr().getArenaManager()->getNeedShowArenaRoomList()) rooms.push_back(room);
  root->reloadView({{"roomListNodeInfo", {{"roomListConfig", rooms}, {"selectedRoomIndex", 2}, {"zcwRoomId", 5041}}},
                    {"levelNodeInfo", levelInfo(2, 1050, {{"winrate", 85.26}, {"rank", 128}})}});
  run(0.3f);
  const pf::Image shot = testsupport::screenshotWithAllArt("arena_home");
  EXPECT_EQ(shot.width(), 1138);
  ASSERT_EQ(rooms.size(), 3u);
  const auto& list = *root->getHallNode()->getRoomListView();
  EXPECT_EQ(list.getSelectedCell()->getRoomId(), 5041);
  EXPECT_TRUE(list.getSelectedCell()->getZCWFlag());
  EXPECT_TRUE(root->getLevelNode()->getWinrateNode()->getRankBlock()->isVisible());
  EXPECT_FALSE(root->getRankButton()->isVisible());

  auto rules = root->showArenaRuleAlert();
  ASSERT_TRUE(rules);
  EXPECT_EQ(alerts()->getAlertArr().back(), rules) << "each tap on the rules button pushes a dialog";
  EXPECT_FALSE(rules->getId()) << "the rules dialog has no id";
}

}  // namespace
}  // namespace mj
