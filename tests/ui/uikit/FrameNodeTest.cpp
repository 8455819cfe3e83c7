/*
 * Checks the sizes, parts and touch handling of the framed dialog nodes and the sub page. Most
 * tests build a node from a parameter table, change it through its setters and compare sizes and
 * positions with fixed numbers. The touch tests put a block layer behind the frame and give both
 * the same target, so one pair of counters tells whether a tap was held by the frame, fell through
 * to the layer or hit the close button. One test reads pixels from a screenshot instead.
 */
#include "ui/uikit/FrameNode.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "KitFixture.h"
#include "support/ScreenBox.h"
#include "support/Screenshot.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/PackageAlertFrameNode.h"
#include "ui/uikit/SubAlertFrameNode.h"
#include "ui/uikit/SubPageLayer.h"
#include "ui/uikit/FrameCloseTarget.h"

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
  // The container is fixed at 400 × 300, so the expected sizes below differ only by what the frame
  // adds: 80 each way, and 35 more in height with a title.
  static FrameNodePtr frame(const std::string& title, bool close = false) {
    return NodeBase::create<FrameNode>(pf::Table{
        {"title", title}, {"showCloseNode", close}, {"containerSize", {{"width", 400}, {"height", 300}}}});
  }
};

TEST_F(FrameNodeTest, TheFrameIsSizedAroundItsContainer) {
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
      EXPECT_EQ(f->getTitleBg()->getContentSize(), pf::Size(472, 54));
      EXPECT_EQ(f->getTitleLabel()->getString(), c.title);
      // The node's y is the bar's middle, and 27 is half of its height of 54.
      EXPECT_LE(f->getTitleNode()->getPositionY() + 27, 415) << "the title bar stays inside the top edge";
      // A cap wider than the picture smears the bar's round end across its right part.
      const pf::Rect insets = f->getTitleBg()->getCapInsets();
      const pf::Size picture = f->getTitleBg()->getOriginalSize();
      // The space right of the stretched middle must be at least as wide as the left cap, so maxX
      // may not pass the picture's width less that cap.
      EXPECT_LE(insets.getMaxX(), picture.width - insets.origin.x) << "the bar's picture has both its caps";
      EXPECT_LE(insets.getMaxY(), picture.height);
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
  // No container counts as 0 × 0, which leaves just the borders and the title: 80 wide and 80 + 35
  // = 115 high. The bar follows to 80 - 8 = 72.
  f->setContainerSize(std::nullopt);
  EXPECT_EQ(f->getContentSize(), pf::Size(80, 115));
  EXPECT_EQ(f->getTitleBg()->getContentSize(), pf::Size(72, 54));
}

TEST_F(FrameNodeTest, ATapOnTheFrameNeverReachesTheBlockLayerBehindIt) {
  auto dialog = std::make_shared<DialogTarget>();
  auto block = LayerBase::create<BlockLayer>();
  // Layer and frame report to the same object, so a tap that slips through the frame shows up in
  // outsideTaps.
  block->setTarget(dialog);
  scene_->addChild(block);
  auto f = frame("房间", true);
  f->setTarget(dialog);
  f->setPosition(300, 100);  // covers (300, 100)–(780, 515)
  scene_->addChild(f);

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
    // The counters start from zero for each tap, so a row's numbers describe that tap alone and
    // the rows can be reordered.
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
  EXPECT_EQ(dialog->outsideTaps, 0);
}

TEST_F(FrameNodeTest, TheCloseNodeIsAddedOnceAndRemoved) {
  auto f = frame("");
  EXPECT_EQ(f->getCloseNode(), nullptr);
  f->setShowCloseNode(true);
  // The node itself is kept, since comparing pointers also catches a second call that swaps the
  // button for a new one while the child count stays equal.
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

// Unlike containerSize above, frameSize is the outer size: nothing is added around it, and the
// frame comes out at exactly 578 × 300.
AlertFrameNodePtr alertFrame(const std::string& title, bool close = false) {
  return AlertFrameNode::create(
      pf::Table{{"title", title}, {"close", close}, {"frameSize", {{"width", 578}, {"height", 300}}}});
}

TEST_F(FrameNodeTest, AnAlertFrameShowsItsTitleBetweenOrnamentsOrTheSmallTopBar) {
  auto titled = alertFrame("设置");
  EXPECT_EQ(titled->getContentSize(), pf::Size(578, 300));
  EXPECT_EQ(titled->getBg()->getContentSize(), pf::Size(578, 300));
  EXPECT_EQ(titled->getTitleBg()->getContentSize(), pf::Size(552, 56));
  EXPECT_EQ(titled->getTopBg(), nullptr);
  titled->setTitle("一二三四五六");
  const float half = titled->getTitleLabel()->getContentSize().width / 2;
  ASSERT_GT(half, 0);
  // The frame's middle is 578 / 2 = 289, and each ornament stands 5 beyond its end of the text. A
  // longer title therefore has to push both outwards when it is set.
  EXPECT_FLOAT_EQ(titled->getLeftOrnament()->getPositionX(), 289 - half - 5) << "moved to the new text width";
  EXPECT_FLOAT_EQ(titled->getRightOrnament()->getPositionX(), 289 + half + 5);

  // Whether a frame gets the title plate or the small top bar is settled when it is created. A
  // title set later on an untitled frame adds no label and no child.
  auto plain = alertFrame("");
  ASSERT_NE(plain->getTopBg(), nullptr);
  EXPECT_EQ(plain->getTopBg()->getContentSize(), pf::Size(552, 28));
  EXPECT_EQ(plain->getLeftOrnament(), nullptr);
  const std::size_t children = plain->getChildren().size();
  plain->setTitle("设置");
  EXPECT_EQ(plain->getTitleLabel(), nullptr) << "a frame built without a title keeps none";
  EXPECT_EQ(plain->getChildren().size(), children);
  plain->showTopbg(false);
  EXPECT_FALSE(plain->getTopBg()->isVisible());
}

// The small top bar of a frame without a title is a thin trim across the frame's top, not a plate
// that reads as a title plate left empty: down the bar's middle, only a few of its rows are drawn.
TEST_F(FrameNodeTest, AnUntitledAlertFrameShowsATrimWhereATitledOneHasItsPlate) {
  auto plain = alertFrame("", true);
  // This centres the frame on the 1138 × 640 screen: (1138 - 578) / 2 = 280 and (640 - 300) / 2 =
  // 170.
  plain->setPosition(280, 170);
  scene_->addChild(plain);
  pf::Director::getInstance().mainLoopStep(0);
  const pf::Image shot = testsupport::screenshot("alert_frame_untitled");
  const pf::Rect bar = testsupport::screenBox(*plain->getTopBg());
  const pf::Rect frame = testsupport::screenBox(*plain);
  const int x = static_cast<int>(bar.getMidX());
  // Screen y grows upwards while the picture's rows count from the top, so y = 0 reads the last
  // row, height - 1.
  const auto pixelAt = [&](float y) { return shot.pixel(x, shot.height() - 1 - static_cast<int>(y)); };
  // The colour at the frame's middle stands for its bare face, and the bar's rows are compared
  // with it.
  const auto face = pixelAt(frame.getMidY());
  int drawn = 0;
  for (int y = static_cast<int>(bar.getMinY()); y < static_cast<int>(bar.getMaxY()); ++y) {
    const auto p = pixelAt(static_cast<float>(y));
    // A row counts as drawn when its three channel differences add up to more than 60, which
    // ignores slight shading of the face. For a bar 28 high, at most 9 such rows pass the limit
    // below.
    drawn += std::abs(p.r - face.r) + std::abs(p.g - face.g) + std::abs(p.b - face.b) > 60;
  }
  EXPECT_GT(drawn, 0) << "the trim shows";
  EXPECT_LE(drawn, bar.size.height / 3) << "of " << bar.size.height << " rows";
}

TEST_F(FrameNodeTest, AResizedAlertFrameKeepsItsTitleAndOrnamentsOnTheTitleBar) {
  struct Case {
    const char* title;
    float width, height;
  } cases[] = {{"支付失败", 578, 380}, {"支付失败", 700, 250}, {"", 600, 500}};
  for (const Case& c : cases) {
    auto f = alertFrame(c.title, true);
    // The sizes differ from the 578 × 300 the frame was built with, so parts left at their old
    // places fail. At 380 high the title bar belongs at 380 - 40 = 340; at 500 high the small top
    // bar belongs at 500 - 28 = 472.
    f->resetFrameSize(c.width, c.height);
    EXPECT_EQ(f->getBg()->getContentSize(), pf::Size(c.width, c.height));
    EXPECT_EQ(f->getBg()->getPosition(), pf::Vec2(c.width / 2, c.height / 2));
    EXPECT_EQ(f->getCloseBtn()->getPosition(), pf::Vec2(c.width, c.height)) << "at the new top-right corner";
    // An untitled frame has no title plate, label or ornaments to look at, so its row ends here.
    if (f->getTopBg()) {
      EXPECT_FLOAT_EQ(f->getTopBg()->getPositionY(), c.height - 28);
      EXPECT_FLOAT_EQ(f->getTopBg()->getContentSize().width, 552) << "the bars keep their widths";
      continue;
    }
    const float barY = c.height - 40;
    EXPECT_FLOAT_EQ(f->getTitleBg()->getPositionY(), barY);
    EXPECT_FLOAT_EQ(f->getTitleBg()->getContentSize().width, 552);
    EXPECT_EQ(f->getTitleLabel()->getPosition(), pf::Vec2(c.width / 2, barY)) << c.width;
    for (const auto& ornament : {f->getLeftOrnament(), f->getRightOrnament()})
      EXPECT_FLOAT_EQ(ornament->getPositionY(), barY) << c.width;
  }
}

TEST_F(FrameNodeTest, AnAlertFrameHoldsItsTouchesAndReportsItsCloseButtonOnce) {
  auto dialog = std::make_shared<DialogTarget>();
  auto block = LayerBase::create<BlockLayer>();
  block->setTarget(dialog);
  scene_->addChild(block);
  auto f = alertFrame("设置");
  f->setShowCloseNode(true);
  const std::size_t children = f->getChildren().size();
  f->setShowCloseNode(true);
  EXPECT_EQ(f->getChildren().size(), children) << "one close button";
  f->setTarget(dialog);
  // The close button is centred on the top-right corner, 200 + 578 = 778 and 100 + 300 = 400,
  // which is where the last row taps.
  f->setPosition(200, 100);  // covers (200, 100)–(778, 400)
  scene_->addChild(f);
  struct Case {
    const char* where;
    pf::Vec2 at;
    int outsideTaps, closes;
  } cases[] = {{"inside", pf::Vec2(400, 200), 0, 0}, {"outside", pf::Vec2(900, 500), 1, 0},
               {"close button", pf::Vec2(778, 400), 0, 1}};
  for (const Case& c : cases) {
    dialog->outsideTaps = dialog->closes = 0;
    tap(c.at);
    EXPECT_EQ(dialog->outsideTaps, c.outsideTaps) << c.where;
    EXPECT_EQ(dialog->closes, c.closes) << c.where;
  }
  f->setShowCloseNode(false);
  EXPECT_EQ(f->getCloseBtn(), nullptr);
  EXPECT_EQ(f->getChildren().size(), children - 1);
}

TEST_F(FrameNodeTest, TheTabbedAndGiftPackFramesTakeTheirSizesAndHoldTheirTouches) {
  auto tabbed = NodeBase::create<SubAlertFrameNode>();
  EXPECT_EQ(tabbed->getContentSize(), pf::Size(958, 567));
  EXPECT_EQ(tabbed->getInnerNode()->getContentSize(), pf::Size(958, 567));
  EXPECT_NE(tabbed->getCloseBtn(), nullptr);
  EXPECT_EQ(tabbed->getFrameBg(), nullptr);
  // The panel behind the content is left out unless showFrameBg asks for it, whereas the close
  // button is there unless hideClose removes it.
  auto panelled = NodeBase::create<SubAlertFrameNode>(
      pf::Table{{"size", {{"width", 1000}, {"height", 600}}}, {"showFrameBg", true}, {"hideClose", true}});
  EXPECT_EQ(panelled->getContentSize(), pf::Size(1000, 600));
  EXPECT_EQ(panelled->getFrameBg()->getContentSize(), pf::Size(924, 460));
  EXPECT_EQ(panelled->getCloseBtn(), nullptr);
  // The helper adds the label to the node it is given, so the caller must not add it again.
  auto label = SubAlertFrameNode::getNormalRichLabel("规则", *panelled);
  EXPECT_EQ(label->getParent(), panelled.get());
  EXPECT_EQ(label->getLocalZOrder(), 10);
  EXPECT_EQ(label->getDefaults().fontSize, 24);
  EXPECT_EQ(*label->getString(), "规则");

  auto pack = NodeBase::create<PackageAlertFrameNode>(
      pf::Table{{"titleImage", "#title_pack.png"}, {"containerSize", {{"width", 600}, {"height", 400}}}});
  EXPECT_EQ(pack->getContentSize(), pf::Size(600, 400));
  EXPECT_EQ(pack->getBackdrop()->getContentSize(), pf::Size(576, 375));
  EXPECT_EQ(pack->getBackdrop()->getOpacity(), 216);
  EXPECT_EQ(pack->getTitleBg()->getPosition(), pf::Vec2(300, 400)) << "centred on the top edge";
  pack->setShowCloseNode(true);
  pack->setShowCloseNode(true);
  // The resize comes after the close button was added, so the button has to move from (600, 400)
  // to the new corner.
  pack->setContainerSize(pf::Size(500, 300));
  EXPECT_EQ(pack->getBg()->getContentSize(), pf::Size(500, 300));
  EXPECT_EQ(pack->getCloseNode()->getPosition(), pf::Vec2(500, 300));

  auto dialog = std::make_shared<DialogTarget>();
  auto block = LayerBase::create<BlockLayer>();
  block->setTarget(dialog);
  scene_->addChild(block);
  tabbed->setTarget(dialog);
  tabbed->setPosition(50, 40);  // covers (50, 40)–(1008, 607)
  scene_->addChild(tabbed);
  // The counters are not reset between these taps. After one inside the frame and one on the close
  // button at its corner, they must read no outside tap and one close.
  tap(pf::Vec2(500, 300));
  tap(pf::Vec2(1008, 607));
  EXPECT_EQ(dialog->outsideTaps, 0);
  EXPECT_EQ(dialog->closes, 1);
  tap(pf::Vec2(20, 20));
  EXPECT_EQ(dialog->outsideTaps, 1);
}

TEST_F(FrameNodeTest, ASubPageShowsItsBannerOnlyWithATitleImage) {
  struct Case {
    pf::Table params;
    bool banner;
    float y;
  } cases[] = {{pf::Table::object(), false, 0},
               {pf::Table{{"titleImage", "#title_rule.png"}}, true, 494},
               {pf::Table{{"titleImage", "#title_rule.png"}, {"height", 400}}, true, 400}};
  for (const Case& c : cases) {
    auto page = LayerBase::create<SubPageLayer>(c.params);
    EXPECT_EQ(page->getContentSize(), pf::Size(1138, 640));
    EXPECT_EQ(page->getChildren().empty(), !c.banner);
    if (!c.banner) continue;
    EXPECT_EQ(page->getGlow()->getBlendMode(), pf::BlendMode::Additive);
    for (const auto& sprite : {page->getGlow(), page->getRibbon(), page->getTitle()})
      EXPECT_EQ(sprite->getPosition(), pf::Vec2(569, c.y));
  }
}

}  // namespace
}  // namespace mj
