#include "ui/views/private/PrivateFrameNode.h"

#include <gtest/gtest.h>

#include "support/ScreenFixture.h"

namespace mj {
namespace {

class PrivateFrameNodeTest : public testsupport::ScreenFixture {};

// The title strip comes and goes with the title, the frame growing and shrinking with it, and a
// new strip has its label right of centre again.
TEST_F(PrivateFrameNodeTest, AnEmptyTitleRemovesTheStripAndANewTitleMakesItAnew) {
  PrivateFrameNode frame(pf::Table{{"title", "实时战况"}, {"containerSize", {{"width", 400}, {"height", 200}}}});
  ASSERT_NE(frame.getTitleNode(), nullptr);
  EXPECT_EQ(frame.getTitleLabel()->getString(), "实时战况");
  EXPECT_GT(frame.getTitleLabel()->getPositionX(), 0) << "right of the strip's centre";
  const float titled = frame.getContentSize().height;

  frame.setTitle("");
  EXPECT_EQ(frame.getTitleNode(), nullptr);
  EXPECT_LT(frame.getContentSize().height, titled);

  frame.setTitle("我的战绩");
  ASSERT_NE(frame.getTitleNode(), nullptr);
  EXPECT_EQ(frame.getTitleLabel()->getString(), "我的战绩");
  EXPECT_EQ(frame.getTitleLabel()->getPositionX(), PrivateFrameNode::kTitleOffset);
  EXPECT_EQ(frame.getContentSize().height, titled);
  const auto strip = frame.getTitleNode();
  frame.setTitle("实时战况");
  EXPECT_EQ(frame.getTitleNode(), strip) << "made once";
}

}  // namespace
}  // namespace mj
