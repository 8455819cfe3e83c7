/*
 * Checks the size of the dialog frame, its handling of touches and its close button. The frames
 * are built around a container of 400 × 300, and the expected sizes are that container plus fixed
 * margins. The touch test puts a frame above a block layer and gives both the same target, so one
 * object counts which of the two took a tap.
 */
#include "app/uikit/FrameNode.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "app/uikit/BlockLayer.h"
#include "app/uikit/FrameCloseTarget.h"

namespace mj {
namespace {

// A dialog stand-in: closes on an outside tap by counting block-layer taps, counts close taps.
class DialogTarget : public BlockLayerClickTarget, public FrameCloseTarget {
 public:
  void blockLayerDidClicked(BlockLayer&) override { ++outsideTaps; }
  void frameNodeDidClickedClose(NodeBase&) override { ++closes; }
  int outsideTaps = 0;
  int closes = 0;
};

class FrameNodeTest : public testsupport::KitFixture {
 protected:
  static FrameNodePtr frame(const std::string& title, bool close = false) {
    return NodeBase::create<FrameNode>(pf::Table{
        {"title", title}, {"showCloseNode", close}, {"containerSize", {{"width", 400}, {"height", 300}}}});
  }
};

TEST_F(FrameNodeTest, TheFrameIsSizedAroundItsContainer) {
  // The margins add 80 to the width and 80 to the height, and a title adds 35 more: 400 + 80 = 480
  // and 300 + 80 + 35 = 415.
  struct Case {
    const char* title;
    pf::Size size;
    bool corners;
  } cases[] = {{"房间", pf::Size(480, 415), true}, {"", pf::Size(480, 380), false}};
  for (const Case& c : cases) {
    auto f = frame(c.title);
    EXPECT_EQ(f->getContentSize(), c.size) << c.title;
    EXPECT_EQ(f->getBg()->getContentSize(), c.size);
    EXPECT_EQ(f->getFrame()->getContentSize(), c.size);
    EXPECT_EQ(f->getLeftBottomBg() != nullptr, c.corners);
    EXPECT_EQ(f->getTitleNode() != nullptr, c.corners);
    if (c.corners) {
      // The title bar is 8 narrower than the frame: 480 - 8 = 472.
      EXPECT_EQ(f->getTitleBg()->getContentSize(), pf::Size(472, 54));
      EXPECT_EQ(f->getTitleLabel()->getString(), c.title);
      // 27 is half the bar's height of 54, so the sum is its top edge, measured from its centre.
      EXPECT_LE(f->getTitleNode()->getPositionY() + 27, 415) << "the title bar stays inside the top edge";
    }
  }

  // Removing the title shrinks by 35 but keeps the corners; setting it again grows back.
  auto f = frame("房间");
  f->setTitle("");
  EXPECT_EQ(f->getContentSize(), pf::Size(480, 380));
  EXPECT_EQ(f->getTitleNode(), nullptr);
  EXPECT_NE(f->getLeftBottomBg(), nullptr);
  f->setTitle("好友");
  EXPECT_EQ(f->getContentSize(), pf::Size(480, 415));
  EXPECT_EQ(f->getTitleLabel()->getString(), "好友");
  // Without a container only the margins are left: 80 wide and, as the title is still set, 80 + 35
  // = 115 high. The title bar follows with 80 - 8 = 72.
  f->setContainerSize(std::nullopt);
  EXPECT_EQ(f->getContentSize(), pf::Size(80, 115));
  EXPECT_EQ(f->getTitleBg()->getContentSize(), pf::Size(72, 54));
}

TEST_F(FrameNodeTest, ATapOnTheFrameNeverReachesTheBlockLayerBehindIt) {
  auto dialog = std::make_shared<DialogTarget>();
  auto block = LayerBase::create<BlockLayer>();
  block->setTarget(dialog);
  scene_->addChild(block);
  auto f = frame("房间", true);
  f->setTarget(dialog);
  f->setPosition(300, 100);  // covers (300, 100)–(780, 515)
  scene_->addChild(f);

  // The close button is centred on the top-right corner of the frame, at (300 + 480, 100 + 415) =
  // (780, 515). The point (301, 101) lies just one point inside the opposite corner.
  struct Case {
    const char* where;
    pf::Vec2 at;
    int outsideTaps, closes;
  } cases[] = {
      {"empty part of the frame", pf::Vec2(540, 300), 0, 0},
      {"the frame's corner", pf::Vec2(301, 101), 0, 0},
      {"outside the frame", pf::Vec2(100, 300), 1, 0},
      {"the close button", pf::Vec2(780, 515), 0, 1},
  };
  for (const Case& c : cases) {
    dialog->outsideTaps = dialog->closes = 0;
    tap(c.at);
    EXPECT_EQ(dialog->outsideTaps, c.outsideTaps) << c.where;
    EXPECT_EQ(dialog->closes, c.closes) << c.where;
  }

  // A target without the close operation: the tap on the close button is ignored.
  const ViewTargetPtr plain = std::make_shared<ViewTarget>();
  f->setTarget(plain);
  dialog->closes = 0;
  tap(pf::Vec2(780, 515));
  EXPECT_EQ(dialog->closes, 0);
  // The block layer still reports to the dialog, so this 0 shows that the ignored tap did not fall
  // through to it.
  EXPECT_EQ(dialog->outsideTaps, 0);
}

TEST_F(FrameNodeTest, TheCloseNodeIsAddedOnceAndRemoved) {
  auto f = frame("");
  EXPECT_EQ(f->getCloseNode(), nullptr);
  f->setShowCloseNode(true);
  // Kept to show that a second call leaves this very node in place instead of swapping in a new
  // one.
  const pf::NodePtr first = f->getCloseNode();
  const std::size_t children = f->getChildren().size();
  f->setShowCloseNode(true);
  EXPECT_EQ(f->getCloseNode(), first);
  EXPECT_EQ(f->getChildren().size(), children);
  EXPECT_EQ(first->getPosition(), pf::Vec2(480, 380)) << "at the top-right corner";
  f->setShowCloseNode(false);
  EXPECT_EQ(f->getCloseNode(), nullptr);
  EXPECT_EQ(f->getChildren().size(), children - 1);
}

}  // namespace
}  // namespace mj
