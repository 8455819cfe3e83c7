#pragma once
#include "platform/engine/Director.h"

namespace mj {

// How the design area of 1138 × 640 points fills the frame: by width, or by height on frames
// wider than the design ratio, where the visible design width grows.
class ScreenFit {
 public:
  static pf::ResolutionPolicy policyForFrame(const pf::Size& frame);
  // Sets the design size with the policy for the director's frame.
  static void apply(pf::Director& director);
  // The width of the visible design area divided by the design width.
  static double uiScale(const pf::Director& director);
};

// The UI scale of the running screen, set by the application initialisation.
inline double gUIScale = 1;

}  // namespace mj
