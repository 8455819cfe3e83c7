#include "services/models/base/ManagerBase.h"

#include "services/configs/EventConfig.h"
#include "services/utils/MsgManager.h"

namespace mj {

ManagerBase::~ManagerBase() {
  if (MsgManager* bus = getMsgManager()) bus->unregAllMsg(this);
}

void ManagerBase::init() { initEventListener(); }

void ManagerBase::clear() {
  clearEventListener();
  clearPublishListener();
}

void ManagerBase::initEventListener() {
  using Handler = void (ManagerBase::*)(const BusPayload&);
  const std::pair<const char*, Handler> hooks[] = {
      {EVENT_CHANGE_DAY, &ManagerBase::handleChangeDay},
      {EVENT_SOCKET_CLOSE, &ManagerBase::handleSocketConnectError},
      {EVENT_SOCKET_CONNECT_FAIL, &ManagerBase::handleSocketConnectFail},
      {EVENT_HTTP_REQUEST_FAIL, &ManagerBase::handleHttpRequestFail},
      {EVENT_UPDATE_CONFIG, &ManagerBase::handleUpdateConfig},
  };
  for (const auto& [name, handler] : hooks) {
    regMsg(this, [this, handler = handler](const std::string&, const BusPayload& msg) { (this->*handler)(msg); },
           name);
  }
}

void ManagerBase::clearEventListener() { unregAllMsg(this); }

void ManagerBase::clearPublishListener() {
  for (const auto& publisher : publisherArr_) {
    if (publisher) publisher->clearEventListener();
  }
  publisherArr_.clear();
}

void ManagerBase::didUpdateConfig(const std::string&) { reloadConfig(); }

void ManagerBase::handleChangeDay(const BusPayload&) { didChangeDay(); }

void ManagerBase::handleSocketConnectError(const BusPayload&) { didDisconnectedSocket(); }

void ManagerBase::handleSocketConnectFail(const BusPayload&) { didDisconnectedSocket(); }

void ManagerBase::handleHttpRequestFail(const BusPayload& msg) {
  if (!msg.data.is_object()) return;
  auto flag = msg.data.find("needDisconnect");
  if (flag != msg.data.end() && flag->is_boolean() && flag->get<bool>()) didDisconnectedHttp();
}

void ManagerBase::handleUpdateConfig(const BusPayload& msg) {
  std::string name;
  if (msg.data.is_object()) {
    auto found = msg.data.find("configName");
    if (found != msg.data.end() && found->is_string()) name = found->get<std::string>();
  }
  didUpdateConfig(name);
}

}  // namespace mj
