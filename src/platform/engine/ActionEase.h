/*
 * Declares a wrapper that replaces an interval action's linear progress with a curved one, and
 * factories for common curves. The factory structs hold no state: their create functions return a
 * plain ActionEase, so the curve's type cannot be told from the object later. The ease shares
 * ownership of the inner action and passes start, update and stop on to it.
 */
#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Action.h"

namespace pf {

// Runs an action with its progress bent by an easing curve (progress in, progress out).
class ActionEase : public ActionInterval {
 public:
  using Curve = std::function<float(float)>;
  // Returns null, after logging, when action is null; the factories below pass that null on.
  static std::shared_ptr<ActionEase> create(const ActionIntervalPtr& action, Curve curve);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  // Keeps per-run state such as its target, so it must not run elsewhere while the ease runs.
  ActionIntervalPtr inner_;
  Curve curve_;
};
using ActionEasePtr = std::shared_ptr<ActionEase>;

// The usual easing curves. `rate` is the power of the polynomial curves; `period` that of the
// elastic ones.
struct EaseIn { static ActionEasePtr create(const ActionIntervalPtr& action, float rate); };
struct EaseOut { static ActionEasePtr create(const ActionIntervalPtr& action, float rate); };
struct EaseInOut { static ActionEasePtr create(const ActionIntervalPtr& action, float rate); };
struct EaseSineIn { static ActionEasePtr create(const ActionIntervalPtr& action); };
struct EaseSineOut { static ActionEasePtr create(const ActionIntervalPtr& action); };
struct EaseSineInOut { static ActionEasePtr create(const ActionIntervalPtr& action); };
struct EaseExponentialIn { static ActionEasePtr create(const ActionIntervalPtr& action); };
struct EaseExponentialOut { static ActionEasePtr create(const ActionIntervalPtr& action); };
struct EaseExponentialInOut { static ActionEasePtr create(const ActionIntervalPtr& action); };
// The back curves leave the 0 to 1 range on the way, passing the start, the end or both.
struct EaseBackIn { static ActionEasePtr create(const ActionIntervalPtr& action); };
struct EaseBackOut { static ActionEasePtr create(const ActionIntervalPtr& action); };
struct EaseBackInOut { static ActionEasePtr create(const ActionIntervalPtr& action); };
// The period is measured in progress: 0.3 makes one swing last 0.3 of the duration.
struct EaseElasticIn { static ActionEasePtr create(const ActionIntervalPtr& action, float period = 0.3f); };
struct EaseElasticOut { static ActionEasePtr create(const ActionIntervalPtr& action, float period = 0.3f); };
struct EaseElasticInOut { static ActionEasePtr create(const ActionIntervalPtr& action, float period = 0.3f); };
struct EaseBounceIn { static ActionEasePtr create(const ActionIntervalPtr& action); };
struct EaseBounceOut { static ActionEasePtr create(const ActionIntervalPtr& action); };
struct EaseBounceInOut { static ActionEasePtr create(const ActionIntervalPtr& action); };

}  // namespace pf
