/*
 * Turns touches from the event dispatcher into pressed state, touch reports and clicks. The
 * listener calls the four onTouch methods; they update highlighted_, report to the callbacks and
 * then pass the touch to the nearest widget ancestor. After cancelTouch the flag cancelled_
 * silences the reports for the rest of that touch, while the passing on continues. Colour is
 * separate: applyTint derives the drawn colour from ownColor_ and bright_.
 */
#include "platform/ui/Widget.h"

#include "platform/engine/Director.h"

namespace pf {

namespace {
constexpr Color3B kDimmed(128, 128, 128);
EventDispatcher& dispatcher() { return Director::getInstance().getEventDispatcher(); }
}  // namespace

WidgetPtr Widget::create() { return std::make_shared<Widget>(); }

Widget::Widget() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  // A dimmed or faded widget dims and fades its parts with it.
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
}

Widget::~Widget() {
  // The listener's functions hold a plain pointer to this widget, so they must not stay registered
  // after it is gone.
  if (listener_ && listener_->isRegistered()) dispatcher().removeEventListener(listener_);
}

void Widget::ensureListener() {
  if (listener_ && listener_->isRegistered()) return;
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(swallow_);
  // These call the virtual methods, so a subclass's override receives the touch.
  listener_->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
  listener_->onTouchMoved = [this](const Touch& t) { onTouchMoved(t); };
  listener_->onTouchEnded = [this](const Touch& t) { onTouchEnded(t); };
  listener_->onTouchCancelled = [this](const Touch& t) { onTouchCancelled(t); };
  dispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
}

void Widget::setTouchEnabled(bool enabled) {
  // Remembered apart from the listener, so onEnter knows whether to make a new one.
  touchEnabled_ = enabled;
  if (enabled) {
    ensureListener();
  } else if (listener_) {
    dispatcher().removeEventListener(listener_);
    listener_.reset();
  }
}

void Widget::onEnter() {
  // A cleanup drops the listener for good; a widget that comes back gets a fresh one.
  if (touchEnabled_) ensureListener();
  Node::onEnter();
}

void Widget::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!enabled) highlighted_ = false;
  onBrightStateChanged();
}

void Widget::setBright(bool bright) {
  if (bright_ == bright) return;
  bright_ = bright;
  onBrightStateChanged();
}

void Widget::setSwallowTouches(bool swallow) {
  swallow_ = swallow;
  if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::setColor(const Color3B& color) {
  // The untinted colour is kept so that setBright(true) can bring it back.
  ownColor_ = color;
  applyTint();
}

void Widget::onBrightStateChanged() { applyTint(); }

void Widget::applyTint() {
  Color3B c = ownColor_;
  // Computed from ownColor_ each time, so repeated calls do not darken further; a full 255 becomes
  // 128.
  if (!bright_) c = Color3B(c.r * kDimmed.r / 255, c.g * kDimmed.g / 255, c.b * kDimmed.b / 255);
  Node::setColor(c);
}

bool Widget::visibleInTree() const {
  // A hidden ancestor hides this widget too, so it must not take touches.
  for (const Node* n = this; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return true;
}

Widget* Widget::parentWidget() const {
  for (Node* n = getParent(); n; n = n->getParent())
    if (auto* w = dynamic_cast<Widget*>(n)) return w;
  return nullptr;
}

bool Widget::isTouchInside(const Vec2& worldPoint) const {
  if (!hitTest(worldPoint)) return false;
  // The part of a widget that a clipping ancestor cuts off does not react, even though the point
  // is in its own rectangle.
  for (Widget* w = parentWidget(); w; w = w->parentWidget())
    if (w->clipsChildren() && !w->hitTest(worldPoint)) return false;
  return true;
}

// Calls the touch callback first and the click callback second, the latter for Ended alone.
// shared_from_this throws when no shared_ptr owns the widget, so widgets must be made with create
// or make_shared.
void Widget::report(TouchEventType type) {
  // Held while the callbacks run: a click handler may remove this widget from the tree.
  auto self = std::static_pointer_cast<Widget>(shared_from_this());
  if (touch_) touch_(*this, type);
  if (type == TouchEventType::Ended && click_) click_(*this);
}

void Widget::propagate(TouchEventType type, const Touch& touch) {
  if (!propagate_) return;
  if (Widget* parent = parentWidget()) parent->interceptTouchEvent(type, *this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch) {
  // Turning propagation off also stops touches that come from descendants, not just the widget's
  // own.
  if (!propagate_) return;
  if (Widget* parent = parentWidget()) parent->interceptTouchEvent(type, sender, touch);
}

bool Widget::onTouchBegan(const Touch& touch) {
  // False leaves the touch unclaimed, with no state changed and no report made.
  if (!touchEnabled_ || !enabled_ || !visibleInTree() || !isTouchInside(touch.getLocation())) return false;
  cancelled_ = false;
  highlighted_ = true;
  beganAt_ = movedAt_ = touch.getLocation();
  onPressStateChanged();
  report(TouchEventType::Began);
  propagate(TouchEventType::Began, touch);
  return true;
}

void Widget::onTouchMoved(const Touch& touch) {
  movedAt_ = touch.getLocation();
  if (!cancelled_) {
    const bool inside = isTouchInside(movedAt_);
    // The press hook runs when the finger crosses the edge, not on each move; coming back inside
    // presses the widget again.
    if (inside != highlighted_) {
      highlighted_ = inside;
      onPressStateChanged();
    }
    report(TouchEventType::Moved);
  }
  // Outside the check on purpose: an ancestor that has cancelled this widget's touch still needs
  // the moves to go on dragging.
  propagate(TouchEventType::Moved, touch);
}

void Widget::onTouchEnded(const Touch& touch) {
  endedAt_ = touch.getLocation();
  if (!cancelled_) {
    // Read before highlighted_ is cleared. Both parts are needed: a widget disabled since the last
    // move has highlighted_ false and reports Canceled, though the finger lifts inside it.
    const bool inside = highlighted_ && isTouchInside(endedAt_);
    highlighted_ = false;
    onPressStateChanged();
    report(inside ? TouchEventType::Ended : TouchEventType::Canceled);
  }
  cancelled_ = false;
  // Ancestors get Ended for a lifted finger, even where this widget reported Canceled.
  propagate(TouchEventType::Ended, touch);
}

void Widget::onTouchCancelled(const Touch& touch) {
  endedAt_ = touch.getLocation();
  if (!cancelled_) {
    highlighted_ = false;
    onPressStateChanged();
    report(TouchEventType::Canceled);
  }
  cancelled_ = false;
  propagate(TouchEventType::Canceled, touch);
}

void Widget::cancelTouch() {
  if (cancelled_) return;
  // Set before the hook and the report, so a callback that calls cancelTouch again returns at once
  // instead of looping.
  cancelled_ = true;
  highlighted_ = false;
  onPressStateChanged();
  report(TouchEventType::Canceled);
}

}  // namespace pf
