// The table's voice tip and chat log: the tip's length text and size, and chat lines whose
// nickname and text stay text however they are written.
#include <gtest/gtest.h>

#include "services/models/chat/ChatData.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/chat/ChatBoxNode.h"
#include "ui/views/game/chat/SpeechTipNode.h"
#include "ui/uikit/KitFixture.h"
#include "support/ScreenBox.h"

namespace testsupport {
namespace {

class SpeechPiecesTest : public KitFixture {};

// The tip is the pace box stretched 2.2 times and turned a quarter towards its seat: on screen it is
// 2.2 frame heights wide and one frame width high, on its side of the point it stands at.
TEST_F(SpeechPiecesTest, TheTipIsTheTurnedPaceBoxOnItsSideOfThePoint) {
  for (bool isLeft : {true, false}) {
    SCOPED_TRACE(isLeft);
    auto tip = mj::SpeechTipNode::create(isLeft);
    tip->setPosition(500, 300);
    scene_->addChild(tip);
    EXPECT_EQ(tip->getTimeLabel()->getString(), "0s") << "before any clip";
    tip->updateLayout(7);
    EXPECT_EQ(tip->getTimeLabel()->getString(), "7s");
    const pf::Size frame = tip->getBubble()->getContentSize();
    const pf::Rect bubble = screenBox(*tip->getBubble());
    EXPECT_NEAR(bubble.size.width, frame.height * 2.2f, 0.01f);
    EXPECT_NEAR(bubble.size.height, frame.width, 0.01f);
    EXPECT_FLOAT_EQ(tip->getBubble()->getRotation(), isLeft ? 90.f : 270.f);
    EXPECT_NEAR(isLeft ? bubble.getMinX() : bubble.getMaxX(), 500, 0.01f);
    const float middle = bubble.getMidX();
    EXPECT_NEAR(screenBox(*tip->getIcon()).getMidX(), middle - (isLeft ? 10 : 20), 0.01f);
    EXPECT_NEAR(tip->getTimeLabel()->convertToWorldSpace(tip->getTimeLabel()->getAnchorPointInPoints()).x,
                middle + (isLeft ? 5 : -5), 0.01f);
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
