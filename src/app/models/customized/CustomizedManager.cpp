/*
 * Answers both features as closed and only logs their requests, while the two migration notices do
 * go out as statistics events through the STManager.
 */
#include "app/models/customized/CustomizedManager.h"

#include "app/ManagerRegistry.h"
#include "app/models/st/STManager.h"
#include "app/utils/Log.h"

namespace mj {
namespace {

constexpr int kQianyiTipUpdateAlertShowEvent = 325;
constexpr int kQianyiForceUpdateAlertShowEvent = 327;

}  // namespace

bool CustomizedManager::isQianyiOpen() {
  return false;
}

void CustomizedManager::requestQianyiInfo(int uid) {
  print_manager("CustomizedManager:requestQianyiInfo %d", uid);
}

// The value is only logged; didGetQianyi_ keeps its initial true, so the migration goes on
// counting as known.
void CustomizedManager::setDidGetQianyi(bool didGet) {
  print_manager("CustomizedManager:setDidGetQianyi %s", didGet ? "true" : "false");
}

bool CustomizedManager::isTeQuanOpen() {
  return false;
}

void CustomizedManager::requestCustomizedSignInfo(int uid) {
  print_manager("CustomizedManager:requestCustomizedSignInfo %d", uid);
}

// The event's value is a text, so the flag is sent as "true" or "false".
void CustomizedManager::stQianyiTipUpdateAlertShow(bool forced) {
  gMgr().getSTManager()->addEvent(kQianyiTipUpdateAlertShowEvent, forced ? "true" : "false");
}

void CustomizedManager::stQianyiForceUpdateAlertShow() {
  gMgr().getSTManager()->addEvent(kQianyiForceUpdateAlertShowEvent, "");
}

}  // namespace mj
