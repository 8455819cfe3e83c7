/*
 * Checks a toast's layout, its refusal of a missing text, its log line and its timed exit.
 * ToastNode::create sizes the background from the text plus fixed margins and shrinks the text
 * once the sum would pass the screen width. moveOut then waits, fades text and background together
 * and hands the toast to a callback, which here takes it out of the scene.
 */
#include "ui/uikit/ToastNode.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "KitFixture.h"
#include "platform/base/LogCapture.h"

namespace mj {
namespace {

class ToastNodeTest : public testsupport::KitFixture {};

TEST_F(ToastNodeTest, TheBackgroundFramesTheTextAndAWideTextIsScaledToTheScreen) {
  struct Case {
    std::string text;
    float fontSize;
    float scale;
    pf::Size size;
  };
  // Screen 1138 wide; the fixed-advance font makes each character as wide as the font size.
  const float wide = (1138.0f - 236) / (50 * 24);
  // The margins take 118 points on either side, which leaves 1138 - 236 = 902 for the text. 38
  // characters need 912 and shrink to about 0.989; 50 need 1200 and shrink to about 0.75. The
  // height follows the shrunken text, but its 44 points of margin stay whole.
  const float justOver = (1138.0f - 236) / (38 * 24);  // 38 × 24 + 236 = 1148
  const std::vector<Case> cases = {
      {"保存成功", 24, 1, {4 * 24 + 236, 24 + 44}},
      {"发言太快了", 30, 1, {5 * 30 + 236, 30 + 44}},
      {std::string(37, 'w'), 24, 1, {37 * 24 + 236, 24 + 44}},  // 1124: fits
      {std::string(38, 'w'), 24, justOver, {1138, 24 * justOver + 44}},
      {std::string(50, 'w'), 24, wide, {1138, 24 * wide + 44}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ToastNode::Options options;
    options.fontSize = c.fontSize;
    auto toast = ToastNode::create(c.text, options);
    EXPECT_FLOAT_EQ(toast->getLabel()->getScale(), c.scale);
    EXPECT_FLOAT_EQ(toast->getContentSize().width, c.size.width);
    EXPECT_FLOAT_EQ(toast->getContentSize().height, c.size.height);
    EXPECT_EQ(toast->getBackground()->getPreferredSize(), toast->getContentSize());
    EXPECT_EQ(toast->getBackground()->getPosition(), pf::Vec2(0, 0));
    EXPECT_EQ(toast->getBackground()->getAnchorPoint(), pf::Vec2(0, 0));
    EXPECT_EQ(toast->getLabel()->getPosition(), pf::Vec2(118, 22));
    EXPECT_EQ(toast->getLabel()->getAnchorPoint(), pf::Vec2(0, 0));
    EXPECT_GT(toast->getLabel()->getLocalZOrder(), toast->getBackground()->getLocalZOrder()) << "text above";
    if (c.scale < 1) {
      const float textRight = 118 + toast->getLabel()->getContentSize().width * c.scale;
      EXPECT_FLOAT_EQ(textRight, 1138 - 118) << "118 points of margin on the right too";
    }
  }
}

TEST_F(ToastNodeTest, ATextOfNoneIsRefusedAndEveryToastIsLogged) {
  testsupport::LogCapture log;
  try {
    // std::nullopt means no text at all and throws, while the empty string further down is a valid
    // text that still makes and logs a toast.
    ToastNode::create(std::nullopt);
    ADD_FAILURE() << "a toast of none was made";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "ToastNode msg is nil");
  }
  ToastNode::Options options;
  options.fontColor = pf::Color4B(255, 0, 0, 255);
  auto toast = ToastNode::create("", options);
  EXPECT_EQ(toast->getLabel()->getTextColor(), pf::Color4B(255, 0, 0, 255));
  EXPECT_EQ(ToastNode::create("订单已发送")->getLabel()->getTextColor(), pf::Color4B(255, 255, 255, 255));
  std::vector<std::string> toastLines;  // the atlas of the background is not loaded here, which logs too
  for (const std::string& line : log.lines)
    if (line.starts_with("showed toast")) toastLines.push_back(line);
  EXPECT_EQ(toastLines, (std::vector<std::string>{"showed toast context：", "showed toast context：订单已发送"}));
}

TEST_F(ToastNodeTest, MoveOutWaitsThenFadesAndHandsTheToastToTheCallback) {
  struct Case {
    // Set delay and fadeTime together or leave both out: the call below reads both as soon as
    // delay is present.
    std::optional<float> delay;  // none: the default
    std::optional<float> fadeTime;
    float fadeStart;
    float end;
  };
  const std::vector<Case> cases = {{std::nullopt, std::nullopt, 1.0f, 1.3f}, {2.5f, 0.5f, 2.5f, 3.0f}, {0, 0.3f, 0, 0.3f}};
  const float frame = 1.0f / 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    auto toast = ToastNode::create("保存成功");
    scene_->addChild(toast);
    const double start = now();
    std::vector<double> calls;
    ToastNode::Callback removeIt = [&](const ToastNodePtr& done) {
      EXPECT_EQ(done, toast);
      EXPECT_EQ(done->getLabel()->getOpacity(), 0);
      EXPECT_EQ(done->getBackground()->getOpacity(), 0) << "the background has faded with the text";
      calls.push_back(now() - start);
      done->removeFromParent();
    };
    if (c.delay) {
      toast->moveOut(removeIt, *c.delay, *c.fadeTime);
    } else {
      toast->moveOut(removeIt);
    }
    // t counts from the moveOut call. Stepping by what is left until then keeps rounding from
    // adding up over several calls.
    auto runUntil = [&](float t) { step(static_cast<float>(start + t - now())); };
    if (c.fadeStart > 0) {
      // The checks keep two frames clear of the start and the end of the fade, since an action may
      // begin or finish a frame off the exact time.
      runUntil(c.fadeStart - 2 * frame);
      EXPECT_EQ(toast->getLabel()->getOpacity(), 255) << "still waiting";
      EXPECT_EQ(toast->getBackground()->getOpacity(), 255);
    }
    runUntil((c.fadeStart + c.end) / 2);
    // A fade of 0.3 s takes 18 frames and changes the opacity by about 255 / 18 = 14 in each, so a
    // tolerance of 20 covers one frame of lag.
    EXPECT_NEAR(toast->getLabel()->getOpacity(), 128, 20) << "half way through the fade";
    EXPECT_NEAR(toast->getBackground()->getOpacity(), 128, 20);
    EXPECT_TRUE(calls.empty());
    runUntil(c.end + 2 * frame);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], c.end, frame + 1e-6) << "within one frame of the fade's end";
    // The callback has removed the toast from the scene, but the local pointer still holds it, so
    // its parent can be read.
    EXPECT_EQ(toast->getParent(), nullptr);
    step(1);
    EXPECT_EQ(calls.size(), 1u) << "called once";
  }
}

}  // namespace
}  // namespace mj
