/*
 * Implements the timed actions: containers that drive other actions, and actions that change a
 * node's position, scale, rotation, opacity or colour. Factories only store arguments; a node's
 * present state is read in startWithTarget. From those stored values update(t) computes the state
 * afresh instead of adding to the last frame, so uneven frames cause no drift. Containers take a
 * part through startWithTarget, update and stop, and after its update compare target_ with a saved
 * copy, because the part may have stopped its container. RepeatForever works in step instead,
 * having no end to measure progress against.
 */
#include "platform/engine/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Node.h"
#include "platform/engine/Timing.h"

namespace pf {
namespace {

// Keeps the order of the remaining actions and logs once however many were dropped. The containers
// rely on this, as they use their parts without a null check.
std::vector<FiniteTimeActionPtr> withoutNulls(std::vector<FiniteTimeActionPtr> actions, const char* who) {
  const auto before = actions.size();
  actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
  if (actions.size() != before) platformLog(LogLevel::Error, std::string(who) + ": empty action skipped");
  return actions;
}


// The ends are ints because TintBy can aim outside a byte, and t can leave 0..1 under a back or
// elastic ease. From 200 to 300, t = 0.5 gives 250 and t = 0.8 gives 280, cut to 255.
std::uint8_t lerpByte(int from, int to, float t) {
  return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255));
}

}  // namespace

// --- DelayTime ---

std::shared_ptr<DelayTime> DelayTime::create(float duration) {
  // The inherited update does nothing, so only the duration has an effect.
  auto action = std::make_shared<DelayTime>();
  action->setDuration(duration);
  return action;
}

// --- Sequence ---

std::shared_ptr<Sequence> Sequence::create(std::vector<FiniteTimeActionPtr> actions) {
  auto seq = std::make_shared<Sequence>();
  seq->actions_ = withoutNulls(std::move(actions), "Sequence");
  double start = 0;
  // Parts of 1, 0.5 and 2 seconds get starts 0, 1 and 1.5 and a total of 3.5. The starts are fixed
  // here, so part durations must not change afterwards.
  for (const auto& action : seq->actions_) {
    seq->starts_.push_back(start);
    start += action->getDuration();
  }
  seq->setDuration(static_cast<float>(start));
  return seq;
}

// No part is started here. Each one starts when its turn comes in update, so a MoveBy reads the
// position the part before it left behind.
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  // Only the current part can be running: earlier ones were stopped in update and later ones have
  // not started.
  if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

void Sequence::update(float t) {
  const double now = t * static_cast<double>(duration_);
  Node* target = target_;
  // One call may pass through several parts. With parts of 1 and 2 seconds and t = 0.5, now is
  // 1.5: the first part gets update(1) and stop, then the second starts and gets progressOf(0.5,
  // 2).
  while (current_ < actions_.size()) {
    FiniteTimeAction& part = *actions_[current_];
    const double start = starts_[current_];
    const double length = part.getDuration();
    // Full progress ends all remaining parts whatever the sums say, since the float duration can
    // differ slightly from the double starts.
    const bool partEnds = t >= 1.0f || reached(now - start, length);
    if (!partEnds && !reached(now, start)) return;
    if (!currentStarted_) {
      part.startWithTarget(target);
      currentStarted_ = true;
    }
    part.update(partEnds ? 1.0f : progressOf(now - start, length));
    // A part may stop this sequence (stopAllActions, removing the node).
    if (target_ != target) return;
    if (!partEnds) return;
    part.stop();
    // Once current_ reaches the number of parts, further updates do nothing until the next start.
    ++current_;
    currentStarted_ = false;
  }
}

// --- Spawn ---

std::shared_ptr<Spawn> Spawn::create(std::vector<FiniteTimeActionPtr> actions) {
  auto spawn = std::make_shared<Spawn>();
  spawn->actions_ = withoutNulls(std::move(actions), "Spawn");
  float longest = 0;
  for (const auto& action : spawn->actions_) longest = std::max(longest, action->getDuration());
  spawn->setDuration(longest);
  return spawn;
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  // All parts start before any is updated, so they read the same initial node state. Two MoveBy
  // parts do not add up: both set a position from the same start, and the later one in the list is
  // applied last.
  for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // finished_ is empty until the first start, so stopping a spawn that never ran touches no
    // part.
    if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
  }
  // Marking everything finished keeps a second stop() from stopping the parts again.
  finished_.assign(actions_.size(), true);
  ActionInterval::stop();
}

void Spawn::update(float t) {
  const double now = t * static_cast<double>(duration_);
  Node* target = target_;
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    const double length = actions_[i]->getDuration();
    // Progress is measured against the part's own length. With parts of 0.5 and 2 seconds, t =
    // 0.25 makes now 0.5, and they get progressOf(0.5, 0.5) and progressOf(0.5, 2).
    const float local = t >= 1.0f ? 1.0f : progressOf(now, length);
    actions_[i]->update(local);
    // stop() has already stopped the parts and marked them finished, so nothing is left to do
    // here.
    if (target_ != target) return;
    if (local >= 1.0f) {
      actions_[i]->stop();
      finished_[i] = true;
    }
  }
}

// --- Repeat ---

std::shared_ptr<Repeat> Repeat::create(const FiniteTimeActionPtr& action, unsigned times) {
  if (!action) {
    platformLog(LogLevel::Error, "Repeat: no action to repeat");
    return nullptr;
  }
  auto repeat = std::make_shared<Repeat>();
  repeat->inner_ = action;
  repeat->times_ = times;
  // Zero times gives a zero duration, and update then never starts the inner action.
  repeat->setDuration(action->getDuration() * static_cast<float>(times));
  return repeat;
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finishedRuns_ = 0;
  innerRunning_ = false;
}

void Repeat::stop() {
  if (innerRunning_) inner_->stop();
  innerRunning_ = false;
  ActionInterval::stop();
}

void Repeat::update(float t) {
  const double length = inner_->getDuration();
  const double now = t * static_cast<double>(duration_);
  // Runs completed by now; a zero-length action completes all its runs at once.
  unsigned due = times_;
  // With 4 runs of 0.5 seconds and t = 0.6, now is 1.2 and due is 2, so the third run is 0.2
  // seconds in. The slack lets a time rounded to just under a run's end still count that run.
  if (t < 1.0f && length > 0) due = std::min<unsigned>(times_, static_cast<unsigned>((now + kTimeSlack) / length));
  Node* target = target_;
  while (finishedRuns_ < times_) {
    if (!innerRunning_) {
      // Starting afresh for each run lets a MoveBy continue from where the last run ended.
      inner_->startWithTarget(target);
      innerRunning_ = true;
    }
    if (finishedRuns_ >= due) {
      inner_->update(progressOf(now - finishedRuns_ * length, length));
      return;
    }
    // Each run passed in a long frame still gets its full progress, so its end state and any
    // callbacks inside it are not lost.
    inner_->update(1.0f);
    if (target_ != target) return;
    inner_->stop();
    innerRunning_ = false;
    ++finishedRuns_;
  }
}

// --- RepeatForever ---

std::shared_ptr<RepeatForever> RepeatForever::create(const ActionIntervalPtr& action) {
  if (!action) {
    platformLog(LogLevel::Error, "RepeatForever: no action to repeat");
    return nullptr;
  }
  auto repeat = std::make_shared<RepeatForever>();
  // The duration stays 0, as the length of an endless action is not known.
  repeat->inner_ = action;
  return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  Node* target = target_;
  // The inner action runs on its own clock, which is why it must be an ActionInterval and not just
  // a finite action.
  inner_->step(dt);
  if (target_ != target || !inner_->isDone()) return;
  // Carry the time past the end into the next run (at most one restart per frame).
  const double overshoot = inner_->getElapsed() - inner_->getDuration();
  inner_->stop();
  // This zeroes the inner elapsed time, so the overshoot had to be read first. A 1 second run at
  // 0.95 that gets a 0.1 second frame carries 0.05 into the next run.
  inner_->startWithTarget(target);
  // If the carried time exceeds a whole run, the rest stays in the inner elapsed time and is
  // carried again on later frames. A zero-length action just runs once per frame.
  if (overshoot > kTimeSlack && inner_->getDuration() > 0) inner_->step(static_cast<float>(overshoot));
}

// --- MoveTo / MoveBy ---

std::shared_ptr<MoveTo> MoveTo::create(float duration, const Vec2& position) {
  auto action = std::make_shared<MoveTo>();
  action->setDuration(duration);
  action->end_ = position;
  return action;
}

std::shared_ptr<MoveBy> MoveBy::create(float duration, const Vec2& delta) {
  auto action = std::make_shared<MoveBy>();
  action->setDuration(duration);
  action->end_ = delta;
  action->relative_ = true;
  return action;
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
  // end_ is a position for MoveTo but an offset for MoveBy. Starting at x = 10 with end_ x = 50,
  // the first travels 40 and the second 50.
  delta_ = relative_ ? end_ : end_ - start_;
}

void MoveTo::update(float t) {
  // Sets an absolute position, so other changes to the node's position during the move are
  // overwritten.
  if (target_) target_->setPosition(start_ + delta_ * t);
}

// --- ScaleTo / ScaleBy ---

std::shared_ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto action = std::make_shared<ScaleTo>();
  action->setDuration(duration);
  action->argX_ = scaleX;
  action->argY_ = scaleY;
  return action;
}

std::shared_ptr<ScaleBy> ScaleBy::create(float duration, float scaleX, float scaleY) {
  auto action = std::make_shared<ScaleBy>();
  action->setDuration(duration);
  action->argX_ = scaleX;
  action->argY_ = scaleY;
  action->relative_ = true;
  return action;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
  // The relative form multiplies: from scale 2, ScaleBy 1.5 ends at 3, while ScaleTo 1.5 ends at
  // 1.5.
  endX_ = relative_ ? startX_ * argX_ : argX_;
  endY_ = relative_ ? startY_ * argY_ : argY_;
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScaleX(startX_ + (endX_ - startX_) * t);
  target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

// --- RotateTo / RotateBy ---

std::shared_ptr<RotateTo> RotateTo::create(float duration, float degrees) {
  auto action = std::make_shared<RotateTo>();
  action->setDuration(duration);
  action->arg_ = degrees;
  return action;
}

std::shared_ptr<RotateBy> RotateBy::create(float duration, float degrees) {
  auto action = std::make_shared<RotateBy>();
  action->setDuration(duration);
  action->arg_ = degrees;
  action->relative_ = true;
  return action;
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
  if (relative_) {
    // Taken whole, so 720 degrees makes two full turns.
    delta_ = arg_;
    return;
  }
  // fmod leaves a value between -360 and 360, so one correction is enough to bring it within half
  // a turn. From 350 to 10 gives -340, then 20; the node ends at 370, which is the same direction
  // as 10.
  delta_ = std::fmod(arg_ - start_, 360.0f);
  if (delta_ > 180) delta_ -= 360;
  if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

// --- FadeTo / FadeIn / FadeOut ---

std::shared_ptr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) {
  auto action = std::make_shared<FadeTo>();
  action->setDuration(duration);
  action->to_ = opacity;
  return action;
}

std::shared_ptr<FadeIn> FadeIn::create(float duration) {
  auto action = std::make_shared<FadeIn>();
  action->setDuration(duration);
  action->to_ = 255;
  return action;
}

std::shared_ptr<FadeOut> FadeOut::create(float duration) {
  auto action = std::make_shared<FadeOut>();
  action->setDuration(duration);
  action->to_ = 0;
  return action;
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Fades begin at the present opacity, so FadeIn on a node already at 255 shows no change; set it
  // to 0 beforehand for a visible fade.
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

// --- TintTo / TintBy ---

std::shared_ptr<TintTo> TintTo::create(float duration, const Color3B& color) {
  auto action = std::make_shared<TintTo>();
  action->setDuration(duration);
  action->toR_ = color.r;
  action->toG_ = color.g;
  action->toB_ = color.b;
  return action;
}

std::shared_ptr<TintBy> TintBy::create(float duration, int dr, int dg, int db) {
  auto action = std::make_shared<TintBy>();
  action->setDuration(duration);
  action->dr_ = dr;
  action->dg_ = dg;
  action->db_ = db;
  action->relative_ = true;
  return action;
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
  if (relative_) {
    // The goal may lie outside 0..255 and is cut only when applied. Red 200 plus 100 therefore
    // ends at 255, and a following TintBy of -100 ends at 155, not back at 200.
    toR_ = from_.r + dr_;
    toG_ = from_.g + dg_;
    toB_ = from_.b + db_;
  }
}

void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor(Color3B(lerpByte(from_.r, toR_, t), lerpByte(from_.g, toG_, t), lerpByte(from_.b, toB_, t)));
}

// --- BezierTo / BezierBy ---

std::shared_ptr<BezierTo> BezierTo::create(float duration, const BezierConfig& config) {
  auto action = std::make_shared<BezierTo>();
  action->setDuration(duration);
  action->config_ = config;
  return action;
}

std::shared_ptr<BezierBy> BezierBy::create(float duration, const BezierConfig& config) {
  auto action = std::make_shared<BezierBy>();
  action->setDuration(duration);
  action->config_ = config;
  action->relative_ = true;
  return action;
}

void BezierTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
  // Rebuilt from the untouched config_ on each start, so a repeated action does not subtract the
  // start position twice.
  path_ = config_;
  if (!relative_) {
    path_.controlPoint1 -= start_;
    path_.controlPoint2 -= start_;
    path_.endPosition -= start_;
  }
}

void BezierTo::update(float t) {
  if (!target_) return;
  // Cubic Bézier from (0, 0) through the two control points to the end, relative to the start.
  const float u = 1 - t;
  // The weight of the first point is left out because that point is (0, 0). At t = 0.5 the others
  // are 0.375, 0.375 and 0.125; at t = 1 only the end counts.
  const float b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
  const Vec2 offset = path_.controlPoint1 * b1 + path_.controlPoint2 * b2 + path_.endPosition * b3;
  target_->setPosition(start_ + offset);
}

// --- CatmullRomTo ---

std::shared_ptr<CatmullRomTo> CatmullRomTo::create(float duration, std::vector<Vec2> points) {
  auto action = std::make_shared<CatmullRomTo>();
  action->setDuration(duration);
  // The node's own position is not part of the path: the first update places it on the curve
  // wherever it was.
  action->points_ = std::move(points);
  return action;
}

// Out-of-range indices repeat the end points, so the path starts and ends on them.
Vec2 CatmullRomTo::pointAt(std::ptrdiff_t index) const {
  const auto last = static_cast<std::ptrdiff_t>(points_.size()) - 1;
  return points_[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, last))];
}

void CatmullRomTo::update(float t) {
  if (!target_ || points_.empty()) return;
  const auto stretches = static_cast<std::ptrdiff_t>(points_.size()) - 1;
  if (stretches == 0) {
    target_->setPosition(points_.front());
    return;
  }
  // The clamp keeps eased progress outside 0..1 on the path. Four points make 3 stretches, so t =
  // 0.5 gives 1.5: stretch 1, halfway along.
  const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stretches);
  // At t = 1 the plain index would be one stretch too far; held to the last stretch, u becomes 1
  // and the result is the last point.
  const auto index = std::min(static_cast<std::ptrdiff_t>(along), stretches - 1);
  const float u = along - static_cast<float>(index);
  const Vec2 p0 = pointAt(index - 1), p1 = pointAt(index), p2 = pointAt(index + 1), p3 = pointAt(index + 2);
  const float u2 = u * u, u3 = u2 * u;
  // Gives p1 at u = 0 and p2 at u = 1, so neighbouring stretches join; p0 and p3 only shape the
  // bend between them.
  const Vec2 position = (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
                         (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
  target_->setPosition(position);
}

}  // namespace pf
