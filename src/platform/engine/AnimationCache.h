#pragma once
#include <string>
#include <unordered_map>

#include "platform/engine/Animation.h"

namespace pf {

// Named animations shared by the program (filled by whoever loads the frames).
class AnimationCache {
 public:
  static AnimationCache& getInstance();
  // Empties the cache (tests).
  static void reset();

  void addAnimation(const AnimationPtr& animation, const std::string& name);
  // nullptr and one log line when no animation has that name.
  AnimationPtr getAnimation(const std::string& name) const;
  // nullptr, quietly, when no animation has that name: for code that builds it on a miss.
  AnimationPtr findAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);

 private:
  std::unordered_map<std::string, AnimationPtr> animations_;
};

}  // namespace pf
