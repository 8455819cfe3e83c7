#pragma once
#include <string>

#include "platform/engine/Animation.h"

namespace mj::launch {

// The launcher's addition to the engine's display functions.
class LaunchDisplay {
 public:
  // The animation cached under the name; else one built from the sprite frames named
  // name + pattern (filled with the frame number) + ".png", cached under the name. Nothing when a
  // frame is missing (its atlas is not loaded).
  static pf::AnimationPtr addAnimationCache(const std::string& name, const std::string& pattern, int firstFrame,
                                            int frameCount, float secondsPerFrame, bool reversed = false);
};

}  // namespace mj::launch
