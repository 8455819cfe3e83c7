#include "app/utils/NetworkManager.h"

#include <memory>

#include "app/utils/AppMiddleManager.h"
#include "app/configs/EventConfig.h"
#include "app/utils/MsgManager.h"
#include "platform/engine/Director.h"

namespace mj {
namespace {

std::unique_ptr<NetworkManager>& instance() {
  static std::unique_ptr<NetworkManager> manager;
  return manager;
}

}  // namespace

NetworkManager& NetworkManager::getInstance() {
  if (!instance()) instance() = std::make_unique<NetworkManager>();
  return *instance();
}

void NetworkManager::reset() { instance().reset(); }

NetworkManager::~NetworkManager() { stopLinstener(); }

int NetworkManager::getNetStatus() {
  if (!netStatus_) netStatus_ = gAppMiddleMgr().app_getNetworkType();
  return *netStatus_;
}

void NetworkManager::startLinstener() {
  if (schedulerHandle_) return;
  schedulerHandle_ = pf::Director::getInstance().getScheduler().schedule(
      [this](float) { tick(); }, this, kPollInterval);
}

void NetworkManager::stopLinstener() {
  if (!schedulerHandle_) return;
  pf::Director::getInstance().getScheduler().unschedule(*schedulerHandle_);
  schedulerHandle_.reset();
}

void NetworkManager::tick() {
  const int current = gAppMiddleMgr().app_getNetworkType();
  if (current == getNetStatus()) return;
  netStatus_ = current;
  sendMsg(EVENT_NETWORK_STATUS_CHANGE, pf::Table{{"status", current}});
}

}  // namespace mj
