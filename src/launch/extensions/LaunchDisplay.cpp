#include "launch/extensions/LaunchDisplay.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/engine/AnimationCache.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj::launch {

pf::AnimationPtr LaunchDisplay::addAnimationCache(const std::string& name, const std::string& pattern,
                                                  int firstFrame, int frameCount, float secondsPerFrame,
                                                  bool reversed) {
  auto& cache = pf::AnimationCache::getInstance();
  if (pf::AnimationPtr cached = cache.findAnimation(name)) return cached;
  std::vector<pf::SpriteFramePtr> frames;
  for (int i = firstFrame; i < firstFrame + frameCount; ++i) {
    char number[32];
    std::snprintf(number, sizeof number, pattern.c_str(), i);
    pf::SpriteFramePtr frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name + number + ".png");
    if (!frame) return nullptr;
    frames.push_back(frame);
  }
  if (reversed) std::reverse(frames.begin(), frames.end());
  pf::AnimationPtr animation = pf::Animation::create(std::move(frames), secondsPerFrame);
  cache.addAnimation(animation, name);
  return animation;
}

}  // namespace mj::launch
