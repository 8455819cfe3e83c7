/*
 * Feeds touches and frames to the widgets and checks the events they report and where their
 * contents end up. Touches act at once, while springing back, page turns and animated bars need
 * frames, so those tests call step before they read the result. Buttons made by the fixture report
 * into shared counters. Several tests run a table of cases, some with a new widget for each and
 * some carrying one widget on from case to case.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

namespace pf {
namespace {

class WidgetTouchTest : public testsupport::UiFixture {
 protected:
  // A 100 × 40 button (the placeholder picture is 64 high; the size is set) centred at (x, y).
  ButtonPtr makeButton(const Vec2& at, Node* parent = nullptr) {
    auto b = Button::create("res/ui/btn_n.png", "res/ui/btn_p.png", "res/ui/btn_d.png");
    // The size set on the next line is the one the tests count on: the button reaches 50 points to
    // either side of its centre and 20 above and below.
    b->setScale9Enabled(true);
    b->setContentSize(Size(100, 40));
    b->setPosition(at);
    b->addClickEventListener([this](Widget&) { ++clicks_; });
    b->addTouchEventListener([this](Widget&, TouchEventType t) { events_.push_back(t); });
    if (parent) parent->addChild(b);
    else scene_->addChild(b);
    return b;
  }
  // Shared by all buttons from makeButton. A test that looks at one gesture clears them first.
  int clicks_ = 0;
  std::vector<TouchEventType> events_;
};

TEST_F(WidgetTouchTest, ButtonClicksOnlyWhenTheFingerLiftsInsideAnEnabledButton) {
  using T = TouchEventType;
  struct Case {
    const char* name;
    bool enabled;
    Vec2 liftAt;
    int clicks;
    std::vector<T> events;
  };
  // The button covers x 250 to 350 and y 280 to 320. Lifting at (300, 400) is outside and cancels,
  // while (310, 305) is inside and still clicks after the move. A disabled button reports neither
  // a click nor a touch event.
  const Case cases[] = {
      {"tap inside", true, Vec2(300, 300), 1, {T::Began, T::Ended}},
      {"slid out before lifting", true, Vec2(300, 400), 0, {T::Began, T::Moved, T::Canceled}},
      {"slid out and back in", true, Vec2(310, 305), 1, {T::Began, T::Moved, T::Ended}},
      {"disabled", false, Vec2(300, 300), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks_ = 0;
    events_.clear();
    auto b = makeButton(Vec2(300, 300));
    b->setEnabled(c.enabled);
    touches().dispatchTouch(TouchPhase::Began, 0, Vec2(300, 300));
    // A tap in place sends no Moved, so the expected events of the first case have none either.
    if (c.liftAt != Vec2(300, 300)) touches().dispatchTouch(TouchPhase::Moved, 0, c.liftAt);
    touches().dispatchTouch(TouchPhase::Ended, 0, c.liftAt);
    EXPECT_EQ(clicks_, c.clicks);
    EXPECT_EQ(events_, c.events);
    // The next case puts its button at the same place, so this one must not stay there to take the
    // touch.
    b->removeFromParent();
  }
}

TEST_F(WidgetTouchTest, ButtonShowsThePictureOfItsState) {
  auto b = makeButton(Vec2(300, 300));
  // The shown state is 0 for normal, 1 for pressed and 2 for disabled.
  EXPECT_EQ(b->getShownState(), 0);
  touches().dispatchTouch(TouchPhase::Began, 0, Vec2(300, 300));
  EXPECT_EQ(b->getShownState(), 1) << "pressed";
  touches().dispatchTouch(TouchPhase::Moved, 0, Vec2(300, 500));
  EXPECT_EQ(b->getShownState(), 0) << "finger slid off";
  touches().dispatchTouch(TouchPhase::Ended, 0, Vec2(300, 500));
  b->setEnabled(false);
  EXPECT_EQ(b->getShownState(), 2);

  // Without a disabled picture a disabled button is dimmed instead.
  auto plain = Button::create("res/ui/btn_n.png");
  scene_->addChild(plain);
  plain->setEnabled(false);
  // State 0 means the normal picture stays up, and the displayed colour of 128 in each channel
  // does the dimming.
  EXPECT_EQ(plain->getShownState(), 0);
  EXPECT_EQ(plain->getDisplayedColor(), Color3B(128, 128, 128));
}

TEST_F(WidgetTouchTest, ScrollViewTakesOverADragThatBeganOnItsButton) {
  auto view = ScrollView::create();
  view->setContentSize(Size(300, 300));
  view->setPosition(100, 100);
  view->setInnerContainerSize(Size(300, 900));
  scene_->addChild(view);
  view->jumpToTop();
  // Inner coordinates: the view shows 600-900 at first.
  auto inSight = makeButton(Vec2(150, 750), view.get());
  auto hidden = makeButton(Vec2(150, 100), view.get());

  tap(Vec2(250, 250));  // world centre of inSight: (100 + 150, 100 + 750 - 600)
  EXPECT_EQ(clicks_, 1);
  tap(Vec2(250, 50));   // where `hidden` would be without clipping: outside the view
  EXPECT_EQ(clicks_, 1) << "a clipped-off button takes no touch";

  // Drops the events of the tap above, so that front and back belong to the drag alone.
  events_.clear();
  // The finger goes down on the button, which reports Began. Once the view takes the drag over,
  // the button gets Canceled instead of Ended, so there is no click and no highlight left behind.
  drag(Vec2(250, 250), Vec2(250, 350));
  EXPECT_EQ(clicks_, 1) << "a drag is no click";
  EXPECT_EQ(events_.front(), TouchEventType::Began);
  EXPECT_EQ(events_.back(), TouchEventType::Canceled);
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600 + 100)) << "the content followed the finger";
  EXPECT_FALSE(inSight->isHighlighted());
}

TEST_F(WidgetTouchTest, DragPastTheEdgeBouncesBackOnlyWithBounceOn) {
  struct Case {
    bool bounce;
    float whileHeld;  // container y while the finger is still down, after a 100-point pull
  };
  // At the top edge the container stands at 300 - 900 = -600. Pulling on by 100 points moves it by
  // half, 50, with bounce on and not at all with bounce off.
  for (const Case& c : {Case{true, -600 - 50}, Case{false, -600}}) {
    SCOPED_TRACE(c.bounce ? "bounce" : "no bounce");
    auto view = ScrollView::create();
    view->setContentSize(Size(300, 300));
    view->setPosition(100, 100);
    view->setInnerContainerSize(Size(300, 900));
    view->setBounceEnabled(c.bounce);
    std::vector<ScrollEventType> events;
    view->addEventListener([&](ScrollView&, ScrollEventType e) { events.push_back(e); });
    scene_->addChild(view);
    view->jumpToTop();
    touches().dispatchTouch(TouchPhase::Began, 0, Vec2(250, 300));
    for (int y = 295; y >= 200; y -= 5) touches().dispatchTouch(TouchPhase::Moved, 0, Vec2(250, static_cast<float>(y)));
    EXPECT_EQ(view->getInnerContainerPosition().y, c.whileHeld);
    // Turning back by 20 points: half of it undoes the overshoot with bounce, all of it scrolls without.
    touches().dispatchTouch(TouchPhase::Moved, 0, Vec2(250, 220));
    // With bounce the 20 points count half, so -650 becomes -640. Without it nothing was overshot,
    // and the container scrolls the full 20 to -580.
    EXPECT_EQ(view->getInnerContainerPosition().y, c.bounce ? -600 - 40 : -600 + 20);
    touches().dispatchTouch(TouchPhase::Ended, 0, Vec2(250, 220));
    // Waits a little longer than the spring needs.
    step(ScrollView::kBounceTime + 0.1f);
    // -580 lies within the scroll range, so without bounce there is nothing to spring back from.
    EXPECT_EQ(view->getInnerContainerPosition().y, c.bounce ? -600 : -580) << "sprung back to the top edge";
    const bool bounced = std::find(events.begin(), events.end(), ScrollEventType::BounceTop) != events.end();
    EXPECT_EQ(bounced, c.bounce);
    view->removeFromParent();
  }
}

TEST_F(WidgetTouchTest, AnimatedScrollMovesOnTheVirtualClock) {
  auto view = ScrollView::create();
  view->setContentSize(Size(300, 300));
  view->setInnerContainerSize(Size(300, 900));
  scene_->addChild(view);
  view->jumpToTop();
  bool ended = false;
  // Other scroll events may come before or after, so the flag is or-ed and stays set once the end
  // has been reported.
  view->addEventListener([&](ScrollView&, ScrollEventType e) { ended |= e == ScrollEventType::AutoscrollEnded; });
  view->scrollToBottom(1.0f, false);
  step(0.5f);
  // The container goes from -600 at the top to 0 at the bottom at an even speed, so 30 of 60
  // frames bring it to -300. The tolerance covers the rounding of the frame times.
  EXPECT_NEAR(view->getInnerContainerPosition().y, -300, 0.5) << "half way after half the time";
  EXPECT_FALSE(ended);
  step(0.5f);
  // Compared exactly: after 60 frames the scroll must land on its target and not merely near it.
  EXPECT_EQ(view->getInnerContainerPosition().y, 0);
  EXPECT_TRUE(ended);
}

TEST_F(WidgetTouchTest, ListViewLinesItemsUpFromTheTopWithMargins) {
  auto list = ListView::create();
  list->setContentSize(Size(200, 300));
  list->setItemsMargin(10);
  scene_->addChild(list);
  for (float h : {50.0f, 80.0f, 100.0f}) {
    auto item = Layout::create();
    item->setContentSize(Size(200, h));
    list->pushBackCustomItem(item);
  }
  auto centred = Widget::create();  // anchored at its centre
  centred->setContentSize(Size(100, 100));
  list->insertCustomItem(centred, 1);
  // 50 + 100 + 80 + 100 + 3 × 10 = 360 high, taller than the view.
  EXPECT_EQ(list->getInnerContainerSize(), Size(200, 360));
  // Positions are counted down from 360. The first item, 50 high, starts at 310. The inserted one
  // takes 200 to 300 after a margin of 10, and as its position is its centre it reads (50, 250).
  // The third starts at 200 - 10 - 80 = 110, and the last ends at 0.
  EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 310));
  EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(50, 250));
  EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(0, 110));
  EXPECT_EQ(list->getItem(3)->getPosition(), Vec2(0, 0));
  // The view is 300 high, and 300 - 360 = -60 lines the tops up.
  EXPECT_EQ(list->getInnerContainerPosition().y, -60) << "the first item shows";
  list->removeItem(1);
  EXPECT_EQ(list->getItems().size(), 3u);
  // The local pointer keeps the removed item alive, so it can still be looked up, and -1 means it
  // is not in the list.
  EXPECT_EQ(list->getIndex(centred.get()), -1);
  // 50 + 80 + 100 plus two margins make 250, which is raised to the view's 300.
  EXPECT_EQ(list->getInnerContainerSize().height, 300) << "250 of items, the view is taller";
  list->removeAllItems();
  EXPECT_TRUE(list->getItems().empty());
  EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
}

TEST_F(WidgetTouchTest, PageViewTurnsOnALongDragOrScrollToPageAndSpringsBackOnAShortOne) {
  auto pages = PageView::create();
  pages->setContentSize(Size(480, 300));
  pages->setPosition(100, 100);
  scene_->addChild(pages);
  for (int i = 0; i < 3; ++i) pages->addPage(Layout::create());
  std::vector<std::size_t> turns;
  // Reads the index inside the callback, so the page view has to update it before it reports the
  // turn.
  pages->addPageEventListener([&](PageView& p, PageViewEventType) { turns.push_back(p.getCurrentPageIndex()); });
  struct Case {
    const char* name;
    float dragBy;  // 0: scrollToPage(2)
    std::size_t page;
  };
  // All cases run on the same page view, so each starts from the page where the one before it
  // ended. On a page 480 wide, a drag of 60 springs back and one of 100 turns.
  const Case cases[] = {
      {"short drag springs back", -60, 0},
      {"long drag turns", -100, 1},
      {"drag past the last page stays", 0, 2},
      {"no page beyond the last", -200, 2},
      {"back by finger", 150, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dragBy == 0) pages->scrollToPage(2);
    else drag(Vec2(340, 250), Vec2(340 + c.dragBy, 250));
    // A turn or a spring back runs over frames, and the container's offset is exact only once it
    // is over.
    step(PageView::kTurnTime + 0.2f);
    EXPECT_EQ(pages->getCurrentPageIndex(), c.page);
    EXPECT_EQ(pages->getInnerContainerPosition().x, -480.0f * static_cast<float>(c.page));
  }
  // The drags that sprang back or met the last page add nothing, so five cases give three turns.
  EXPECT_EQ(turns, (std::vector<std::size_t>{1, 2, 1}));
}

TEST_F(WidgetTouchTest, CheckBoxSliderAndLoadingBarFollowTouchesAndTime) {
  auto box = CheckBox::create("res/ui/check_bg.png", "res/ui/check_cross.png");
  box->setPosition(100, 500);
  scene_->addChild(box);
  std::vector<CheckBoxEventType> ticks;
  box->addEventListener([&](CheckBox&, CheckBoxEventType e) { ticks.push_back(e); });
  tap(Vec2(100, 500));
  tap(Vec2(100, 500));
  EXPECT_EQ(ticks, (std::vector<CheckBoxEventType>{CheckBoxEventType::Selected, CheckBoxEventType::Unselected}));
  box->setSelected(true);
  // Setting the box from code changes what is shown without calling the listener, so the two
  // events from the taps remain the whole list.
  EXPECT_TRUE(box->isCrossShown());
  EXPECT_EQ(ticks.size(), 2u) << "setting it is no tap";

  auto slider = Slider::create("res/ui/bar.png", "res/ui/bar_fill.png", "res/ui/ball.png");
  slider->setContentSize(Size(200, 20));
  slider->setPosition(400, 300);  // spans x 300-500
  scene_->addChild(slider);
  int changes = 0;
  slider->addEventListener([&](Slider&, SliderEventType) { ++changes; });
  drag(Vec2(350, 300), Vec2(450, 300));
  // x = 450 lies 150 points into a track of 200, which is 75 %. The drag gets there in 20 moves of
  // 5 points, enough for more than 5 change events.
  EXPECT_EQ(slider->getPercent(), 75);
  EXPECT_GT(changes, 5);
  touches().dispatchTouch(TouchPhase::Began, 0, Vec2(310, 300));
  // The finger started on the slider, so it keeps control of it when it runs far past the right
  // end at x = 500.
  touches().dispatchTouch(TouchPhase::Moved, 0, Vec2(900, 300));
  touches().dispatchTouch(TouchPhase::Ended, 0, Vec2(900, 300));
  EXPECT_EQ(slider->getPercent(), 100) << "clamped at the end";

  auto bar = LoadingBar::create("res/ui/bar_fill.png", 20);
  bar->setContentSize(Size(400, 20));
  scene_->addChild(bar);
  // 20 % of a width of 400 is 80, filled from the left.
  EXPECT_EQ(bar->getShownRect(), Rect(0, 0, 80, 20));
  bar->setPercentAnimated(70, 1.0f);
  step(0.5f);
  // Half way from 20 to 70 is 45. The next step runs past the full second, after which the value
  // must be exactly 70 and the animation over.
  EXPECT_NEAR(bar->getPercent(), 45, 0.5);
  step(0.6f);
  EXPECT_EQ(bar->getPercent(), 70);
  EXPECT_FALSE(bar->isAnimating());
  bar->setDirection(LoadingBarDirection::Right);
  // A percentage above 100 fills the bar and no more.
  bar->setPercent(150);
  EXPECT_EQ(bar->getShownRect(), Rect(0, 0, 400, 20));
  bar->setPercent(25);
  // 25 % is 100 points wide, and filled from the right it starts at 400 - 100 = 300.
  EXPECT_EQ(bar->getShownRect(), Rect(300, 0, 100, 20)) << "filled from the right";
}

}  // namespace
}  // namespace pf
