/*
 * Checks the gold and heart buttons in a scene whose time moves only by step. For gold, that
 * covers the placeholder, the width, delayed texts and the tap for more; for the heart, a
 * countdown that start begins and that ends by running out, by stop or by leaving the scene.
 * CountingTarget records the callbacks, so a test can tell one update from two.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/uikit/KitFixture.h"
#include "ui/views/public/GoldButtonNode.h"
#include "ui/views/public/HeartButtonNode.h"

namespace mj {
namespace {

// A target that counts what the currency buttons tell it.
struct CountingTarget : GoldButtonTarget {
  int layouts = 0;
  int adds = 0;
  void goldDidUpdatePosition(GoldButtonNode&) override { ++layouts; }
  void goldDidClickedAdd(GoldButtonNode&) override { ++adds; }
};

class CurrencyButtonTest : public testsupport::KitFixture {
 protected:
  template <class Button>
  std::shared_ptr<Button> add() {
    // The button has to be in the scene for step to advance its timers and for tap to reach it.
    auto button = std::make_shared<Button>();
    button->setPosition(400, 300);
    scene_->addChild(button);
    return button;
  }
};

TEST_F(CurrencyButtonTest, ANewButtonAsksForLoginAndTheWidthFollowsTheTextFrom178) {
  auto gold = add<GoldButtonNode>();
  EXPECT_EQ(gold->getLabel()->getString(), GoldButtonNode::kNoValueText);
  struct Case {
    pf::Table value;
    const char* text;
  };
  // Null and an empty text both mean no value and bring the placeholder, while the number 0 is a
  // value.
  const Case cases[] = {{nullptr, "需登录获取"}, {"", "需登录获取"}, {0, "0"}, {"12", "12"}};
  for (const Case& c : cases) {
    gold->setString(c.value);
    EXPECT_EQ(gold->getLabel()->getString(), c.text) << c.value.dump();
  }
  gold->setString("1");
  // The button is 80 wider than its label, so a label of 98 would give exactly 178 and a narrower
  // one falls back to that minimum.
  ASSERT_LT(gold->getLabel()->getContentSize().width, 98);
  EXPECT_EQ(gold->getContentSize().width, GoldButtonNode::kMinWidth) << "a label narrower than 98";
  gold->setString("1234567890亿千万");
  const float wide = gold->getLabel()->getContentSize().width + 80;
  ASSERT_GT(wide, GoldButtonNode::kMinWidth);
  EXPECT_EQ(gold->getContentSize().width, wide);
  EXPECT_EQ(gold->getAddButton()->getContentSize().width, wide) << "the whole button is the add area";
}

TEST_F(CurrencyButtonTest, ADelayedTextShowsOnceAtItsTimeWithTheNewestText) {
  auto gold = add<GoldButtonNode>();
  auto target = std::make_shared<CountingTarget>();
  gold->setTarget(target);
  gold->setString("100", 2);
  step(1);
  // The second call replaces the waiting text but not its time: even with a delay of 0 it shows 2
  // seconds after the first call.
  gold->setString("200", 0);
  EXPECT_EQ(gold->getLabel()->getString(), "需登录获取") << "the pending update keeps the text back";
  EXPECT_EQ(target->layouts, 0);
  // The extra 0.05 takes the total safely past 2 seconds despite rounding.
  step(1.05f);
  EXPECT_EQ(gold->getLabel()->getString(), "200");
  EXPECT_EQ(target->layouts, 1) << "one update";
  EXPECT_FALSE(gold->getIsUpdatePending());
}

TEST_F(CurrencyButtonTest, TouchingTheButtonAsksTheTargetForMore) {
  auto gold = add<GoldButtonNode>();
  auto target = std::make_shared<CountingTarget>();
  gold->setTarget(target);
  gold->setString("88888");
  tap(gold->convertToWorldSpace(pf::Vec2(gold->getContentSize().width - 20, 0)));
  EXPECT_EQ(target->adds, 1);
}

TEST_F(CurrencyButtonTest, TheHeartCountdownTicksOnceASecondAndCallsBackAtItsEnd) {
  auto heart = add<HeartButtonNode>();
  int ended = 0;
  heart->setCallback([&] { ++ended; });
  heart->setRemainTime(3661);
  heart->start();
  // Starting takes the first second off at once, so 3661 shows as 3660, which is "01:01:00".
  EXPECT_EQ(*heart->getCountdownLabel()->getString(), HeartButtonNode::countdownText(3660));
  const pf::Rect countdown = heart->getCountdownLabel()->getBoundingBox();
  EXPECT_LE(countdown.getMaxY(), -GoldButtonNode::kHeight / 2) << "under the bar, not over its lower half";
  EXPECT_FLOAT_EQ(countdown.getMidX(), heart->getContentSize().width / 2);
  heart->start();  // a second start adds no tick
  step(1.0f);
  EXPECT_EQ(heart->getRemainTime(), 3659);
  EXPECT_NE(HeartButtonNode::countdownText(3660).find("01:01:00"), std::string::npos);

  heart->stop();
  heart->setRemainTime(2);
  heart->start();
  EXPECT_TRUE(heart->getCountdownLabel()->isVisible());
  step(1.0f);
  EXPECT_EQ(ended, 0);
  // The 2 became 1 at the start and 0 after the first step. The callback comes one tick later, not
  // when 0 is reached.
  step(1.05f);
  EXPECT_EQ(ended, 1) << "T seconds after the start";
  EXPECT_FALSE(heart->isRunning());
  EXPECT_FALSE(heart->getCountdownLabel()->isVisible());
}

TEST_F(CurrencyButtonTest, StartingAtZeroEndsWithinTheCall) {
  auto heart = add<HeartButtonNode>();
  int ended = 0;
  heart->setCallback([&] { ++ended; });
  // No time was set, so start calls back before it returns, and the remaining time stays at 0
  // instead of going below.
  heart->start();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(heart->getRemainTime(), 0);
  EXPECT_FALSE(heart->isRunning());
  EXPECT_FALSE(heart->getCountdownLabel()->isVisible());
}

TEST_F(CurrencyButtonTest, LeavingTheSceneCancelsTheTick) {
  auto heart = add<HeartButtonNode>();
  heart->setRemainTime(100);
  heart->start();
  heart->removeFromParent();
  // The local pointer keeps the button alive after its removal, so its state can still be read.
  EXPECT_FALSE(heart->isRunning());
}

}  // namespace
}  // namespace mj
