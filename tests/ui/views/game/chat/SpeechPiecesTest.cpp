// The table's voice tip and chat log: the tip's length text and size, and chat lines whose
// nickname and text stay text however they are written.
#include <gtest/gtest.h>

#include "services/models/chat/ChatData.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/chat/ChatBoxNode.h"
#include "ui/views/game/chat/SpeechTipNode.h"
#include "ui/uikit/KitFixture.h"

namespace testsupport {
namespace {

class SpeechPiecesTest : public KitFixture {};

TEST_F(SpeechPiecesTest, TheTipGrowsWithItsSecondsTowardsItsSide) {
  for (bool isLeft : {true, false}) {
    SCOPED_TRACE(isLeft);
    auto tip = mj::SpeechTipNode::create(isLeft);
    tip->setPosition(500, 300);
    scene_->addChild(tip);
    tip->updateLayout(3);
    EXPECT_EQ(tip->getTimeLabel()->getString(), "3s");
    const float shortWidth = tip->getContentSize().width;
    tip->updateLayout(14);
    EXPECT_EQ(tip->getTimeLabel()->getString(), "14s");
    EXPECT_GT(tip->getContentSize().width, shortWidth);
    // A left tip starts at its point and grows right; a right one ends there.
    const float left = tip->convertToWorldSpace(pf::Vec2()).x;
    const float right = tip->convertToWorldSpace(pf::Vec2(tip->getContentSize().width, 0)).x;
    EXPECT_FLOAT_EQ(isLeft ? left : right, 500);
  }
}

TEST_F(SpeechPiecesTest, ChatLinesEscapeTheirTextAndOpenWhileTouched) {
  auto box = mj::ChatBoxNode::create();
  box->setPosition(20, 100);
  scene_->addChild(box);
  auto chat = [](pf::Table content, int type = mj::ChatData::kChat) {
    return mj::ChatData::create(pf::Table{{"type", type}, {"tagId", 0}, {"content", std::move(content)}});
  };
  box->addMsg(*chat("你好"), "<div fontcolor=#ff0000>红</div>");
  box->addMsg(*chat(7, mj::ChatData::kFace), "表情");
  EXPECT_EQ(box->getLineCount(), 1u) << "faces make no line";
  const std::string line = mj::ChatBoxNode::lineText("<div fontcolor=#ff0000>红</div>", "a<b");
  EXPECT_EQ(line.find("<div fontcolor=#ff0000>红"), std::string::npos) << "markup in a nickname stays text";
  EXPECT_NE(line.find(mj::RichLabel::escape("a<b")), std::string::npos);

  const float collapsed = box->getContentSize().height;
  box->addMsg(*chat("第二句"), "乙");
  testsupport::tap(*box);
  EXPECT_FALSE(box->getIsExpanded()) << "two lines do not open";
  box->addMsg(*chat("第三句"), "丙");
  const pf::Vec2 at = box->convertToWorldSpace(pf::Vec2(10, 10));
  touch(pf::TouchPhase::Began, at);
  EXPECT_TRUE(box->getIsExpanded());
  EXPECT_GT(box->getContentSize().height, collapsed * 2);
  touch(pf::TouchPhase::Ended, at);
  EXPECT_FALSE(box->getIsExpanded());
  EXPECT_FLOAT_EQ(box->getContentSize().height, collapsed);
}

}  // namespace
}  // namespace testsupport
