/*
 * Draws the complete arena home with its art, saves pictures of it and checks what can only be
 * judged with all parts in place. The rooms come from the arena manager and the level data from
 * the fixture, and one reload hands both to the root layer. For the introduction, the node tree is
 * walked and each small visible picture or text is turned into a box on the screen, which must not
 * overlap the panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "platform/render/Sprite.h"
#include "platform/render/Label.h"
#include "support/DrawnScreen.h"
#include "ui/views/arena/ArenaHomeLevelNode.h"
#include "ui/views/arena/ArenaHomeRoomNode.h"
#include "ui/views/arena/ArenaHomeRootLayer.h"
#include "ui/views/arena/ArenaRuleAlertLayer.h"
#include "ui/views/arena/ArenaViewFixture.h"

namespace mj {
namespace {

class ArenaHomeScreenshotTest : public testsupport::ArenaViewFixture {};

// The node's box on the screen.
pf::Rect screenBox(const pf::Node& node) {
  const pf::Size size = node.getContentSize();
  // The limits start the wrong way round, so the first corner replaces all four of them.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  // All four corners are converted, because after a rotation or a mirrored scale the lower left
  // corner need not stay the smallest.
  for (const pf::Vec2 corner : {pf::Vec2(0, 0), pf::Vec2(size.width, 0), pf::Vec2(0, size.height), pf::Vec2(size.width, size.height)}) {
    const pf::Vec2 at = node.convertToWorldSpace(corner);
    minX = std::min(minX, at.x), minY = std::min(minY, at.y), maxX = std::max(maxX, at.x), maxY = std::max(maxY, at.y);
  }
  return pf::Rect(minX, minY, maxX - minX, maxY - minY);
}

// Every picture and text shown under `node`, outside `skipped`, that is smaller than a quarter of
// the screen (the backgrounds and glows are larger), with its box.
void shownPieces(const pf::Node& node, const pf::Node* skipped, std::vector<std::pair<const pf::Node*, pf::Rect>>& out) {
  // Returning here leaves out the whole branch, as the children of a hidden node are not drawn
  // either. For the skipped panel this drops its own background and text as well.
  if (!node.isVisible() || &node == skipped) return;
  if (dynamic_cast<const pf::Sprite*>(&node) || dynamic_cast<const pf::Label*>(&node)) {
    const pf::Rect box = screenBox(node);
    // A quarter of the 1138 by 640 screen is 182080 square points. A fully transparent piece is
    // not collected, but its children are still visited below.
    if (box.size.width * box.size.height < 1138 * 640 / 4.0f && node.getOpacity() > 0) out.emplace_back(&node, box);
  }
  for (const auto& child : node.getChildren()) shownPieces(*child, skipped, out);
}

// The whole arena home as the controller fills it: level 2 with 1050 points, the shipped rooms with
// the second one lit and most played.
TEST_F(ArenaHomeScreenshotTest, TheHomeShowsLevelAreaAndRooms) {
  auto root = LayerBase::create<ArenaHomeRootLayer>();
  addToScene(root, 5);
  root->setArenaHomeController(runningScene().getController());
  pf::Table rooms = pf::Table::array();
  for (const auto& room : gMgr().getArenaManager()->getNeedShowArenaRoomList()) rooms.push_back(room);
  // Index 2 and room 5041 are given separately, and the checks below expect both to land on the
  // same cell.
  root->reloadView({{"roomListNodeInfo", {{"roomListConfig", rooms}, {"selectedRoomIndex", 2}, {"zcwRoomId", 5041}}},
                    {"levelNodeInfo", levelInfo(2, 1050, {{"winrate", 85.26}, {"rank", 128}})}});
  run(0.3f);
  const pf::Image shot = testsupport::screenshotWithAllArt("arena_home");
  EXPECT_EQ(shot.width(), 1138);
  ASSERT_EQ(rooms.size(), 3u);
  const auto& list = *root->getHallNode()->getRoomListView();
  // An ASSERT on the count comes first, so a change in the rooms on offer is reported before the
  // selected cell is read.
  EXPECT_EQ(list.getSelectedCell()->getRoomId(), 5041);
  EXPECT_TRUE(list.getSelectedCell()->getZCWFlag());
  EXPECT_TRUE(root->getLevelNode()->getWinrateNode()->getRankBlock()->isVisible());
  EXPECT_FALSE(root->getRankButton()->isVisible());

  auto rules = root->showArenaRuleAlert();
  ASSERT_TRUE(rules);
  EXPECT_EQ(alerts()->getAlertArr().back(), rules) << "each tap on the rules button pushes a dialog";
  EXPECT_FALSE(rules->getId()) << "the rules dialog has no id";
}

// With an introduction the level area shows it in its upper left corner, clear of every picture
// and text of the arena home.
TEST_F(ArenaHomeScreenshotTest, TheIntroductionFindsRoomInTheLevelArea) {
  auto root = LayerBase::create<ArenaHomeRootLayer>();
  addToScene(root, 5);
  root->setArenaHomeController(runningScene().getController());
  pf::Table rooms = pf::Table::array();
  for (const auto& room : gMgr().getArenaManager()->getNeedShowArenaRoomList()) rooms.push_back(room);
  // A four-digit rank takes more room in the win-rate panel than the 128 of the other picture,
  // which makes this the tighter case for the introduction.
  pf::Table level = levelInfo(1, 500, {{"winrate", 12.5}, {"rank", 3456}});
  level["arenaIntro"] = "每局按名次获得<div fontcolor=#ffee06>竞技积分</div>，积分达到段位要求即可晋级，赛季结束按段位发放奖励。";
  root->reloadView({{"roomListNodeInfo", {{"roomListConfig", rooms}, {"selectedRoomIndex", 1}}}, {"levelNodeInfo", level}});
  run(0.3f);
  testsupport::screenshotWithAllArt("arena_home_intro");
  const auto& panel = root->getLevelNode()->getIntroPanel();
  ASSERT_TRUE(panel->isVisible());
  const pf::Rect panelBox = screenBox(*panel);
  // Only the left and top edges are checked, since those are the ones a panel in the upper left
  // corner could cross. The y axis points up, so 640 is the top.
  EXPECT_GE(panelBox.getMinX(), 0);
  EXPECT_LE(panelBox.getMaxY(), 640);
  std::vector<std::pair<const pf::Node*, pf::Rect>> pieces;
  // The panel itself is skipped, as its own plate and text would otherwise overlap it and fail the
  // test.
  shownPieces(*root, panel.get(), pieces);
  // Guards the loop: with an empty list it would pass without having compared anything.
  ASSERT_GT(pieces.size(), 20u);
  for (const auto& [piece, box] : pieces) {
    EXPECT_FALSE(box.intersectsRect(panelBox)) << "covers a " << typeid(*piece).name() << " at " << box.getMinX() << ","
                                               << box.getMinY() << " " << box.size.width << "x" << box.size.height;
  }
}

}  // namespace
}  // namespace mj
