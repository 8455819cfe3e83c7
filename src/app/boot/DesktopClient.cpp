#include "app/boot/DesktopClient.h"

#include <chrono>
#include <thread>

#include "app/AppMain.h"
#include "app/boot/Boot.h"
#include "app/boot/BootConfig.h"
#include "app/boot/FrameLoop.h"
#include "launch/LaunchMain.h"
#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

constexpr const char* kLockFileName = "client.lock";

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

std::unique_ptr<DesktopClient> DesktopClient::start(const CommandLine::Options& options) {
  if (!options.dataDir.empty()) pf::FileUtils::getInstance().setWritablePath(options.dataDir);
  Log::flushOnCrash();
  // Two copies would overwrite each other's saved data: the second one ends before it opens a window.
  const std::string lockPath = pf::FileUtils::getInstance().getWritablePath() + kLockFileName;
  pf::FileLock::Result lock = pf::FileLock::acquire(lockPath);
  if (!lock) {
    pf::platformLog(pf::LogLevel::Error, "DesktopClient: not starting: " + lock.error());
    return nullptr;
  }
  // The window comes first: the boot fits the design size to its frame.
  auto window = pf::DesktopWindow::open("麻将", pf::Size(DESIGN_WIDTH, DESIGN_HEIGHT));
  if (!window) return nullptr;
  // Linux desktop builds are not among the builds with "64bit" folders (64-bit iOS, Mac).
  Boot boot(Boot::Options{.is64Bit = false});
  // The launcher shows its logo, checks the version and then loads the app's main module.
  if (!boot.start([] { launch::LaunchMain::getInstance().start([] { AppMain::start(); }); })) return nullptr;
  return std::unique_ptr<DesktopClient>(new DesktopClient(std::move(window), std::move(lock).value()));
}

int DesktopClient::run() {
  WindowHost host(*window_);
  FrameLoop(host).run();
  // The window closed, the application ended, or SDL turned an interrupt or termination signal
  // into a quit: the buffered log lines go to the file now.
  if (Log* log = Log::get()) log->flush();
  return AppMain::wasRefused() ? 1 : 0;
}

}  // namespace mj
