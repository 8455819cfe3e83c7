#pragma once
#include <memory>

#include "app/boot/CommandLine.h"
#include "platform/files/FileLock.h"
#include "platform/render/DesktopWindow.h"

namespace mj {

// The desktop client: a window of the design size, the boot fitted to it, the app started in it,
// then the frame loop, which draws the running scene into the window while it moves, sleeps while
// it is still, and ends when the window closes or the app ends. It holds the lock of its writable
// folder while it lives, so that a second copy started meanwhile ends at once.
class DesktopClient {
 public:
  // None when another copy holds the writable folder, there is no display or the start failed. A
  // data folder given in the options becomes the writable folder.
  static std::unique_ptr<DesktopClient> start(const CommandLine::Options& options = {});
  // The exit status: 0, or 1 when a developer build refused to start for a gap in its wiring.
  int run();
  pf::DesktopWindow& window() { return *window_; }

 private:
  DesktopClient(std::unique_ptr<pf::DesktopWindow> window, std::unique_ptr<pf::FileLock> lock)
      : lock_(std::move(lock)), window_(std::move(window)) {}

  std::unique_ptr<pf::FileLock> lock_;  // released last, after everything the client writes
  std::unique_ptr<pf::DesktopWindow> window_;
};

}  // namespace mj
