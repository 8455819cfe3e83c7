#include "app/boot/FrameLoop.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

#include "services/utils/ErrorTrace.h"
#include "services/utils/Log.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {

pf::Director& director() { return pf::Director::getInstance(); }

// An error that escapes a frame goes to the global error handler, and the loop carries on.
void runGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    ErrorTrace::handleError("frame", error.what());
  } catch (...) {
    ErrorTrace::handleError("frame", "unknown error");
  }
}

}  // namespace

FrameLoop::FrameLoop(Host& host, double framesPerSecond)
    : host_(host), frameSeconds_(1.0 / framesPerSecond), last_(host.now()) {}

void FrameLoop::step(float dt) {
  runGuarded([dt] { director().mainLoopStep(dt); });
}

void FrameLoop::run() {
  while (!director().isEnding() && runOnce()) {
  }
}

bool FrameLoop::runOnce() {
  if (!host_.pumpEvents()) return false;
  const double now = host_.now();
  if (frameDue_ || !passStillTime(now)) {
    step(static_cast<float>(now - last_));
    last_ = now;
  }
  // Lines logged during a quiet spell reach the file within the log's flush time.
  if (Log* log = Log::get()) log->flushIfDue();
  frameDue_ = sleepUntilNextPass();
  return true;
}

// True when the next pass must draw: the scene moves, or input arrived. A pass after a sleep that
// merely ran out draws only when a timer has come due.
bool FrameLoop::sleepUntilNextPass() {
  if (director().isEnding()) return true;
  const std::optional<double> next = director().getTimeToNextWork();
  const double still = std::min(next.value_or(kLongestSleep), kLongestSleep);
  if (still <= frameSeconds_) {
    sleepUntil(last_ + frameSeconds_);
    return true;
  }
  if (!host_.waitEvent(std::max(0.0, last_ + still - host_.now()))) return false;
  // Input is waiting. Frames keep their pace, and the time slept passes before the input is
  // handled, so that what the input starts counts its time from the input, not from the sleep.
  sleepUntil(last_ + frameSeconds_);
  passStillTime(host_.now());
  return true;
}

void FrameLoop::sleepUntil(double time) {
  const double rest = time - host_.now();
  if (rest > 0) host_.sleep(rest);
}

bool FrameLoop::passStillTime(double until) {
  bool passed = false;
  runGuarded([&] { passed = director().passStillTime(static_cast<float>(until - last_)); });
  if (passed) last_ = until;
  return passed;
}

}  // namespace mj
