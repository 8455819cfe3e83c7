/*
 * Drives the row of action buttons through showing, tapping and hiding, stepping the clock and
 * comparing positions with the layout formulas. Taps reach a recording target, and tutorial tips
 * arrive over the message bus and are kept in order. The row rests beyond the right edge with its
 * root at x 0, so a negative x means that it is shown. Buttons can be tapped only after the slide
 * has brought them onto the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "services/configs/EventConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/table/SeatActionMenuNode.h"
#include "ui/views/public/HandEffect.h"

namespace mj {
namespace {

using namespace MjAction;

// The seat layer's side of the menu: it records the taps.
struct MenuTarget : SeatActionMenuCallback {
  void actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, int action) override {
    (void)menu;
    taps.push_back(action);
  }
  std::vector<int> taps;
};

class SeatActionMenuNodeTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    // Tapping the double button stores a tutorial flag that outlives the menu. Clearing it before
    // and after each test keeps one test's tap from suppressing the pointing hand in another.
    resetVKData();
    // A message without an id is recorded as 0, so it still shows up in comparisons of the whole
    // list.
    regMsg(this, [this](const std::string&, const BusPayload& msg) { tips.push_back(msg.data.value("id", 0)); },
           EVENT_SHOW_TUTORIAL_TIPS);
  }
  void TearDown() override {
    resetVKData();
    SeatViewFixture::TearDown();
  }
  // The default game type sends no kong tip, so tests that pass none see only the tips of the
  // double button.
  std::shared_ptr<SeatActionMenuNode> makeMenu(int gameType = kGuoBiaoDaZhongGame) {
    auto menu = SeatActionMenuNode::create(gameType);
    menu->setTarget(target);
    scene_->addChild(menu);
    return menu;
  }
  static pf::Vec2 centreOf(const pf::Node& node) {
    return node.convertToWorldSpace(pf::Vec2(node.getContentSize().width / 2, node.getContentSize().height / 2));
  }
  // Seconds a row of the width takes to slide in.
  static float slideSeconds(float width) { return width * 0.05f / 100; }
  // Where the row's root comes to rest: its end 40 points left of the right-hand head's box, which
  // starts 192.75 points left of the right edge (a 90-point head at scale 0.95 centred 150 in).
  static float shownX(float width) { return -192.75f - 40 - width; }

  std::shared_ptr<MenuTarget> target = std::make_shared<MenuTarget>();
  std::vector<int> tips;
};

TEST_F(SeatActionMenuNodeTest, RowOverlapsItsButtonsAndSlidesInAtItsOwnPace) {
  struct Case {
    std::vector<int> actions;
    std::size_t buttons;
  };
  const std::vector<Case> cases = {
      {{kChow, kPeng, kPass}, 3},
      {{kAnGang, kTing, kDouble, kDrawWin, kPass}, 5},
      {{}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    auto menu = makeMenu();
    menu->show(c.actions);
    const auto& buttons = menu->getButtons();
    ASSERT_EQ(buttons.size(), c.buttons);
    // An empty row has no button to measure, so its width falls back to 0 and the row becomes 10 +
    // 5 = 15 points wide.
    const float w = c.buttons ? buttons[0]->getContentSize().width : 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      // Neighbours overlap by 20 points: buttons 120 wide would stand at 10, 110 and 210. Three of
      // them make a row of 10 + 3 * 100 + 5 = 315, which slides in over 0.1575 s and rests at x
      // -547.75.
      EXPECT_FLOAT_EQ(buttons[i]->getPosition().x, 10 + i * (w - 20));
      EXPECT_FLOAT_EQ(buttons[i]->getPosition().y, 0);
      EXPECT_EQ(menu->getActionOfButton(*buttons[i]), c.actions[i]);
    }
    const float width = 10 + c.buttons * (w - 20) + 5;
    EXPECT_FLOAT_EQ(menu->getRootNode()->getContentSize().width, width);
    if (c.buttons) {
      step(slideSeconds(width) / 2);
      EXPECT_GT(menu->getRootNode()->getPosition().x, shownX(width));
    }
    // The extra frame carries the slide past its end, so that rounding in the two half steps
    // cannot leave the row just short of its rest.
    step(slideSeconds(width) / 2 + 1.0f / 60);
    EXPECT_FLOAT_EQ(menu->getRootNode()->getPosition().x, shownX(width));
    menu->removeFromParent();
  }
}

TEST_F(SeatActionMenuNodeTest, MenuStandsOnTheRightEdgeAndItsButtonsLieBeyondItAtRest) {
  auto menu = makeMenu();
  menu->show({kPeng, kPass});
  // No time has passed since show(), so the row is still at its start: the first button's inset of
  // 10 puts it at 1148, just past the 1138-point screen.
  const auto rest = menu->getButtons()[0]->convertToWorldSpace(pf::Vec2(0, 0));
  EXPECT_FLOAT_EQ(rest.x, 1138 + 10);
  EXPECT_FLOAT_EQ(rest.y, 120);
}

TEST_F(SeatActionMenuNodeTest, ASecondShowRebuildsTheRowAndMovesItToTheNewWidth) {
  auto menu = makeMenu();
  menu->show({kChow, kPeng, kPass});
  step(0.3f);
  // This copy of the pointer keeps the old button alive after the rebuild, so that its missing
  // parent can be checked.
  const auto first = menu->getButtons()[0];
  menu->show({kPeng, kPass});
  EXPECT_EQ(first->getParent(), nullptr);
  ASSERT_EQ(menu->getButtons().size(), 2u);
  const float w = menu->getButtons()[0]->getContentSize().width, width = 10 + 2 * (w - 20) + 5;
  step(slideSeconds(width) + 1.0f / 60);
  EXPECT_FLOAT_EQ(menu->getRootNode()->getPosition().x, shownX(width));
}

TEST_F(SeatActionMenuNodeTest, ATapReportsItsActionAndLeavesTheMenuShown) {
  auto menu = makeMenu();
  menu->show({kChow, kPeng, kPass});
  // 0.3 s covers the slide of a row up to 600 points wide (600 * 0.05 / 100).
  step(0.3f);
  tap(centreOf(*menu->getButtons()[1]));
  EXPECT_EQ(target->taps, std::vector<int>{kPeng});
  step(0.2f);
  // The menu only reports the tap and stays where it is, fully opaque; hiding it is left to the
  // target.
  EXPECT_LT(menu->getRootNode()->getPosition().x, 0);
  EXPECT_EQ(menu->getRootNode()->getOpacity(), 255);
}

TEST_F(SeatActionMenuNodeTest, HideFadesTheRowThenPutsItBeyondTheEdgeFullyOpaque) {
  auto menu = makeMenu();
  menu->show({kPeng, kPass});
  step(0.3f);
  menu->hide();
  step(0.05f);
  // The displayed opacity of a button's face includes what it inherits from the row, so it shows
  // the fade as the player sees it.
  const auto& face = *menu->getButtons()[0]->getNormalBackground();
  EXPECT_LT(face.getDisplayedOpacity(), 200);
  step(0.07f);
  // By 0.12 s the fade is over. The row must be opaque again as well as parked, or the next show
  // would slide in an invisible row.
  EXPECT_EQ(menu->getRootNode()->getPosition(), pf::Vec2(0, 0));
  EXPECT_EQ(face.getDisplayedOpacity(), 255);
}

// The seat layer hides the menu on a tap and may show it again at the next reload, 1/30 s later.
TEST_F(SeatActionMenuNodeTest, AShowDuringTheFadeOfAHideSlidesInAFullyOpaqueRow) {
  auto menu = makeMenu();
  menu->show({kPeng, kPass});
  step(0.3f);
  menu->hide();
  step(0.05f);
  // The hide is still fading at 0.05 s. This show has to cancel what is left of it, otherwise the
  // fade's end would send the new row back beyond the edge.
  menu->show({kChow, kPass});
  step(0.3f);
  EXPECT_LT(menu->getRootNode()->getPosition().x, 0);
  EXPECT_EQ(menu->getButtons()[0]->getNormalBackground()->getDisplayedOpacity(), 255);
}

TEST_F(SeatActionMenuNodeTest, DoubleButtonPointsTheWayUntilItIsTappedOnce) {
  auto menu = makeMenu();
  menu->show({kDouble, kPass});
  EXPECT_EQ(tips, std::vector<int>{502});
  ASSERT_TRUE(menu->getDoubleHand());
  // The hand is a child of the double button itself, so it moves along with the sliding row.
  EXPECT_EQ(menu->getDoubleHand()->getParent(), menu->getButtons()[0].get());
  step(0.3f);
  tap(centreOf(*menu->getButtons()[0]));
  EXPECT_EQ(target->taps, std::vector<int>{kDouble});
  EXPECT_FALSE(menu->getDoubleHand());
  EXPECT_TRUE(VKData()[kTutorialIds].value("jiabei", false));

  // The stored flag holds back only the hand; tip 502 goes out again on each show.
  menu->show({kDouble, kPass});
  EXPECT_EQ(tips, (std::vector<int>{502, 502}));
  EXPECT_FALSE(menu->getDoubleHand());
}

TEST_F(SeatActionMenuNodeTest, KongTipGoesOutOnEveryShowOfAKongInTheGuiyangGameOnly) {
  struct Case {
    int gameType;
    std::vector<int> actions;
    std::size_t tipsAfterTwoShows;
  };
  const std::vector<Case> cases = {
      {kGuiYangZhuoJiGame, {kAnGang, kPass}, 2},
      {kGuiYangZhuoJiGame, {kChowGang, kPass}, 2},
      {kGuiYangZhuoJiGame, {kPeng, kPass}, 0},
      {kGuoBiaoDaZhongGame, {kAnGang, kPass}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType);
    tips.clear();
    auto menu = makeMenu(c.gameType);
    menu->show(c.actions);
    menu->show(c.actions);
    // Only tip 507 is counted. Showing the same row twice tells a tip sent on every show (2) from
    // one sent only the first time (1).
    EXPECT_EQ(std::count(tips.begin(), tips.end(), 507), static_cast<long>(c.tipsAfterTwoShows));
    menu->removeFromParent();
  }
}

TEST_F(SeatActionMenuNodeTest, ATouchOnTheShownRowIsKeptFromTheTableBelow) {
  auto menu = makeMenu();
  menu->show({kPeng, kPass});
  step(0.3f);
  auto below = pf::Node::create();
  below->setContentSize(pf::Size(1138, 640));
  scene_->addChild(below, -1);
  int heard = 0;
  auto listener = pf::EventListenerTouchOneByOne::create();
  // The pre-increment makes the result true on each call, so the listener counts the touch and
  // also claims it.
  listener->onTouchBegan = [&](const pf::Touch&) { return ++heard > 0; };
  touches().addEventListenerWithSceneGraphPriority(listener, below.get());
  // The first button starts at x 10, so a tap at 2 hits the row but no button.
  tap(menu->getRootNode()->convertToWorldSpace(pf::Vec2(2, 2)));  // in the row, left of the first button
  ASSERT_TRUE(target->taps.empty());
  // This tap misses the row and must reach the listener. It proves that the listener works, so a
  // count of exactly 1 means the earlier tap was held back.
  tap(pf::Vec2(300, 300));
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace mj
