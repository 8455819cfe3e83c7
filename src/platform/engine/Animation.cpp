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
  animate->setDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
  return animate;
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalFrame_ = animation_->getRestoreOriginalFrame() ? target->getSpriteFrame() : nullptr;
  shownIndex_ = -1;
}

void Animate::stop() {
  if (target_ && animation_->getRestoreOriginalFrame() && originalFrame_) target_->setSpriteFrame(originalFrame_);
  originalFrame_.reset();
  ActionInterval::stop();
}

void Animate::update(float t) {
  const auto& frames = animation_->getFrames();
  if (!target_ || frames.empty()) return;
  const double count = static_cast<double>(frames.size());
  const double loops = std::max(1u, animation_->getLoops());
  // Position within the current loop; the very end shows the last frame.
  double local = t >= 1 ? 1.0 : std::fmod(t * loops, 1.0);
  long index = std::min(static_cast<long>(local * count), static_cast<long>(frames.size()) - 1);
  // A new loop starting shows its first frame again even if the index did not change.
  const long loopNumber = t >= 1 ? static_cast<long>(loops) - 1 : static_cast<long>(t * loops);
  const long key = loopNumber * static_cast<long>(frames.size()) + index;
  if (key == shownIndex_) return;
  shownIndex_ = key;
  target_->setSpriteFrame(frames[static_cast<std::size_t>(index)]);
}

}  // namespace pf
