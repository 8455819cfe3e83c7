#pragma once
#include <algorithm>

namespace pf {

// Frame times are floats and their sums drift; this much slack counts as arrived.
inline constexpr double kTimeSlack = 1e-6;

inline bool reached(double elapsed, double duration) { return elapsed + kTimeSlack >= duration; }

// Progress in [0, 1] of `elapsed` seconds into `duration`; a zero duration is complete at once.
inline float progressOf(double elapsed, double duration) {
  if (reached(elapsed, duration)) return 1.0f;
  return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

}  // namespace pf
