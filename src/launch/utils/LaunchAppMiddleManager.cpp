/*
 * Gives the launcher its device facts and update operations on the desktop, where a timer plays
 * the part of the package download. A download or resume call starts that timer, and its ticks
 * send the progress, pause and finish events on the launcher bus. Native event texts take another
 * way: handleEvent passes them to Event_callBack, which parses them and forwards the launcher's
 * own ones after a delay. The phone bindings inherit the helpers below and use several of them as
 * fallbacks.
 */
#include "launch/utils/LaunchAppMiddleManager.h"

#include "services/utils/AppMiddleManager.h"
#include "services/utils/AppMiddleManagerCallbacks.h"
#include "services/configs/VersionConfig.h"
#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/utils/LaunchUtils.h"
#include "platform/engine/Director.h"
#include "services/utils/InstallId.h"
#include "platform/files/FileUtils.h"

namespace mj::launch {
namespace {

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

}  // namespace

// The timer's callback holds a plain pointer to this object, so it must be cancelled before the
// object goes.
LaunchAppMiddleManager::~LaunchAppMiddleManager() { stopSimulation(); }

void LaunchAppMiddleManager::init() {
  LaunchManagerBase::init();
  // Virtual: a binding that has to hand its event handler to the native layer does so at this
  // point.
  registerScriptHandler();
}

void LaunchAppMiddleManager::clear() {
  stopSimulation();
  LaunchManagerBase::clear();
}

std::string LaunchAppMiddleManager::config_getStringForKey(const std::string&, const std::string& defaultValue) {
  return defaultValue;
}

std::int64_t LaunchAppMiddleManager::device_getChannelId() {
  // A missing or non-numeric entry in the store counts as channel 0.
  const pf::Table value = gLaunchMgr().getUserDefaultManager().getValueForKey(kDebugChannelId);
  return value.is_number() ? value.get<std::int64_t>() : 0;
}

std::string LaunchAppMiddleManager::device_getUserDataSavePath() {
  return pf::FileUtils::getInstance().getWritablePath();
}

// The same id as the app's: each install makes one.
std::string LaunchAppMiddleManager::device_getUDID() {
  return LaunchUtils::md5(InstallId::get());
}

bool LaunchAppMiddleManager::update_download(const std::string&, const std::string&) {
  // The start event goes out before this call returns; the first progress follows a second later.
  sendLaunchMsg("e_middle_did_download_start", pf::Table{{"updateStatus", 200}, {"msg", nullptr}});
  runSimulation(0, true);
  return true;
}

void LaunchAppMiddleManager::update_resumeDownload() {
  // The stored number is the progress to resume from. With nothing stored it is 100, so the first
  // tick already finishes the download.
  const pf::Table from = gLaunchMgr().getUserDefaultManager().getValueForKey(LauchTestKey::TestTimeOut, 100);
  runSimulation(from.is_number() ? from.get<int>() : 100, false);
}

std::string LaunchAppMiddleManager::update_getDownloadedPath(const std::string&, const std::string&) { return ""; }

// Every second the progress grows by a step; the first download stops at the pause mark, a resumed
// one runs to the end.
void LaunchAppMiddleManager::runSimulation(int from, bool pauseAtLimit) {
  // Only one simulation runs at a time; a new start replaces the old one.
  stopSimulation();
  // Shared, so the count lives on from tick to tick inside the callback.
  auto progress = std::make_shared<int>(from);
  simulation_ = pf::Timer::schedule(
      scheduler(),
      [this, progress, pauseAtLimit](float) {
        *progress += kSimulatedStep;
        // From 0, the first tick sends progress 10 and the second reaches 20, which sends the
        // pause event in place of a progress event. Resumed from 20 without the limit, the eighth
        // tick reaches 100.
        if (pauseAtLimit && *progress >= kSimulatedPauseAt) {
          stopSimulation();
          sendLaunchMsg("e_middle_did_download_pause", pf::Table{{"progress", *progress}});
          return;
        }
        sendLaunchMsg("e_middle_did_download_update_progress", pf::Table{{"progress", *progress}});
        // The last progress event goes out before the finish event, so listeners see both, in that
        // order.
        if (*progress >= 100) {
          stopSimulation();
          sendLaunchMsg("e_middle_did_download_finished", pf::Table{{"result", 1}});
        }
      },
      this, 1.0f);
}

void LaunchAppMiddleManager::stopSimulation() {
  simulation_.cancel();
}

int LaunchAppMiddleManager::getResVersion() const { return kResVersion; }

// Both phone and desktop use this, since device_getVersion is virtual: with resource version 7 the
// desktop gives "t.2.10.1.7".
std::string LaunchAppMiddleManager::getVersion() { return device_getVersion() + "." + std::to_string(getResVersion()); }

std::string LaunchAppMiddleManager::getOperatorName() { return AppMiddleManager::operatorName(device_getOperator()); }
std::string LaunchAppMiddleManager::getApnTypeName() { return AppMiddleManager::apnTypeName(device_getApnType()); }

void LaunchAppMiddleManager::handleEvent(const std::string& eventKey, const std::string& text) {
  if (eventKey == "Event_callBack") Event_callBack(text);
}

// The app's bridge reads the same texts the same way; only the update events belong here.
void LaunchAppMiddleManager::Event_callBack(const std::string& text) {
  // Parsed now and captured by value, because the text may be gone when the delayed call runs. The
  // callback holds nothing of the manager, so it doesn't depend on the manager's life.
  const EventCallbackText parsed = EventCallbackText::parse(text);
  scheduler().scheduleOnce(
      [parsed] {
        const std::optional<EventCallbackRoute> route = routeEventCallback(parsed);
        if (route && route->bus == EventCallbackRoute::Bus::Launcher) sendLaunchMsg(route->event, route->payload);
      },
      kEventCallbackDelay);
}

}  // namespace mj::launch
