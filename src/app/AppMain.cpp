#include "app/AppMain.h"

#include <cstdio>

#include "app/AppComposition.h"
#include "app/AppInit.h"
#include "app/GameApp.h"
#include "platform/engine/Director.h"
#include "rules/mahjongLogic/MjLogicLoader.h"
#include "services/configs/CustomConfig.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

bool& refused() {
  static bool wasRefused = false;
  return wasRefused;
}

}  // namespace

std::shared_ptr<GameApp> AppMain::start() {
  if (!kIsRelease) std::puts("AppMain:start");
  refused() = false;
  AppInit::run();
  // The rules engine is loaded before the first scene's controller; its decomposition table then
  // loads over the first frames.
  MjLogicLoader::load();
  AppComposition::registerViews();
  if (!checkComposition()) return nullptr;
  CustomConfig::load();
  if (!kIsRelease) {
    std::puts("app.init");
    std::fflush(stdout);
  }
  auto application = GameApp::create();
  application->run();
  return application;
}

// A gap in the wiring hides a feature without a word: each one is an error line, and a developer
// build stops there so that it is mended before anything else.
bool AppMain::checkComposition() {
  const std::vector<std::string> faults = AppComposition::findFaults();
  for (const std::string& fault : faults) {
    print_app("ERROR wiring: %s", fault);
    if (!kIsRelease) std::fprintf(stderr, "mjclient: wiring: %s\n", fault.c_str());
  }
  if (faults.empty() || kIsRelease) return true;
  refused() = true;
  pf::Director::getInstance().end();
  return false;
}

bool AppMain::wasRefused() { return refused(); }

}  // namespace mj
