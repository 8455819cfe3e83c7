// Entry module of the desktop client: the window, the boot, the app, then the frame loop.
#include "app/AppMain.h"
#include "boot/Boot.h"
#include "boot/BootConfig.h"
#include "boot/FrameLoop.h"
#include "platform/render/DesktopWindow.h"

int main() {
  // The window comes first: the boot fits the design size to its frame.
  auto window = pf::DesktopWindow::open("麻将", pf::Size(mj::DESIGN_WIDTH, mj::DESIGN_HEIGHT));
  if (!window) return 1;
  // Linux desktop builds are not among the builds with "64bit" folders (64-bit iOS, Mac).
  mj::Boot boot(mj::Boot::Options{.is64Bit = false});
  // The launcher arrives with its own subsystem; until then the app starts as soon as the boot is
  // done, as a desktop build that skips the launcher does.
  if (!boot.start([] { mj::AppMain::start(); })) return 1;
  mj::FrameLoop::run([&window] { return window->pumpEvents(); });
  return 0;
}
