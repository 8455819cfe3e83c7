#include "services/utils/NetworkManager.h"

#include <memory>

#include "services/utils/AppMiddleManager.h"
#include "services/configs/EventConfig.h"
#include "services/utils/MsgManager.h"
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

void NetworkManager::reset() {
  if (instance()) instance()->stopLinstener();
  instance().reset();
}

int NetworkManager::getNetStatus() {
  if (!netStatus_) netStatus_ = gAppMiddleMgr().app_getNetworkType();
  return *netStatus_;
}

bool NetworkManager::isListening() const {
  return schedulerHandle_ && pf::Director::getInstance().getScheduler().isScheduled(*schedulerHandle_);
}

void NetworkManager::startLinstener() {
  if (isListening()) return;
  schedulerHandle_ = pf::Director::getInstance().getScheduler().schedule(
      [this](float) { tick(); }, this, kPollInterval);
}

void NetworkManager::stopLinstener() {
  if (isListening()) pf::Director::getInstance().getScheduler().unschedule(*schedulerHandle_);
  schedulerHandle_.reset();
}

void NetworkManager::tick() {
  const int current = gAppMiddleMgr().app_getNetworkType();
  if (current == getNetStatus()) return;
  netStatus_ = current;
  sendMsg(EVENT_NETWORK_STATUS_CHANGE, pf::Table{{"status", current}});
}

}  // namespace mj
