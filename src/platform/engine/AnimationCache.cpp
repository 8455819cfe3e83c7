/*
 * Keeps shared animations by name in one map that lives in a single static instance; lookups
 * return null on a miss, and only getAnimation() logs it.
 */
#include "platform/engine/AnimationCache.h"

#include "platform/base/PlatformLog.h"

namespace pf {

AnimationCache& AnimationCache::getInstance() {
  static AnimationCache cache;
  return cache;
}

void AnimationCache::reset() {
  // The old contents are released when this local goes out of scope, after the member map has been
  // emptied.
  auto old = std::move(getInstance().animations_);
  getInstance().animations_.clear();
}

void AnimationCache::addAnimation(const AnimationPtr& animation, const std::string& name) {
  if (!animation) {
    platformLog(LogLevel::Error, "AnimationCache: no animation given for \"" + name + "\"");
    return;
  }
  // An existing entry of that name is replaced; an Animate already using the old animation holds
  // its own reference and plays on.
  animations_[name] = animation;
}

AnimationPtr AnimationCache::findAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  return it != animations_.end() ? it->second : nullptr;
}

AnimationPtr AnimationCache::getAnimation(const std::string& name) const {
  auto it = animations_.find(name);
  if (it != animations_.end()) return it->second;
  platformLog(LogLevel::Error, "AnimationCache: no animation named \"" + name + "\"");
  return nullptr;
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

}  // namespace pf
