/*
 * Drives VKButton, VKSwitchButton and the ButtonHelper factories with simulated touches and
 * stepped time. A touch goes through Began, Moved and Ended at screen points, and the tests read
 * back the state, the visible look, the title and the listener calls. Buttons are mostly placed at
 * (200, 200) with a size of 100 by 60, so (250, 230) is the centre and 300 the right edge.
 * Automatic buttons are driven by step() and need to be in the scene before they count. The last
 * test compares rendered pixels.
 */
#include "ui/uikit/VKButton.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/fromExcel/ButtonConfig.h"
#include "platform/base/TableReader.h"
#include "platform/render/SpriteFrameCache.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/RichLabel.h"
#include "platform/base/LogCapture.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/Text.h"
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
  // Holds one entry for each click, true when the button clicked itself and false for a tap, so
  // both the number and the kind can be checked.
  std::vector<bool> clicks;
};

// The distance counts from where the touch began, and 22 itself is still allowed. From x = 250 the
// two moves reach 272 and 273, both well inside the right edge at 300, so it is the distance that
// cancels and not leaving the button.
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
    // Coming back to the starting point must not revive a press that was cancelled.
    touch(TouchPhase::Moved, start);
    touch(TouchPhase::Ended, start);
    EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u) << c.away;
    EXPECT_EQ(button->getState(), kNormalButtonState);
  }
}

TEST_F(VKButtonTest, ThePressedLookGrowsByTheScaleAndEveryClaimedTouchEndsWithThePressEndedListener) {
  auto normal = pf::LayerColor::create(pf::Color4B(0, 120, 0, 255));
  normal->setContentSize(pf::Size(100, 60));
  auto disabled = pf::LayerColor::create(pf::Color4B(90, 90, 90, 255));
  disabled->setContentSize(pf::Size(100, 60));
  auto button = ButtonHelper::createScaleButtonEx(normal, nullptr, disabled, 1.06f);
  button->setPosition(200, 200);
  scene_->addChild(button);
  int ended = 0;
  button->setPressedEndedListener([&](VKButton&) { ++ended; });
  button->setClickedListener([&](VKButton&, bool automatic) { clicks.push_back(automatic); });

  touch(TouchPhase::Began, pf::Vec2(250, 230));
  EXPECT_FLOAT_EQ(normal->getScale(), 1.06f) << "the normal node serves as the pressed one";
  EXPECT_TRUE(normal->isVisible());
  EXPECT_FLOAT_EQ(disabled->getScale(), 1);
  touch(TouchPhase::Moved, pf::Vec2(290, 230));  // 40 points: cancelled
  touch(TouchPhase::Ended, pf::Vec2(290, 230));
  // The cancelling move and the later release belong to one touch and report a single end between
  // them.
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FLOAT_EQ(normal->getScale(), 1);

  touch(TouchPhase::Began, pf::Vec2(250, 230));
  // With no Moved event, only the release point shows that the finger has left: 320 is past the
  // edge at 300. The press still reports its end, but there is no click.
  touch(TouchPhase::Ended, pf::Vec2(320, 230));  // released outside without a move
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(clicks.empty());
  tap(pf::Vec2(250, 230));
  EXPECT_EQ(clicks, std::vector<bool>{false});

  // Selecting a disabled button keeps the disabled look until it is enabled again.
  button->setEnabled(false);
  button->setSelected(true);
  EXPECT_EQ(button->getState(), kDisabledButtonState);
  EXPECT_TRUE(disabled->isVisible());
  EXPECT_FALSE(normal->isVisible());
  button->setEnabled(true);
  EXPECT_EQ(button->getState(), kSelectedButtonState);
  EXPECT_TRUE(normal->isVisible()) << "no selected background: the normal one shows";
}

TEST_F(VKButtonTest, EachStateShowsItsOwnTitleAndFallsBackToTheNormalOne) {
  auto label = pf::Text::create("", "", 24);
  auto button = VKButton::createWithNode(pf::Size(100, 60), nullptr, nullptr, nullptr, nullptr, label);
  button->setPosition(200, 200);
  scene_->addChild(button);
  // Written straight to the label, this text is not a title the button knows, so the normal state
  // has none until one is set below.
  label->setString("left over");
  button->setTitleForState("按下", kOnButtonState);
  touch(TouchPhase::Began, pf::Vec2(250, 230));
  EXPECT_EQ(label->getString(), "按下");
  touch(TouchPhase::Ended, pf::Vec2(250, 230));
  EXPECT_EQ(label->getString(), "按下") << "without a normal title the label keeps what it showed";
  // Without a state argument the title belongs to the normal state. The button is in that state
  // now, so the label changes at once.
  button->setTitleForState("确定");
  EXPECT_EQ(label->getString(), "确定");
  EXPECT_EQ(button->getTitleForState(kDisabledButtonState), "确定");
  touch(TouchPhase::Began, pf::Vec2(250, 230));
  EXPECT_EQ(label->getString(), "按下");
  touch(TouchPhase::Ended, pf::Vec2(250, 230));
  EXPECT_EQ(label->getString(), "确定");

  // A title table with only the normal text shows it in every state.
  auto typed = ButtonHelper::createButtonWithType(kGreenButton, ButtonTitle("好的"));
  for (const char* state : {kOnButtonState, kDisabledButtonState, kSelectedButtonState, kNormalButtonState}) {
    typed->updateTitleState(state);
    // Casting to a reference throws std::bad_cast if the label is not a RichLabel, so a wrong
    // label type fails the test instead of dereferencing null.
    EXPECT_EQ(*dynamic_cast<RichLabel&>(*typed->getLabel()).getString(), "好的") << state;
  }
}

TEST_F(VKButtonTest, ADisabledOrHiddenButtonLetsTheNodeBelowTakeTheTouch) {
  auto parent = pf::Node::create();
  scene_->addChild(parent);
  // Both buttons cover the same rectangle. With z -1 this one lies under the parent, which was
  // added at the default order, so a touch that the top button does not take can reach it.
  auto below = plainButton(scene_, -1);
  int belowPresses = 0;
  below->setPressedListener([&](VKButton&) { ++belowPresses; });
  auto top = plainButton(parent);
  int topPresses = 0;
  top->setPressedListener([&](VKButton&) { ++topPresses; });

  // The cases run in order on the same nodes, and each one first undoes the one before: "hidden"
  // enables the top button again, and "inside a hidden parent" shows it again. That way a single
  // cause is at work each time, so keep the order.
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
  // Ten characters of 20 points make 200, and 40 of side space gives 240. The two characters below
  // would need only 40 + 40 = 80 and are raised to the least width of 188.
  EXPECT_EQ(wide->getContentSize(), pf::Size(240, 88));
  auto narrow = ButtonHelper::createButtonWithType(kOrangeButton, "确定");
  EXPECT_EQ(narrow->getContentSize(), pf::Size(188, 88));
  // A width passed in replaces the computed one, here 150 instead of 240, and may also lie below
  // the least width of 188.
  EXPECT_EQ(ButtonHelper::createButtonWithType(kOrangeButton, "一二三四五六七八九十", 150.0f)->getContentSize().width, 150);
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

// The kit's buttons of every size and colour find their pictures wherever they are made: making
// one loads the common button atlas, which holds each of the "btn_a…" faces the table names.
TEST_F(VKButtonTest, EveryKitButtonFaceIsInTheAtlasItsMakingLoads) {
  for (const pf::Table& row : BottonConfig().get().rows()) {
    const std::string normal = pf::TableReader::fieldOr(row, "normalImage", std::string());
    // Rows whose normal image does not start with "#btn_a" are outside this check.
    if (normal.rfind("#btn_a", 0) != 0) continue;
    SCOPED_TRACE(normal);
    // Emptying the cache for each row keeps frames loaded for an earlier button from hiding that
    // this one failed to load its own.
    pf::SpriteFrameCache::reset();
    ASSERT_TRUE(ButtonHelper::createButtonWithConfig(row, "确定"));
    for (const char* state : {"normalImage", "onImage", "disImage"}) {
      const std::string image = pf::TableReader::fieldOr(row, state, std::string());
      // The leading '#' marks a sprite frame name and is cut off before the lookup. Fields without
      // it, including missing ones read as an empty string, are skipped.
      if (image.rfind('#', 0) != 0) continue;
      EXPECT_NE(pf::SpriteFrameCache::getInstance().getSpriteFrameByName(image.substr(1)), nullptr) << state << " " << image;
    }
  }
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
  // The countdown begins when the button enters the scene. After 1.1 s about 1.9 of the 3 seconds
  // are left, shown as 2; the next 2.5 s go past the end, so a second click would be noticed as
  // well.
  step(1.1f);
  EXPECT_EQ(*label->getString(), "确 定(2)");
  step(2.5f);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_TRUE(clicks[0]);
  // The click may come up to one frame late but not early; the 1e-6 only absorbs rounding in the
  // clock.
  EXPECT_GE(at[0] - t0, 3.0 - 1e-6);
  EXPECT_LE(at[0] - t0, 3.0 + 1.0 / 60 + 1e-6) << "within one tick";
  EXPECT_EQ(*label->getString(), "确 定(0)");
}

TEST_F(VKButtonTest, PushAndImageButtonsFromImageNames) {
  auto push = ButtonHelper::createPushButton({"#btn_push.png", std::nullopt, "#btn_push_dis.png"}, 1.06f);
  ASSERT_TRUE(push);
  EXPECT_EQ(push->getOnBackground(), push->getNormalBackground()) << "no pressed image: the normal one serves";
  EXPECT_NE(push->getDisBackground(), push->getNormalBackground());
  EXPECT_EQ(push->getContentSize(), push->getNormalBackground()->getContentSize());

  std::vector<pf::TouchEventType> events;
  auto image = ButtonHelper::createImageTitleButton({"#btn_round.png", std::nullopt, std::nullopt}, "#title_go.png", 90,
                                                    [&](pf::Widget&, pf::TouchEventType type) { events.push_back(type); });
  ASSERT_TRUE(image);
  EXPECT_FLOAT_EQ(image->getRotation(), 90);
  pf::Sprite* title = nullptr;
  // The title image is found by its type, as the child of the button that is a Sprite.
  for (const auto& child : image->getChildren())
    if (auto* sprite = dynamic_cast<pf::Sprite*>(child.get())) title = sprite;
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(title->getRotation(), 90) << "the title image turns with the button";
  image->setPosition(500, 300);
  scene_->addChild(image);
  touch(TouchPhase::Began, pf::Vec2(500, 300));
  EXPECT_FLOAT_EQ(image->getScale(), 1.1f);
  touch(TouchPhase::Ended, pf::Vec2(500, 300));
  EXPECT_FLOAT_EQ(image->getScale(), 1);
  // The callback hears of the end of the touch but not of its beginning; the press shows only in
  // the scale of 1.1.
  EXPECT_EQ(events, std::vector<pf::TouchEventType>{pf::TouchEventType::Ended});
}

TEST_F(VKButtonTest, AnAutomaticButtonWithoutSecondsClicksAtTheFirstTick) {
  auto button = ButtonHelper::createAutoButtonWithType(kA2GreenButton, "领取", std::nullopt, std::nullopt);
  button->setClickedListener([&](VKButton&, bool automatic) { clicks.push_back(automatic); });
  step(0.5f);
  EXPECT_TRUE(clicks.empty()) << "nothing before its scene entry";
  scene_->addChild(button);
  // 0.02 s is slightly more than one frame of 1/60 s, enough for the first tick. The full second
  // afterwards shows that the click does not repeat.
  step(0.02f);
  EXPECT_EQ(clicks, std::vector<bool>{true});
  step(1);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(VKButtonTest, ASwitchNeedsAMaskAndBothTracks) {
  testsupport::LogCapture log;
  auto track = [] { return pf::Node::create(); };
  // The arguments are the mask, the off track and the on track, in that order. Whichever one is
  // missing, the result is null and one warning names it, so the three calls must leave exactly
  // three lines.
  EXPECT_EQ(VKSwitchButton::create(nullptr, track(), track()), nullptr);
  EXPECT_EQ(VKSwitchButton::create(track(), nullptr, track()), nullptr);
  EXPECT_EQ(VKSwitchButton::create(track(), track(), nullptr), nullptr);
  const std::vector<std::string> expected{"Warning: VKSwitchButton create failed. markNode == nil",
                                          "Warning: VKSwitchButton create failed. offNode == nil",
                                          "Warning: VKSwitchButton create failed. onNode == nil"};
  EXPECT_EQ(log.lines, expected);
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
  sw->setOn(false);

  // Unlike setOn above, a tap both flips the value and calls the listener.
  tap(pf::Vec2(450, 330));
  EXPECT_TRUE(sw->getOn());
  EXPECT_EQ(changes, 1);

  // A drag right to the end and then a small step back left ends off.
  touch(TouchPhase::Began, pf::Vec2(420, 330));
  // The tap left the switch on, so the thumb starts this drag at 117, and the moves to the right
  // cannot take it any further.
  for (float x = 430; x <= 500; x += 10) touch(TouchPhase::Moved, pf::Vec2(x, 330));
  EXPECT_FLOAT_EQ(sw->getThumbNode()->getPositionX(), 57 + 60) << "held at the end";
  // Two points to the left are the last horizontal step, and its direction decides the result: the
  // switch goes off although the finger is still far to the right of where the drag began.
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
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 3; ++col) {
      auto button = ButtonHelper::createButtonWithType(types[row], "确定");
      ASSERT_TRUE(button) << types[row];
      button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      // The columns stand at x = 200, 500 and 800, and the rows run from y = 570 down to 54, so
      // all 21 buttons have their centres on the 640 point high screen.
      button->setPosition(200 + 300 * col, 600 - 86 * row - 30);
      button->setScale(0.9f);
      // The third column is really disabled, while the other two get their look by state name,
      // without a touch.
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
    // The sample lies 8 points in from the button's left edge at half its height, away from the
    // title in the middle. Converting from the button's own space takes its anchor and its scale
    // of 0.9 into account.
    const pf::Vec2 p = b->convertToWorldSpace(pf::Vec2(8, b->getContentSize().height / 2));
    // World y grows upwards while image rows count from the top, so y is flipped: 570 becomes row
    // 640 - 1 - 570 = 69.
    return shot.pixel(static_cast<int>(p.x), shot.height() - 1 - static_cast<int>(p.y));
  };
  // Buttons were stored row by row, so the first two are the normal and the pressed look of the
  // same type.
  const auto normal = centre(buttons[0]), pressed = centre(buttons[1]);
  EXPECT_LT(pressed.r + pressed.g + pressed.b, normal.r + normal.g + normal.b);
}

}  // namespace
}  // namespace mj
