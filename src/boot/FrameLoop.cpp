/*
 * Repeats window events, one director step and a sleep until the director is ending or the pump
 * reports a closed window. Exceptions are caught per step, so a failed frame does not stop the
 * loop.
 */
#include "boot/FrameLoop.h"

#include <chrono>
#include <exception>
#include <thread>

#include "app/utils/ErrorTrace.h"
#include "platform/engine/Director.h"

namespace mj {

void FrameLoop::step(float dt) {
  try {
    pf::Director::getInstance().mainLoopStep(dt);
  } catch (const std::exception& error) {
    ErrorTrace::handleError("frame", error.what());
  } catch (...) {
    ErrorTrace::handleError("frame", "unknown error");
  }
}

void FrameLoop::run(const EventPump& pump, double framesPerSecond) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration<double>(1.0 / framesPerSecond);
  auto last = Clock::now();
  auto& director = pf::Director::getInstance();
  while (!director.isEnding()) {
    // Pumped before the step, so a closed window gets no further frame.
    if (pump && !pump()) break;
    const auto now = Clock::now();
    step(std::chrono::duration<float>(now - last).count());
    last = now;
    // The deadline counts from the frame's start: at 60 frames a second, 5 ms of work leave about
    // 11.7 ms of sleep, and an overlong frame gets none.
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
  }
}

}  // namespace mj
