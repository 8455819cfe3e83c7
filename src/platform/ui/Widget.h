#pragma once
#include <functional>
#include <memory>

#include "platform/engine/EventListener.h"
#include "platform/engine/Node.h"

namespace pf {

class Widget;
using WidgetPtr = std::shared_ptr<Widget>;

enum class TouchEventType { Began, Moved, Ended, Canceled };

// Base of the touchable widgets. A touch-enabled widget claims a touch that begins inside it (and
// inside every clipping ancestor), shows itself pressed while the finger stays inside, and reports a
// click when the finger lifts inside. A disabled widget takes no touches and is drawn dimmed.
// Touches are also passed up to the nearest widget ancestor, so a scroll view can take over a drag
// that began on one of its buttons.
class Widget : public Node {
 public:
  using ClickCallback = std::function<void(Widget&)>;
  using TouchCallback = std::function<void(Widget&, TouchEventType)>;

  static WidgetPtr create();
  Widget();
  ~Widget() override;

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallow_; }
  void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
  bool isPropagateTouchEvents() const { return propagate_; }
  // Pressed: a touch is on the widget and the finger is inside.
  bool isHighlighted() const { return highlighted_; }

  void addClickEventListener(ClickCallback callback) { click_ = std::move(callback); }
  void addTouchEventListener(TouchCallback callback) { touch_ = std::move(callback); }

  const Vec2& getTouchBeganPosition() const { return beganAt_; }
  const Vec2& getTouchMovePosition() const { return movedAt_; }
  const Vec2& getTouchEndPosition() const { return endedAt_; }

  // A world point inside the widget and inside every clipping ancestor.
  bool isTouchInside(const Vec2& worldPoint) const;
  // Ends the touch in progress as cancelled; later moves of it only travel on to the ancestors.
  void cancelTouch();

  void onEnter() override;
  void setColor(const Color3B& color) override;

 protected:
  // Whether this widget cuts its children's drawing and touches to its own rectangle.
  virtual bool clipsChildren() const { return false; }
  virtual void onPressStateChanged() {}
  // Called when enabled or bright changes; the default dims the widget when not bright.
  virtual void onBrightStateChanged();
  // Hooks of the widget's own touch, after the built-in work.
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled(const Touch& touch);
  // A touch of a descendant; the default passes it further up.
  virtual void interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch);
  Widget* parentWidget() const;

 private:
  void ensureListener();
  void propagate(TouchEventType type, const Touch& touch);
  void report(TouchEventType type);
  bool visibleInTree() const;
  void applyTint();

  TouchListenerPtr listener_;
  bool touchEnabled_ = false;
  bool enabled_ = true;
  bool bright_ = true;
  bool swallow_ = true;
  bool propagate_ = true;
  bool highlighted_ = false;
  bool cancelled_ = false;
  Color3B ownColor_{255, 255, 255};
  Vec2 beganAt_, movedAt_, endedAt_;
  ClickCallback click_;
  TouchCallback touch_;
};

}  // namespace pf
