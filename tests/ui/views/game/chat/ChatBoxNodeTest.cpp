/*
 * Feeds chat lines and simulated touches to the chat box and reads back its open flag, clip height
 * and line labels. The fixture puts one box on the scene; say() adds a line to it, and
 * openWhileHeld() presses and lifts one finger and reports what the press did. Lines stay in the
 * box for the length of a case, so later steps build on what was said earlier.
 */
#include "ui/views/game/chat/ChatBoxNode.h"

#include <gtest/gtest.h>

#include "support/DrawnScreen.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitFixture.h"
#include "ui/uikit/RichLabel.h"

namespace mj {
namespace {

class ChatBoxNodeTest : public testsupport::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    box_ = ChatBoxNode::create();
    box_->setPosition(200, 190);
    scene_->addChild(box_);
  }
  void say(const std::string& text, const std::string& nickname = "阿美") {
    box_->addMsg(*ChatData::create(pf::Table{{"type", ChatData::kChat}, {"tagId", 0}, {"content", text}}), nickname);
  }
  // A finger held at a point of the box, then lifted: whether the box was open while held.
  bool openWhileHeld(const pf::Vec2& inBox) {
    const pf::Vec2 at = box_->convertToWorldSpace(inBox);
    touch(pf::TouchPhase::Began, at);
    // The flag and the clip have to agree, 134 high when open and 42 when closed, so a box that
    // sets its flag without resizing counts as not open.
    const bool open = box_->getIsExpanded() && box_->getClipNode()->getClippingRegion().size.height == 134;
    touch(pf::TouchPhase::Ended, at);
    EXPECT_FALSE(box_->getIsExpanded()) << "the lifted finger closes it";
    EXPECT_EQ(box_->getClipNode()->getClippingRegion().size.height, 42);
    return open;
  }
  ChatBoxNodePtr box_;
};

TEST_F(ChatBoxNodeTest, AHeldFingerOpensTheBandOnlyFromThreeLinesOnAndOnlyInsideIt) {
  // The press is judged against the closed band: y 80 lies within the open height of 134 but above
  // 42 and opens nothing, while y 41 still does.
  const struct {
    int lines;
    pf::Vec2 at;
    bool opens;
  } cases[] = {{1, {20, 20}, false}, {2, {20, 20}, false}, {3, {20, 20}, true},
               {6, {20, 20}, true},  {6, {20, 80}, false}, {6, {360, 41}, true}};
  // Carried from row to row, so the line counts may only stay or rise: the row for 3 lines adds
  // one to the two already there.
  int said = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines at " + std::to_string(c.at.y));
    while (said < c.lines) say("第" + std::to_string(++said) + "句");
    EXPECT_EQ(openWhileHeld(c.at), c.opens);
  }
  box_->setVisible(false);
  EXPECT_FALSE(openWhileHeld(pf::Vec2(20, 20))) << "a hidden box ignores touches";
  box_->addTouchListener();  // the overlay arms it once more: still one listener
  box_->setVisible(true);
  EXPECT_TRUE(openWhileHeld(pf::Vec2(20, 20)));
}

TEST_F(ChatBoxNodeTest, TheNewestLineSitsAtTheBottomAndAWrappedOnePushesOlderLinesUp) {
  say("早");
  say("一句很长很长的话，长到要折成两行才能放得下，真的很长很长很长");
  say("好");
  const auto& labels = box_->getLineLabels();
  ASSERT_EQ(labels.size(), 3u);
  ASSERT_GE(labels[1]->getLinesCount(), 2);
  // Each text line takes 20 points, counted up from the newest. With the middle message wrapped
  // into two, the labels stand at 20, 60 and 80.
  EXPECT_FLOAT_EQ(labels[2]->getPositionY(), 20);
  EXPECT_FLOAT_EQ(labels[1]->getPositionY(), 20 + 20 * labels[1]->getLinesCount());
  EXPECT_FLOAT_EQ(labels[0]->getPositionY(), 20 * (2 + labels[1]->getLinesCount()));
  EXPECT_EQ(labels[2]->getString(), "<div fontcolor=#f3ffa6>阿美：</div>好");
  EXPECT_LE(labels[1]->getSize().width, 360);
}

TEST_F(ChatBoxNodeTest, ScreenshotOfTheOpenStrip) {
  // On the table's green cloth, where the strip stands.
  auto cloth = CompatDisplay::newColorLayer(pf::Color4B(40, 110, 80, 255));
  cloth->setContentSize(pf::Size(1138, 640));
  scene_->addChild(cloth, -1);
  for (const char* text : {"快点出牌", "等等我", "这把要胡了", "哈哈"}) say(text, "雀友");
  box_->setExpanded(true);
  step(0);
  testsupport::screenshotWithAllArt("table_chat_box");
}

}  // namespace
}  // namespace mj
