/*
 * Checks which word image frameOf picks for a seat, and that a node keeps its first sprite through
 * later calls until clear removes it.
 */
#include "ui/views/game/mjGuiYangZhuoJi/SeatJiaoPaiFlagNode.h"

#include <gtest/gtest.h>

#include <string>

namespace mj {
namespace {

TEST(SeatJiaoPaiFlagNodeTest, TheWordFollowsTheSeatsEndAndStaysOnceShown) {
  struct Case {
    bool isJiaoZui, isWin;
    const char* frame;
  };
  // Without isJiaoZui the win flag makes no difference: both of the last cases give the same
  // frame.
  for (const Case& c : {Case{true, true, "#table_word_hupai.png"}, Case{true, false, "#table_word_jiaoz.png"},
                        Case{false, false, "#table_word_weijiaoz.png"}, Case{false, true, "#table_word_weijiaoz.png"}}) {
    EXPECT_EQ(std::string(SeatJiaoPaiFlagNode::frameOf(c.isJiaoZui, c.isWin)), c.frame) << c.isJiaoZui << c.isWin;
  }
  auto node = SeatJiaoPaiFlagNode::create();
  node->setJiaoZuiFlat(true, false);
  const auto shown = node->getSprite();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getOpacity(), 0) << "fades in later";
  // These flags call for a different frame, yet the sprite must remain the same object.
  node->setJiaoZuiFlat(true, true);
  EXPECT_EQ(node->getSprite(), shown);
  node->clear();
  EXPECT_EQ(node->getSprite(), nullptr);
  EXPECT_EQ(node->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace mj
