/*
 * Checks a pair of numbers drawn as digit sprites around a slash, and a bubble that fits itself
 * around a short text. updateProgressLabel() rebuilds just the side whose number changed, so the
 * test compares sprite pointers to tell a redrawn side from a kept one. The bubble is measured
 * again after its content changes, for both alignments, because the right-hand one mirrors its
 * background.
 */
#include "ui/uikit/NumberLabelNode.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "ui/uikit/BubbleNode.h"

namespace mj {
namespace {

class NumberLabelNodeTest : public testsupport::KitFixture {
 protected:
  static std::vector<float> xsOf(const std::vector<pf::SpritePtr>& digits) {
    std::vector<float> xs;
    for (const auto& d : digits) xs.push_back(d->getPositionX());
    return xs;
  }
};

TEST_F(NumberLabelNodeTest, DigitsStandAnEqualStepFromTheSlashAndOnlyAChangedSideIsRedrawn) {
  NumberLabelNode label;
  const pf::SpritePtr& slash = label.getMidProgressLabel();
  ASSERT_NE(slash, nullptr);
  EXPECT_EQ(slash->getLocalZOrder(), 4);
  // This one distance separates the nearest digit from the slash's centre and neighbouring digits
  // from each other, so the 10 on the right stands at step and 2 * step.
  const float step = slash->getContentSize().width / 2 + 12;
  EXPECT_EQ(xsOf(label.getLeftDigits()), std::vector<float>{-step}) << "0 / 0 at first";
  EXPECT_EQ(xsOf(label.getRightDigits()), std::vector<float>{step});

  label.updateProgressLabel(3, 10);
  const std::vector<pf::SpritePtr> left = label.getLeftDigits();
  EXPECT_EQ(xsOf(left), std::vector<float>{-step});
  EXPECT_EQ(xsOf(label.getRightDigits()), (std::vector<float>{step, 2 * step}));
  for (const auto& d : label.getRightDigits()) {
    EXPECT_EQ(d->getLocalZOrder(), 6);
    EXPECT_EQ(d->getPositionY(), slash->getPositionY());
    EXPECT_EQ(d->getParent(), &label);
  }
  // A copy of the pointers keeps the old sprites alive through the next update, so they can still
  // be asked for their parent.
  const std::vector<pf::SpritePtr> right = label.getRightDigits();

  label.updateProgressLabel(3, 12);
  EXPECT_EQ(label.getLeftDigits(), left) << "the left side stays as drawn";
  ASSERT_EQ(label.getRightDigits().size(), 2u);
  EXPECT_NE(label.getRightDigits()[1], right[1]);
  EXPECT_EQ(right[1]->getParent(), nullptr) << "old digits leave the node";
  EXPECT_EQ(label.getRightNumber(), 12);

  label.updateProgressLabel(123, 12);
  EXPECT_EQ(xsOf(label.getLeftDigits()), (std::vector<float>{-3 * step, -2 * step, -step}))
      << "the last digit is nearest the slash";
  // One slash, three digits for 123 and two for 12 make six; a higher count would mean old digits
  // were left behind.
  EXPECT_EQ(label.getChildrenCount(), 1u + 3 + 2);
}

TEST_F(NumberLabelNodeTest, ABubbleCapsNumbersAboveNinetyNineAndKeepsTenPointMarginsAroundItsText) {
  struct Case {
    pf::Table content;
    std::string text;
  };
  // The cap starts at 100 and applies to numbers; these texts pass through unchanged.
  const std::vector<Case> cases = {{100, "99+"}, {99, "99"}, {"新", "新"}, {"有新活动", "有新活动"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BubbleNode::textOf(c.content), c.text);
  }

  for (const pf::Vec2& align : {BubbleNode::kLeftMiddle, BubbleNode::kRightMiddle}) {
    SCOPED_TRACE(align.x);
    const bool right = align == BubbleNode::kRightMiddle;
    BubbleNode bubble("新", align);
    EXPECT_FALSE(bubble.isVisible()) << "bubbles start hidden";
    EXPECT_EQ(bubble.getAnchorPoint(), align);
    const float one = bubble.getLabel()->getContentSize().width;
    EXPECT_EQ(bubble.getContentSize(), pf::Size(10 + one + 10, 32));
    EXPECT_EQ(bubble.getBackground()->getPreferredSize(), bubble.getContentSize());
    EXPECT_EQ(bubble.getBackground()->getScaleX(), right ? -1 : 1) << "mirrored on the right";

    bubble.setContent("12345");
    const float five = bubble.getLabel()->getContentSize().width;
    EXPECT_FLOAT_EQ(bubble.getContentSize().width, 10 + five + 10);
    EXPECT_EQ(bubble.getBackground()->getPreferredSize(), bubble.getContentSize());
    EXPECT_EQ(bubble.getLabel()->getAnchorPoint(), right ? pf::Vec2(1, 0.5f) : pf::Vec2(0, 0.5f));
    // The label is anchored on the side the bubble is aligned to, 10 in from that edge: at 10 on
    // the left, or at the full width less 10 on the right.
    EXPECT_FLOAT_EQ(bubble.getLabel()->getPositionX(), right ? 10 + five : 10);
    EXPECT_FLOAT_EQ(bubble.getLabel()->getPositionY(), 16);
    // The background lies over the bubble's own rectangle, mirrored or not.
    EXPECT_EQ(bubble.getBackground()->getBoundingBox().size, bubble.getContentSize());
    EXPECT_EQ(bubble.getBackground()->getBoundingBox().origin, pf::Vec2(0, 0));

    bubble.show();
    EXPECT_TRUE(bubble.isVisible());
    EXPECT_TRUE(bubble.getBackground()->isVisible());
    bubble.hide();
    EXPECT_FALSE(bubble.getBackground()->isVisible());
  }
}

TEST_F(NumberLabelNodeTest, ABubbleWithoutContentStaysEmpty) {
  BubbleNode bubble;
  EXPECT_EQ(bubble.getLabel(), nullptr);
  // A bubble made without content builds no label when some is set later; show() still makes the
  // node itself visible.
  bubble.setContent(5);
  bubble.show();
  EXPECT_EQ(bubble.getChildrenCount(), 0u);
  EXPECT_TRUE(bubble.isVisible());
}

}  // namespace
}  // namespace mj
