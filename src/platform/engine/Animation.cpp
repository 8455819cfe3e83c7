/*
 * Turns the progress of an interval action into a frame index and hands that frame to the target
 * node. The frames stay in the shared Animation, while each Animate keeps its own position and the
 * frame to restore.
 */
#include "platform/engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/base/PlatformLog.h"

namespace pf {

AnimationPtr Animation::create(std::vector<SpriteFramePtr> frames, float delayPerUnit, unsigned loops) {
  auto animation = std::make_shared<Animation>();
  animation->frames_ = std::move(frames);
  animation->delayPerUnit_ = std::max(0.0f, delayPerUnit);
  animation->loops_ = loops;
  return animation;
}

std::shared_ptr<Animate> Animate::create(const AnimationPtr& animation) {
  if (!animation) {
    platformLog(LogLevel::Error, "Animate: no animation");
    return nullptr;
  }
  auto animate = std::make_shared<Animate>();
  animate->animation_ = animation;
  // The duration is fixed here, whereas update() reads the loop count afresh on each call.
  animate->setDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
  return animate;
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalFrame_ = animation_->getRestoreOriginalFrame() ? target->getSpriteFrame() : nullptr;
  // No frame has index -1, so a restarted action sets its first frame even if the last run ended
  // on index 0.
  shownIndex_ = -1;
  // The first frame shows at once, before any time has passed.
  update(0);
}

void Animate::stop() {
  // Needs target_, so it comes before the base class stops. A target that had no frame at the
  // start keeps the last one shown.
  if (target_ && animation_->getRestoreOriginalFrame() && originalFrame_) target_->setSpriteFrame(originalFrame_);
  originalFrame_.reset();
  ActionInterval::stop();
}

void Animate::update(float t) {
  const auto& frames = animation_->getFrames();
  if (!target_ || frames.empty()) return;
  const long count = static_cast<long>(frames.size());
  const long total = count * std::max(1L, static_cast<long>(animation_->getLoops()));
  // Frames shown so far over all loops; the slack puts a frame exactly at its start time on screen.
  long shown = static_cast<long>(std::floor(double(t) * double(total) + 1e-4));
  // With 4 frames and 2 loops, t = 0.5 gives 4, which is frame 0 of the second loop; t = 1 gives
  // 8, cut to 7, so the last frame stays.
  shown = std::clamp(shown, 0L, total - 1);
  if (shown == shownIndex_) return;
  shownIndex_ = shown;
  target_->setSpriteFrame(frames[static_cast<std::size_t>(shown % count)]);
}

}  // namespace pf
