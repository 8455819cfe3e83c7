// The more menu: opening and closing, what its taps reach, and its three reports.
#include "ui/views/game/ui/GameMoreMenu.h"

#include <gtest/gtest.h>

#include "ui/uikit/ButtonHelper.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "platform/render/LayerColor.h"

namespace mj {
namespace {

// Appends one word per report in the order they arrive. Tests read the last word to learn which
// item answered and the length to learn how often, so a tap reported twice would show as an extra
// entry.
struct MenuTarget : GameMoreMenuTarget {
  std::vector<std::string> calls;
  void moreMenuDidClickedExit(GameMoreMenu&) override { calls.push_back("exit"); }
  void moreMenuDidClickedHost(GameMoreMenu&) override { calls.push_back("host"); }
  void moreMenuDidClickedSetting(GameMoreMenu&) override { calls.push_back("setting"); }
};

class GameMoreMenuTest : public testsupport::SeatViewFixture {
 protected:
  // Puts a plain button at z 0 and the menu at z 1 in the same scene, far apart: the button around
  // (300, 200), the toggle at (1100, 555). A tap on the button therefore lies outside the menu,
  // whether that is open or closed.
  void SetUp() override {
    SeatViewFixture::SetUp();
    beneath = ButtonHelper::createScaleButton(pf::LayerColor::create(pf::Color4B{90, 90, 90, 255}, 200, 200), 1);
    beneath->setClickedListener([this](VKButton&, bool) { ++beneathTaps; });
    beneath->setPosition(300, 200);
    scene_->addChild(beneath, 0);
    menu = GameMoreMenu::create();
    menu->setPosition(1138 - 38, 640 - 85);
    menu->setTarget(target);
    scene_->addChild(menu, 1);
    menu->onEnterTransitionFinish();
  }
  // Turns the middle of the node's own box into a screen point, so nested, moved or rotated nodes
  // are hit where they stand now. Call it again after a step, since a sliding item has moved.
  static pf::Vec2 centreOf(const pf::Node& node) {
    const pf::Size size = node.getContentSize();
    return node.convertToWorldSpace(pf::Vec2(size.width / 2, size.height / 2));
  }
  void toggle() { tap(centreOf(*menu->getRootBtn())); }

  std::shared_ptr<GameMoreMenu> menu;
  VKButtonPtr beneath;
  int beneathTaps = 0;
  std::shared_ptr<MenuTarget> target = std::make_shared<MenuTarget>();
};

TEST_F(GameMoreMenuTest, TheMenuSlidesOutToTheToggleLeftAndBack) {
  EXPECT_FLOAT_EQ(GameMoreMenu::kMenuWidth, 300);
  EXPECT_FALSE(menu->getMenuBg()->isVisible());
  toggle();
  EXPECT_TRUE(menu->getIsOpen());
  step(0.35f);
  EXPECT_FLOAT_EQ(menu->getMenuBg()->getPositionX(), 32);
  EXPECT_FLOAT_EQ(menu->getRootBtn()->getRotation(), 180);
  EXPECT_LT(centreOf(*menu->getSettingBtn()).x, menu->getPositionX()) << "the menu lies left of the toggle";
  toggle();
  EXPECT_FALSE(menu->getMenuBg()->isVisible()) << "hidden at once";
  step(0.35f);
  EXPECT_FLOAT_EQ(menu->getMenuBg()->getPositionX(), 300);
  EXPECT_FLOAT_EQ(menu->getRootBtn()->getRotation(), 0);
}

TEST_F(GameMoreMenuTest, TwoQuickTogglesEndClosed) {
  toggle();
  // Far shorter than the 0.35 s given to a full slide elsewhere, so the second toggle arrives
  // while the first is fresh. The closing must win: x ends at 300, not at the open 32.
  step(0.05f);
  toggle();
  step(0.5f);
  EXPECT_FALSE(menu->getIsOpen());
  EXPECT_FLOAT_EQ(menu->getMenuBg()->getPositionX(), 300);
  EXPECT_FLOAT_EQ(menu->getRootBtn()->getRotation(), 0);
}

TEST_F(GameMoreMenuTest, ATapOutsideTheOpenMenuClosesItAndStillReachesWhatLiesBeneath) {
  tap(centreOf(*beneath));
  EXPECT_EQ(beneathTaps, 1) << "a closed menu keeps no touch";
  toggle();
  step(0.35f);
  tap(centreOf(*beneath));
  EXPECT_FALSE(menu->getIsOpen());
  EXPECT_EQ(beneathTaps, 2);
  EXPECT_TRUE(target->calls.empty());
}

TEST_F(GameMoreMenuTest, EachItemClosesTheMenuAndReportsAndAutoPlayCanBeDisabled) {
  const std::pair<VKButtonPtr, const char*> items[] = {
      {menu->getExitBtn(), "exit"}, {menu->getHostBtn(), "host"}, {menu->getSettingBtn(), "setting"}};
  for (const auto& [button, call] : items) {
    // The previous tap closed the menu, so every round opens it again and waits for the slide
    // before the item's centre is taken.
    toggle();
    step(0.35f);
    tap(centreOf(*button));
    EXPECT_FALSE(menu->getIsOpen()) << call;
    ASSERT_FALSE(target->calls.empty());
    EXPECT_EQ(target->calls.back(), call);
    step(0.35f);
  }
  // Acts on the item that reports "host". The three words from the loop are still in the list, so
  // a size of 3 after the tap means nothing was added.
  menu->enabledTuoguan(false);
  toggle();
  step(0.35f);
  tap(centreOf(*menu->getHostBtn()));
  EXPECT_EQ(target->calls.size(), 3u) << "the disabled auto-play item does nothing";
  EXPECT_TRUE(menu->getIsOpen()) << "a tap inside the menu is kept by it";
}

}  // namespace
}  // namespace mj
