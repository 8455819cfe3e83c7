#pragma once
#include <memory>

#include "platform/render/DesktopWindow.h"

namespace mj {

// The desktop client: a window of the design size, the boot fitted to it, the app started in it,
// then the frame loop, which draws the running scene into the window while it moves, sleeps while
// it is still, and ends when the window closes or the app ends.
class DesktopClient {
 public:
  // None when there is no display or the start failed.
  static std::unique_ptr<DesktopClient> start();
  void run();
  pf::DesktopWindow& window() { return *window_; }

 private:
  explicit DesktopClient(std::unique_ptr<pf::DesktopWindow> window) : window_(std::move(window)) {}

  std::unique_ptr<pf::DesktopWindow> window_;
};

}  // namespace mj
