/*
 * Checks plain, typed, automatic and switch buttons by sending touches and time steps through a
 * test scene. Listeners record what reaches them, so a test can compare the visible state with the
 * clicks, presses or value changes that were reported. The last test draws a grid of button looks
 * into an image and compares pixels.
 */
#include "app/uikit/VKButton.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RichLabel.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

using pf::TouchPhase;

class VKButtonTest : public testsupport::KitFixture {
 protected:
  // A 100 × 60 button at (200, 200)–(300, 260) that counts its clicks.
  VKButtonPtr plainButton(const pf::NodePtr& parent, int z = 0) {
    auto button = VKButton::createWithNode(pf::Size(100, 60), pf::LayerColor::create(pf::Color4B(200, 0, 0, 255)));
    button->setPosition(200, 200);
    button->setClickedListener([this](VKButton&, bool automatic) { clicks.push_back(automatic); });
    parent->addChild(button, z);
    return button;
  }
  // One entry for each click; true marks a click the button made by itself.
  std::vector<bool> clicks;
};

TEST_F(VKButtonTest, ATouchStrayingMoreThan22PointsIsCancelledAtOnce) {
  auto button = plainButton(scene_);
  const pf::Vec2 start(250, 230);
  struct Case {
    float away;
    bool clicks;
  } cases[] = {{22, true}, {23, false}};
  for (const Case& c : cases) {
    clicks.clear();
    touch(TouchPhase::Began, start);
    EXPECT_EQ(button->getState(), kOnButtonState);
    touch(TouchPhase::Moved, start + pf::Vec2(c.away, 0));
    EXPECT_EQ(button->getState(), c.clicks ? kOnButtonState : kNormalButtonState) << c.away;
    // The finger comes back to the start before it lifts, so a touch cancelled at 23 points must
    // stay cancelled: ending inside the button does not bring the click back.
    touch(TouchPhase::Moved, start);
    touch(TouchPhase::Ended, start);
    EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u) << c.away;
    EXPECT_EQ(button->getState(), kNormalButtonState);
  }
}

TEST_F(VKButtonTest, ADisabledOrHiddenButtonLetsTheNodeBelowTakeTheTouch) {
  auto parent = pf::Node::create();
  scene_->addChild(parent);
  // With z -1 it lies under the other button at the same place, so it gets a press only when the
  // upper one refuses the touch.
  auto below = plainButton(scene_, -1);
  int belowPresses = 0;
  below->setPressedListener([&](VKButton&) { ++belowPresses; });
  auto top = plainButton(parent);
  int topPresses = 0;
  top->setPressedListener([&](VKButton&) { ++topPresses; });

  // The rows run in order on the same two buttons, and each later row that needs it first undoes
  // the change made before it, so they cannot be reordered freely.
  struct Case {
    const char* what;
    std::function<void()> make;
    bool topTakes;
  } cases[] = {
      {"enabled and shown", [] {}, true},
      {"disabled", [&] { top->setEnabled(false); }, false},
      {"hidden", [&] {
         top->setEnabled(true);
         top->setVisible(false);
       }, false},
      {"inside a hidden parent", [&] {
         top->setVisible(true);
         parent->setVisible(false);
       }, false},
  };
  for (const Case& c : cases) {
    c.make();
    topPresses = belowPresses = 0;
    tap(pf::Vec2(250, 230));
    EXPECT_EQ(topPresses, c.topTakes ? 1 : 0) << c.what;
    EXPECT_EQ(belowPresses, c.topTakes ? 0 : 1) << c.what;
  }
}

TEST_F(VKButtonTest, ATypedButtonIsAsWideAsItsTitlePlusSideSpaceAtLeastItsLeastWidth) {
  pf::FontMetrics::use(std::make_shared<pf::FixedAdvanceFont>(0.625f));  // 20 points a character at 32
  auto wide = ButtonHelper::createButtonWithType(kOrangeButton, "一二三四五六七八九十");
  ASSERT_TRUE(wide);
  // Ten characters of 20 points make 200, and the side space of 40 brings the width to 240.
  EXPECT_EQ(wide->getContentSize(), pf::Size(240, 88));
  auto narrow = ButtonHelper::createButtonWithType(kOrangeButton, "确定");
  // Two characters would need only 40 + 40 = 80, so the least width of this type, 188, applies.
  EXPECT_EQ(narrow->getContentSize(), pf::Size(188, 88));
  // A width passed by the caller replaces the computed one even when the title needs more: 150
  // instead of 240.
  EXPECT_EQ(ButtonHelper::createButtonWithType(kOrangeButton, "一二三四五六七八九十", 150.0f)->getContentSize().width, 150);
  // This type yields no button here, so a caller has to be ready for null.
  EXPECT_EQ(ButtonHelper::createButtonWithType(kNewSmallRedButton, "x"), nullptr);

  // Every state's font size and colour reach the title, even with one text for all.
  auto* label = dynamic_cast<RichLabel*>(narrow->getLabel().get());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getDefaultLabelType(), RichLabel::DEFAULT_TYPE_DIV1);
  narrow->setEnabled(false);
  EXPECT_EQ(label->getDefaults().fontColor, pf::Color3B(0x2b, 0x2b, 0x2b));
  narrow->setEnabled(true);
  EXPECT_EQ(label->getDefaults().fontColor, pf::Color3B(0x59, 0x28, 0x00));
  EXPECT_EQ(*label->getString(), "确定");
}

TEST_F(VKButtonTest, AnAutomaticButtonClicksItselfOnceWhenItsSecondsHaveRunOut) {
  auto button = ButtonHelper::createAutoButtonWithType(kGreenButton, "确 定", std::nullopt, 3.0f);
  ASSERT_TRUE(button);
  auto* label = dynamic_cast<RichLabel*>(button->getLabel().get());
  std::vector<double> at;
  button->setClickedListener([&](VKButton&, bool automatic) {
    clicks.push_back(automatic);
    at.push_back(now());
  });
  EXPECT_EQ(*label->getString(), "确 定") << "the bare title until the first tick";
  const double t0 = now();
  scene_->addChild(button);
  // After 1.1 of the 3 seconds 1.9 are left, which the title shows as 2.
  step(1.1f);
  EXPECT_EQ(*label->getString(), "确 定(2)");
  // This brings the total to 3.6 seconds, well past the end, so a count of one click also shows
  // that the button does not fire again.
  step(2.5f);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_TRUE(clicks[0]);
  // The click may come up to one frame of 1/60 second late but not early; the 1e-6 absorbs the
  // rounding of the summed steps.
  EXPECT_GE(at[0] - t0, 3.0 - 1e-6);
  EXPECT_LE(at[0] - t0, 3.0 + 1.0 / 60 + 1e-6) << "within one tick";
  EXPECT_EQ(*label->getString(), "确 定(0)");
}

TEST_F(VKButtonTest, TheSwitchSnapsToTheLastHorizontalStepAndTravelsFrom57To117) {
  auto sw = ButtonHelper::createSwitchButton();
  ASSERT_TRUE(sw);
  sw->setPosition(400, 300);
  scene_->addChild(sw);
  int changes = 0;
  sw->setChangeValueListener([&](VKSwitchButton&) { ++changes; });
  EXPECT_EQ(sw->getContentSize(), pf::Size(174, 64));
  EXPECT_FALSE(sw->getOn());
  EXPECT_FLOAT_EQ(sw->getThumbNode()->getPositionX(), 57);
  sw->setOn(true);
  EXPECT_FLOAT_EQ(sw->getThumbNode()->getPositionX(), 117);
  EXPECT_EQ(changes, 0) << "setting the value from code calls no listener";
  // Back to off, so that the tap below has something to turn on.
  sw->setOn(false);

  // The point is 50 right of and 30 above the switch's position, inside its 174 × 64 area; a plain
  // tap flips the value.
  tap(pf::Vec2(450, 330));
  EXPECT_TRUE(sw->getOn());
  EXPECT_EQ(changes, 1);

  // A drag right to the end and then a small step back left ends off.
  touch(TouchPhase::Began, pf::Vec2(420, 330));
  // The tap has left the switch on with its thumb at 117, so these 80 points to the right must not
  // push it any further.
  for (float x = 430; x <= 500; x += 10) touch(TouchPhase::Moved, pf::Vec2(x, 330));
  EXPECT_FLOAT_EQ(sw->getThumbNode()->getPositionX(), 57 + 60) << "held at the end";
  // Two points to the left are enough: the direction of the last move decides, not the place of
  // the thumb, which was still near the right end.
  touch(TouchPhase::Moved, pf::Vec2(498, 330));
  touch(TouchPhase::Ended, pf::Vec2(498, 330));
  EXPECT_FALSE(sw->getOn());
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(sw->getThumbNode()->getPositionX(), 57);
}

TEST_F(VKButtonTest, ScreenshotOfTheButtonLooksInTheirThreeStates) {
  scene_->addChild(pf::LayerColor::create(pf::Color4B(40, 60, 90, 255)));
  const int types[] = {kGreenButton, kBlueButton, kOrangeButton, kNewSmallGreenButton, kA2GreenButton,
                       kA3GreenButton, kA4GreenButton};
  const char* states[] = {kNormalButtonState, kOnButtonState, kDisabledButtonState};
  std::vector<VKButtonPtr> buttons;
  // Buttons are stored row by row, so the first three entries are one type in its normal, pressed
  // and disabled look.
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 3; ++col) {
      auto button = ButtonHelper::createButtonWithType(types[row], "确定");
      ASSERT_TRUE(button) << types[row];
      button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      // The columns stand at x 200, 500 and 800, and the rows run from y 570 down to 570 - 6 * 86
      // = 54, so the centres of all 21 buttons lie inside the 1138 × 640 picture.
      button->setPosition(200 + 300 * col, 600 - 86 * row - 30);
      button->setScale(0.9f);
      // The last column is really disabled; the other two only have their look set, without any
      // touch.
      if (col == 2) button->setEnabled(false);
      else button->updateTitleState(states[col]);
      scene_->addChild(button);
      buttons.push_back(button);
    }
  }
  step(0);
  const pf::Image shot = testsupport::screenshot("uikit_button_looks");
  ASSERT_EQ(shot.width(), 1138);
  ASSERT_EQ(shot.height(), 640);
  // The pressed look is the same image darkened: its centre is darker than the normal one's.
  auto centre = [&](const VKButtonPtr& b) {
    // The sample is taken 8 points from the left edge at half height, away from the middle where
    // the title's colour would disturb the comparison.
    const pf::Vec2 p = b->convertToWorldSpace(pf::Vec2(8, b->getContentSize().height / 2));
    // World y grows upwards while image rows count from the top, so y is flipped: y 0 becomes row
    // 639.
    return shot.pixel(static_cast<int>(p.x), shot.height() - 1 - static_cast<int>(p.y));
  };
  const auto normal = centre(buttons[0]), pressed = centre(buttons[1]);
  EXPECT_LT(pressed.r + pressed.g + pressed.b, normal.r + normal.g + normal.b);
}

}  // namespace
}  // namespace mj
