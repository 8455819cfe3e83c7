#pragma once
#include "services/ManagerRegistry.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/sign/SignManager.h"

namespace testsupport {

// Screens run without a game server and the home screen's entry announces a new day, so the real
// sign-in model would forget the sign state the test handed it (and ask the server again). This
// one keeps it over day changes and failed connects.
struct KeptSignState : mj::SignManager {
  void didChangeDay() override {}
  void didDisconnectedSocket() override {}
  void didDisconnectedHttp() override {}
};

// The activity centre never pops up by itself, so the start-up chain reaches the later dialogs.
struct NoActivityPopup : mj::ActivityManager {
  bool isPopupActivityAlert() override { return false; }
};

// The sign state kept and no activity pop-up: the home start-up chain as the screen tests drive it.
inline void keepSignState() {
  mj::gMgr().clearManager(mj::kSignManagerPath);
  mj::gMgr().registerFactory<KeptSignState, mj::SignManager>(mj::kSignManagerPath);
  mj::gMgr().clearManager(mj::kActivityManagerPath);
  mj::gMgr().registerFactory<NoActivityPopup, mj::ActivityManager>(mj::kActivityManagerPath);
}

}  // namespace testsupport
