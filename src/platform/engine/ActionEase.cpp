/*
 * Bends the progress of an interval action through a curve. The ease keeps the clock: the
 * inherited step calls its update with linear progress, which passes the curve's value on to the
 * inner action's update. The inner action's own step and isDone are not used here. inOut and outOf
 * derive further curves from an in curve by mirroring it.
 */
#include "platform/engine/ActionEase.h"

#include <cmath>
#include <numbers>

#include "platform/base/PlatformLog.h"

namespace pf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that reach 1 where they meet, since 7.5625 is 2.75 squared. At t = 2/2.75 the
// second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t, float period) {
  if (t <= 0 || t >= 1) return t;
  // The quarter-period shift puts the sine at -1 for t near 0, so the curve leaves from 0 without
  // a jump.
  const float s = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float elasticIn(float t, float period) {
  if (t <= 0 || t >= 1) return t;
  const float s = period / 4;
  t -= 1;
  return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

// Builds the in-out curve from an in curve: first half in, second half mirrored.
ActionEase::Curve inOut(std::function<float(float)> in) {
  // The halves meet at 0.5 because in(1) is 1.
  return [in](float t) { return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2; };
}

ActionEase::Curve outOf(std::function<float(float)> in) {
  return [in](float t) { return 1 - in(1 - t); };
}

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
// The small term pulls 2^-10, about 0.00098, down to nearly 0 at the start and vanishes at t = 1.
float expoIn(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)) - 0.001f * (1 - t); }
float backIn(float t) {
  const float overshoot = 1.70158f;
  // Negative while t is below about 0.63: t = 0.5 gives about -0.088, a short move backwards
  // first.
  return t * t * ((overshoot + 1) * t - overshoot);
}
float bounceIn(float t) { return 1 - bounceOut(1 - t); }

}  // namespace

ActionEasePtr ActionEase::create(const ActionIntervalPtr& action, Curve curve) {
  if (!action) {
    platformLog(LogLevel::Error, "ActionEase: no action to ease");
    return nullptr;
  }
  auto ease = std::make_shared<ActionEase>();
  ease->inner_ = action;
  ease->curve_ = std::move(curve);
  // Copied once; a later setDuration on the inner action does not reach the ease.
  ease->setDuration(action->getDuration());
  return ease;
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// The end is forced to exactly 1 because a curve may round to just under it, and containers such
// as Sequence take t >= 1 as the signal to finish all their parts.
void ActionEase::update(float t) { inner_->update(t >= 1 ? 1.0f : curve_(t)); }

ActionEasePtr EaseIn::create(const ActionIntervalPtr& a, float rate) {
  return ActionEase::create(a, [rate](float t) { return std::pow(t, rate); });
}
ActionEasePtr EaseOut::create(const ActionIntervalPtr& a, float rate) {
  // The inverse of EaseIn, not its mirror image: with rate 2, t = 0.25 gives 0.5, while outOf
  // would give 0.4375.
  return ActionEase::create(a, [rate](float t) { return std::pow(t, 1 / rate); });
}
ActionEasePtr EaseInOut::create(const ActionIntervalPtr& a, float rate) {
  return ActionEase::create(a, inOut([rate](float t) { return std::pow(t, rate); }));
}
ActionEasePtr EaseSineIn::create(const ActionIntervalPtr& a) { return ActionEase::create(a, sineIn); }
ActionEasePtr EaseSineOut::create(const ActionIntervalPtr& a) { return ActionEase::create(a, outOf(sineIn)); }
ActionEasePtr EaseSineInOut::create(const ActionIntervalPtr& a) { return ActionEase::create(a, inOut(sineIn)); }
ActionEasePtr EaseExponentialIn::create(const ActionIntervalPtr& a) { return ActionEase::create(a, expoIn); }
ActionEasePtr EaseExponentialOut::create(const ActionIntervalPtr& a) {
  return ActionEase::create(a, outOf(expoIn));
}
ActionEasePtr EaseExponentialInOut::create(const ActionIntervalPtr& a) {
  return ActionEase::create(a, inOut(expoIn));
}
ActionEasePtr EaseBackIn::create(const ActionIntervalPtr& a) { return ActionEase::create(a, backIn); }
ActionEasePtr EaseBackOut::create(const ActionIntervalPtr& a) { return ActionEase::create(a, outOf(backIn)); }
ActionEasePtr EaseBackInOut::create(const ActionIntervalPtr& a) { return ActionEase::create(a, inOut(backIn)); }
ActionEasePtr EaseElasticIn::create(const ActionIntervalPtr& a, float period) {
  return ActionEase::create(a, [period](float t) { return elasticIn(t, period); });
}
ActionEasePtr EaseElasticOut::create(const ActionIntervalPtr& a, float period) {
  return ActionEase::create(a, [period](float t) { return elasticOut(t, period); });
}
ActionEasePtr EaseElasticInOut::create(const ActionIntervalPtr& a, float period) {
  return ActionEase::create(a, inOut([period](float t) { return elasticIn(t, period); }));
}
ActionEasePtr EaseBounceIn::create(const ActionIntervalPtr& a) { return ActionEase::create(a, bounceIn); }
ActionEasePtr EaseBounceOut::create(const ActionIntervalPtr& a) { return ActionEase::create(a, bounceOut); }
ActionEasePtr EaseBounceInOut::create(const ActionIntervalPtr& a) { return ActionEase::create(a, inOut(bounceIn)); }

}  // namespace pf
