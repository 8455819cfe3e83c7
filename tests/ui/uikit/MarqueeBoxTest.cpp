/*
 * Checks a strip of texts that scrolls left through a clipped window and draws its texts from the
 * marquee manager's queues. The tests queue texts, start the box with showMessage and advance it
 * frame by frame. Labels keep fixed places on the strip while the strip itself moves, so a text's
 * place in the window is the sum of both x values. At the default speed the strip moves 1 point a
 * frame, so frame counts below can be read as distances.
 */
#include "ui/uikit/MarqueeBox.h"

#include <gtest/gtest.h>

#include "services/configs/ImageResConfig.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/MarqueeFixture.h"

namespace {

using Queue = testsupport::QueueingMarqueeManager::Queue;

class MarqueeBoxTest : public testsupport::MarqueeFixture {
 protected:
  // The scene shares ownership of the box, so dropping the returned pointer frees it only after it
  // has left its parent.
  std::shared_ptr<mj::MarqueeBox> addBox(const pf::Table& params = pf::Table::object()) {
    auto box = std::make_shared<mj::MarqueeBox>(params);
    scene_->addChild(box);
    return box;
  }
  static float stripX(const mj::MarqueeBox& box) { return box.getContentNode()->getPositionX(); }
  // Index 0 is the text that entered first; at() throws when the strip holds fewer.
  static const pf::NodePtr& label(const mj::MarqueeBox& box, std::size_t i) {
    return box.getContentNode()->getChildren().at(i);
  }
  // The left edge of a text in window coordinates.
  static float windowX(const mj::MarqueeBox& box, std::size_t i) { return stripX(box) + label(box, i)->getPositionX(); }
  static float width(const pf::NodePtr& node) { return static_cast<mj::RichLabel&>(*node).getSize().width; }
  // Frames until the strip holds `count` texts; fails after `limit` frames.
  static void untilTexts(const mj::MarqueeBox& box, std::size_t count, int limit = 5000) {
    for (int i = 0; i < limit && box.getContentNode()->getChildrenCount() < count; ++i) frames(1);
    // A fatal assertion ends only this helper; the calling test goes on after it.
    ASSERT_EQ(box.getContentNode()->getChildrenCount(), count);
  }
};

TEST_F(MarqueeBoxTest, ADefaultBoxOnTheScreenHasItsWindowFrom160To125BeforeTheRightEnd) {
  auto box = addBox();
  EXPECT_EQ(box->getContentSize(), pf::Size(1138, 30));
  EXPECT_EQ(box->getAnchorPoint(), pf::Vec2(0, 0));
  // 1138 - 160 - 125 = 853; the 600 wide box below has 600 - 285 = 315.
  EXPECT_FLOAT_EQ(box->getScrollWidth(), 853);
  EXPECT_EQ(box->getWindow()->getPosition(), pf::Vec2(160, 0));
  EXPECT_EQ(box->getWindow()->getClippingRegion(), pf::Rect(0, 0, 853, 30));
  // The strip waits with its origin at the window's right edge, so a text at strip x 0 starts just
  // out of sight. Its y follows the height: 10 points more move it from 2 to 7.
  EXPECT_EQ(box->getContentNode()->getPosition(), pf::Vec2(853, 2));
  EXPECT_FALSE(box->isShowing());

  auto sized = addBox({{"size", {{"width", 600}, {"height", 40}}}, {"speed", 3}});
  EXPECT_FLOAT_EQ(sized->getScrollWidth(), 315);
  EXPECT_EQ(sized->getContentNode()->getPosition(), pf::Vec2(315, 7));
  EXPECT_FLOAT_EQ(sized->getSpeed(), 3);
}

TEST_F(MarqueeBoxTest, TwoQueuedTextsEnterAtTheRightEdgeExactly80PointsApart) {
  marquee().addInfo("一二三四五");  // 100 points wide
  marquee().addInfo("六七");        // 40
  auto box = addBox();
  box->showMessage();
  EXPECT_TRUE(box->isShowing());
  // The first frame only places the text, without moving it; that is why the distances below are
  // one less than the frames run.
  frames(1);
  ASSERT_EQ(box->getContentNode()->getChildrenCount(), 1u);
  EXPECT_FLOAT_EQ(windowX(*box, 0), 853);
  EXPECT_FLOAT_EQ(width(label(*box, 0)), 100);
  EXPECT_EQ(static_cast<mj::RichLabel&>(*label(*box, 0)).getDefaultLabelType(), mj::RichLabel::DEFAULT_TYPE_DIV1);

  // The text's right end is now at 853 + 100 - 179 = 774, which is 79 points inside the edge and
  // one short of the gap.
  frames(179);  // the first has fully entered and 79 more points have passed
  EXPECT_EQ(box->getContentNode()->getChildrenCount(), 1u);
  untilTexts(*box, 2);
  EXPECT_FLOAT_EQ(label(*box, 1)->getPositionX() - (label(*box, 0)->getPositionX() + 100), 80);
  EXPECT_FLOAT_EQ(windowX(*box, 1), 853);
}

TEST_F(MarqueeBoxTest, TheStripStopsAndEmptiesOnceTheLastTextHasLeftAnd80PointsMore) {
  marquee().addInfo("一二三四五");
  auto box = addBox();
  box->showMessage();
  frames(1);
  // The text's right end leaves the window's left edge at strip x -100, then 80 points more.
  while (stripX(*box) > -179) frames(1);
  EXPECT_TRUE(box->isShowing());
  EXPECT_EQ(box->getContentNode()->getChildrenCount(), 1u);
  frames(1);
  EXPECT_FLOAT_EQ(stripX(*box), -180);
  // Reaching -180 does not stop the strip in that same frame; the next one stops it, empties it
  // and puts it back at 853.
  frames(1);
  EXPECT_FALSE(box->isShowing());
  EXPECT_EQ(box->getContentNode()->getChildrenCount(), 0u);
  EXPECT_FLOAT_EQ(stripX(*box), 853);

  // A new start later places its text at the right edge again.
  marquee().addInfo("八");
  box->showMessage();
  frames(1);
  EXPECT_FLOAT_EQ(windowX(*box, 0), 853);
}

TEST_F(MarqueeBoxTest, ATextArrivingAfterTheQueueRanDryEntersAtOrBeyondTheEdgeAtLeast80Behind) {
  marquee().addInfo("一二");
  auto box = addBox();
  box->showMessage();
  // After about 299 points the 40 wide text ends near 853 + 40 - 299 = 594, so the gap of 80 has
  // long passed and the next text need not wait.
  frames(300);  // the queue is dry; the text is well inside the window
  ASSERT_TRUE(box->isShowing());
  marquee().addInfo("三四");
  frames(1);
  ASSERT_EQ(box->getContentNode()->getChildrenCount(), 2u);
  // Lower bounds, because the place depends on where the strip stands when the text arrives.
  EXPECT_GE(windowX(*box, 1), 853);
  EXPECT_GE(label(*box, 1)->getPositionX() - (label(*box, 0)->getPositionX() + 40), 80);
}

TEST_F(MarqueeBoxTest, ClearingEmptiesTheStripAndTheNextTextStartsAtTheEdgeSystemFirst) {
  marquee().addInfo("一二三四五");
  marquee().addInfo("普通");
  auto box = addBox();
  box->showMessage();
  // The first text has entered by only 59 of its 100 points, so the second is still in the queue
  // when the strip is cleared.
  frames(60);
  marquee().queueText(Queue::System, "系统");
  box->clearShowContent();
  EXPECT_EQ(box->getContentNode()->getChildrenCount(), 0u);
  EXPECT_FLOAT_EQ(stripX(*box), 853);
  EXPECT_TRUE(box->isShowing());
  frames(1);
  ASSERT_EQ(box->getContentNode()->getChildrenCount(), 1u);
  // The system text goes ahead of the ordinary one although it was queued later.
  EXPECT_EQ(static_cast<mj::RichLabel&>(*label(*box, 0)).getString(), "系统");
  EXPECT_FLOAT_EQ(windowX(*box, 0), 853);
}

TEST_F(MarqueeBoxTest, StoppingKeepsTheTextsAndLeavingTheScreenStops) {
  marquee().addInfo("一二三");
  auto box = addBox();
  box->showMessage();
  frames(10);
  box->stopScroll();
  const float x = stripX(*box);
  frames(10);
  EXPECT_FALSE(box->isShowing());
  // A stop is a pause in place: neither the strip's position nor its text is reset, unlike the end
  // of a run or clearing.
  EXPECT_FLOAT_EQ(stripX(*box), x);
  EXPECT_EQ(box->getContentNode()->getChildrenCount(), 1u);

  box->showMessage();
  EXPECT_TRUE(box->isShowing());
  // The box is started again first, so that leaving the scene has a running scroll to stop.
  box->removeFromParent();
  EXPECT_FALSE(box->isShowing());
  box.reset();
  frames(2);  // no tick reaches the freed box
}

TEST_F(MarqueeBoxTest, TheAppStoreBuildNeverShowsTheStrip) {
  // The bridge has to be in place before showMessage is called.
  mj::setAppMiddleMgr(std::make_unique<testsupport::AppStoreBridge>());
  marquee().addInfo("一二三");
  auto box = addBox();
  box->showMessage();
  frames(5);
  EXPECT_FALSE(box->isShowing());
  EXPECT_EQ(box->getContentNode()->getChildrenCount(), 0u);
  // The message is still queued: the box did not take it out and drop it.
  EXPECT_EQ(marquee().getMessageCount(), 1);
}

}  // namespace
