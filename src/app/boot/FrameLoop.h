#pragma once

namespace mj {

// The frame loop of the executable. While something moves (a scene change, a fade, an action, a
// timer due every frame) it steps the director at the frame rate. While the scene is still it
// sleeps until input arrives or the next timer is due, but at most kLongestSleep, and time that
// passes with nothing due is let pass without drawing, so an idle client costs next to nothing.
class FrameLoop {
 public:
  // The window and the clock that the loop runs on.
  struct Host {
    virtual ~Host() = default;
    // Handles the waiting window events; false once the window has closed.
    virtual bool pumpEvents() = 0;
    // Waits at most `seconds` for a window event and leaves it waiting; true when one is waiting.
    virtual bool waitEvent(double seconds) = 0;
    virtual void sleep(double seconds) = 0;
    // Seconds on a steady clock.
    virtual double now() = 0;
  };

  static constexpr double kLongestSleep = 0.25;

  explicit FrameLoop(Host& host, double framesPerSecond = 60);
  // Passes until the application asks to end or the window closes.
  void run();
  // One pass: the waiting events, a frame (or the still time let pass), then the sleep until the
  // next pass. False once the window has closed.
  bool runOnce();

  // One frame; an error that escapes it goes to the global error handler and the loop carries on.
  static void step(float dt);

 private:
  bool sleepUntilNextPass();
  void sleepUntil(double time);
  bool passStillTime(double until);

  Host& host_;
  double frameSeconds_;
  double last_;            // host time of the last frame or still pass
  bool frameDue_ = true;   // the next pass draws whatever is due
};

}  // namespace mj
