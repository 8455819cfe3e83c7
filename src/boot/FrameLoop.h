#pragma once
#include <functional>

namespace mj {

// The frame loop of the executable: one director step per frame at the frame rate, until the
// application asks to end or the window layer reports that the window has closed.
class FrameLoop {
 public:
  // Handles window events; false when the window has closed. None while there is no window.
  using EventPump = std::function<bool()>;

  static void run(const EventPump& pump, double framesPerSecond = 60);
  // One frame; an error that escapes it goes to the global error handler and the loop carries on.
  static void step(float dt);
};

}  // namespace mj
