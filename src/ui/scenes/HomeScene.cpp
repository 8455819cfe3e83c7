/*
 * Measures home view and room list as two alternating periods, reported under separate names.
 * Opening or closing the list ends one period and starts the other. Entering at 100, opening at
 * 160 and closing at 190 reports 60 for "HomeScene" and 30 for "HomeRoomScene".
 */
#include "ui/scenes/HomeScene.h"

#include "services/models/st/STManager.h"
#include "services/utils/VKTime.h"

namespace mj {
namespace {
struct Periods {
  std::optional<std::int64_t> home;
  std::optional<std::int64_t> roomList;
};
Periods& periods() {
  static Periods shared;
  return shared;
}
}  // namespace

void HomeScene::resetPeriods() { periods() = {}; }

void HomeScene::ctor(const pf::Table& params) {
  SceneBase::ctor(params);
  periods().home = VKTime::getDeviceTime();
  periods().roomList.reset();
}

// Sends the period's length when one is running and ends it.
void HomeScene::report(const char* sceneName, std::optional<std::int64_t>& start) {
  // A period that is not running sends nothing, so opening the list twice reports the home time
  // once.
  if (!start) return;
  if (STManager* statistics = gVKSTMgr()) statistics->stLESceneDuration(sceneName, VKTime::getDeviceTime() - *start);
  // Ended even when no statistics manager exists.
  start.reset();
}

void HomeScene::didShowedRoomList() {
  const std::int64_t now = VKTime::getDeviceTime();
  report("HomeScene", periods().home);
  periods().roomList = now;
}

void HomeScene::didClosedRoomList() {
  const std::int64_t now = VKTime::getDeviceTime();
  report("HomeRoomScene", periods().roomList);
  periods().home = now;
}

void HomeScene::stSceneDuration(std::int64_t) {
  if (periods().home) {
    report("HomeScene", periods().home);
  } else {
    report("HomeRoomScene", periods().roomList);
  }
  // Leaves nothing running, so a second call reports nothing.
  periods() = {};
}

}  // namespace mj
