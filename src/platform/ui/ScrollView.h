#pragma once
#include "platform/ui/Layout.h"

namespace pf {

class ScrollView;
using ScrollViewPtr = std::shared_ptr<ScrollView>;

enum class ScrollDirection { None, Vertical, Horizontal, Both };
enum class ScrollEventType {
  ScrollToTop, ScrollToBottom, ScrollToLeft, ScrollToRight, Scrolling,
  BounceTop, BounceBottom, BounceLeft, BounceRight, ContainerMoved, AutoscrollEnded
};

// A clipped window onto a larger inner container that a finger drags along the scroll direction.
// Children added to the view go into the inner container, whose bottom-left corner sits at its
// position: (0, 0) shows the bottom-left of the content, (viewWidth - innerWidth, viewHeight -
// innerHeight) the top-right. With bounce on, a drag may pull past the edges (at half speed) and
// the container springs back when the finger lifts. A drag that begins on a child widget becomes a
// scroll once it has moved a few points; the child's touch is then cancelled.
class ScrollView : public Layout {
 public:
  using EventCallback = std::function<void(ScrollView&, ScrollEventType)>;
  static constexpr float kDragThreshold = 8;   // points before a press becomes a drag
  static constexpr float kBounceTime = 0.3f;   // seconds of the spring back

  static ScrollViewPtr create();
  ScrollView();

  void setDirection(ScrollDirection direction) { direction_ = direction; }
  ScrollDirection getDirection() const { return direction_; }
  Layout* getInnerContainer() const { return inner_.get(); }
  // Never smaller than the view; keeps the top edge of the content where it was.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
  // Clamped to the scroll range.
  void setInnerContainerPosition(const Vec2& position);
  const Vec2& getInnerContainerPosition() const { return inner_->getPosition(); }
  void setContentSize(const Size& size) override;

  void addChild(const NodePtr& child, int localZOrder = 0, int tag = kInvalidTag) override;
  void addChild(const NodePtr& child, int localZOrder, const std::string& name) override;
  void removeChild(const NodePtr& child, bool cleanup = true) override;
  void removeAllChildren(bool cleanup = true) override;

  void setBounceEnabled(bool enabled) { bounce_ = enabled; }
  bool isBounceEnabled() const { return bounce_; }
  void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
  bool isScrollBarEnabled() const { return scrollBar_; }
  bool isDragging() const { return dragging_; }
  bool isAutoScrolling() const { return autoTimer_.isActive(); }

  // Percent 0 is the top (or left) end, 100 the bottom (or right) end.
  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  void jumpToPercentVertical(float percent);
  void jumpToPercentHorizontal(float percent);
  void scrollToTop(float seconds, bool attenuated = true);
  void scrollToBottom(float seconds, bool attenuated = true);
  void scrollToLeft(float seconds, bool attenuated = true);
  void scrollToRight(float seconds, bool attenuated = true);
  void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
  void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
  // Moves the inner container to a position (clamped) over time; 0 seconds jumps.
  void scrollToPosition(const Vec2& position, float seconds, bool attenuated = true);
  void stopAutoScroll();

  void addEventListener(EventCallback callback) { event_ = std::move(callback); }

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch) override;

  // After every change of the container's position.
  virtual void onContainerMoved() {}
  // The finger lifted after a drag; the default springs back inside the range.
  virtual void onDragEnded();
  // A touch on the view itself ended without becoming a drag.
  virtual void onTapped(const Touch& touch) { (void)touch; }
  virtual void onAutoScrollEnded() {}
  void fire(ScrollEventType type);
  // The lowest and highest container positions.
  Vec2 minPosition() const;
  Vec2 maxPosition() const { return Vec2(0, 0); }
  Vec2 clampPosition(const Vec2& position) const;
  bool allowsX() const { return direction_ == ScrollDirection::Horizontal || direction_ == ScrollDirection::Both; }
  bool allowsY() const { return direction_ == ScrollDirection::Vertical || direction_ == ScrollDirection::Both; }
  // Distance dragged since the press, along the scroll direction.
  Vec2 dragOffset() const { return lastDrag_ - pressAt_; }

 private:
  void press(const Touch& touch);
  void move(const Touch& touch);
  void release();
  void placeContainer(const Vec2& position);
  void tickAutoScroll(float dt);
  void fireEdgeEvents(const Vec2& before);

  LayoutPtr inner_;
  ScrollDirection direction_ = ScrollDirection::Vertical;
  bool bounce_ = false;
  bool scrollBar_ = true;
  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 pressAt_;
  Vec2 lastDrag_;
  Vec2 unresisted_;  // where the drag would put the container without edge resistance
  Timer autoTimer_;
  Vec2 autoFrom_, autoTo_;
  float autoDuration_ = 0;
  double autoElapsed_ = 0;
  bool autoAttenuated_ = true;
  EventCallback event_;
};

}  // namespace pf
