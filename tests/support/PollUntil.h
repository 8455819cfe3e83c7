#pragma once
#include <functional>

namespace testsupport {

// Runs `step` (which polls the parts under test, each with at most a tiny wait) until `done`
// holds, at most `maxSteps` times. Returns whether it came to hold.
inline bool pollUntil(const std::function<bool()>& done, const std::function<void()>& step, int maxSteps = 3000) {
  for (int i = 0; i < maxSteps; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

}  // namespace testsupport
