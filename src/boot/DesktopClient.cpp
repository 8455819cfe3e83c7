#include "boot/DesktopClient.h"

#include <chrono>
#include <thread>

#include "app/AppMain.h"
#include "boot/Boot.h"
#include "boot/BootConfig.h"
#include "boot/FrameLoop.h"

namespace mj {
namespace {

// The frame loop on the window's events and the steady clock.
class WindowHost : public FrameLoop::Host {
 public:
  explicit WindowHost(pf::DesktopWindow& window) : window_(window) {}
  bool pumpEvents() override { return window_.pumpEvents(); }
  bool waitEvent(double seconds) override { return window_.waitEvent(seconds); }
  void sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

 private:
  pf::DesktopWindow& window_;
};

}  // namespace

std::unique_ptr<DesktopClient> DesktopClient::start() {
  // The window comes first: the boot fits the design size to its frame.
  auto window = pf::DesktopWindow::open("麻将", pf::Size(DESIGN_WIDTH, DESIGN_HEIGHT));
  if (!window) return nullptr;
  // Linux desktop builds are not among the builds with "64bit" folders (64-bit iOS, Mac).
  Boot boot(Boot::Options{.is64Bit = false});
  // The launcher arrives with its own subsystem; until then the app starts as soon as the boot is
  // done, as a desktop build that skips the launcher does.
  if (!boot.start([] { AppMain::start(); })) return nullptr;
  return std::unique_ptr<DesktopClient>(new DesktopClient(std::move(window)));
}

void DesktopClient::run() {
  WindowHost host(*window_);
  FrameLoop(host).run();
}

}  // namespace mj
