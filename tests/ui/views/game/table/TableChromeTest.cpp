// The chrome around the play on a real single-play table: the cloth's caption, the clock, the
// more menu, a hint over a dealt hand and the first-time pages' counter.
#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/GameBackgroundLayer.h"
#include "ui/views/game/TableTipLayer.h"
#include "ui/views/game/table/SeatUpRoomAnimateNode.h"
#include "ui/views/game/table/TableFixture.h"
#include "support/Screenshot.h"

namespace mj::tabletest {
namespace {

class TableChromeTest : public TableFixture {
 protected:
  std::shared_ptr<GameBackgroundLayer> cloth() const {
    return std::dynamic_pointer_cast<GameBackgroundLayer>(root_->getBackgroundLayer());
  }
};

TEST_F(TableChromeTest, TheCaptionNamesTheSingleRoomAndItsStakeInBeans) {
  root_->reloadData();
  frame(0.1f);
  ASSERT_NE(cloth(), nullptr);
  EXPECT_EQ(cloth()->getNameLabel()->getString(), "单机场大众麻将(高级场)");
  EXPECT_EQ(cloth()->getBaseLabel()->getString(), "底注 4000 金豆");
}

// Between hands the start button stands at the bottom centre, under the cloth's caption; it covers
// neither line, at the two-player table nor at the four-player one.
TEST_F(TableChromeTest, TheStartButtonBetweenHandsLeavesTheCaptionClear) {
  for (const auto& [hall, room] : {std::pair{101, 1011}, std::pair{102, 1023}}) {
    SCOPED_TRACE(room);
    single().didExitScene();
    ASSERT_EQ(single().enterRoomWithId(hall, room, false), 0);
    root_->immediateReloadData(false);
    frame(0.1f);
    const auto& menu = root_->getUiLayer()->getStartMenu();
    ASSERT_TRUE(menu->isVisible() && menu->getBeginBtn()->isVisible());
    const pf::Rect start = screenBox(*menu->getBeginBtn());
    for (const auto& caption : {cloth()->getNameLabel(), cloth()->getBaseLabel()}) {
      ASSERT_FALSE(caption->getString().empty());
      EXPECT_FALSE(screenBox(*caption).intersectsRect(start)) << caption->getString();
    }
    if (room == 1011) testsupport::screenshot("table_two_players_start_under_caption");
  }
}

// The first-time pages of a variant cover the table up to its top edge; their page counter stands
// clear of the clock in the top-right corner and of the page button.
TEST_F(TableChromeTest, TheFirstTimePagesCounterLeavesTheClockClear) {
  root_->getUiLayer()->showGuideLayer(kSiChuanXueLiuGame);
  frame(0.5f);
  const auto& guide = root_->getUiLayer()->getGuideLayer();
  ASSERT_NE(guide, nullptr);
  const pf::Rect counter = screenBox(*guide->getPageNumLabel());
  EXPECT_FALSE(counter.intersectsRect(screenBox(*root_->getUiLayer()->getTimeNode()))) << "the clock";
  EXPECT_FALSE(counter.intersectsRect(screenBox(*guide->getContinuedBtn()))) << "the page button";
  EXPECT_TRUE(pf::Rect(0, 0, 1138, 640).containsPoint(pf::Vec2(counter.getMidX(), counter.getMidY())));
  testsupport::screenshot("table_first_time_pages_counter");
}

TEST_F(TableChromeTest, TheAutoPlayItemIsDisabledInSinglePlay) {
  const auto& menu = root_->getUiLayer()->getMoreMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->getPosition(), pf::Vec2(1138 - 38, 640 - 85));
  dealHand();
  EXPECT_FALSE(menu->getHostBtn()->getEnabled()) << "single play";
  const auto& clock = root_->getUiLayer()->getTimeNode();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->convertToWorldSpace(pf::Vec2(108, 34)), root_->convertToWorldSpace(pf::Vec2(1138, 640)));
}

TEST_F(TableChromeTest, ScreenshotOfATableWithCaptionClockOpenMenuAndATip) {
  dealHand();
  auto tips = TableTipLayer::create();
  scene_->addChild(tips, 95);
  tips->addToast(pf::Table{{"id", 502}, {"proiority", 1}, {"showTime", 5}, {"content", "加倍后再胡牌，赢得金币翻倍！"}});
  root_->getUiLayer()->getMoreMenu()->showMenu();
  root_->getUiLayer()->getTimeNode()->tick();
  frame(0.35f);
  const pf::Image shot = testsupport::screenshot("table_chrome");
  EXPECT_EQ(shot.width(), 1138);
  EXPECT_NE(shot.pixel(569, 200), shot.pixel(0, 0)) << "not blank";
}

TEST_F(TableChromeTest, ScreenshotOfTheUpRoomBannerOverTheTable) {
  root_->reloadData();
  frame(0.1f);
  auto banner = SeatUpRoomAnimateNode::create(3);
  ASSERT_NE(banner, nullptr);
  root_->addChild(banner, GameRootLayerBase::kRoomBannerZ);
  banner->play();
  for (int i = 0; i < 9; ++i) frame(0.05f);
  const pf::Image shot = testsupport::screenshot("table_up_room_banner");
  EXPECT_NE(shot.pixel(569, 640 - 330), shot.pixel(569, 40)) << "the level word lies over the cloth";
}

}  // namespace
}  // namespace mj::tabletest
