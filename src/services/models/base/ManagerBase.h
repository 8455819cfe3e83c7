#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/base/PushListenerBase.h"
#include "services/utils/BusPayload.h"

namespace mj {

// Base of the feature managers. init registers five application-wide bus listeners (day change,
// socket closed, socket connect failed, HTTP failure, configuration update) that call the
// overridable hooks; clear drops them and the manager's push listeners.
class ManagerBase {
 public:
  virtual ~ManagerBase();

  virtual void init();
  virtual void clear();
  virtual void initEventListener();
  virtual void clearEventListener();
  virtual void initPublishListener() {}
  virtual void clearPublishListener();
  virtual void initConfig() {}
  virtual void reloadConfig() {}
  virtual void didChangeDay() {}
  virtual void didDisconnectedSocket() {}
  virtual void didDisconnectedHttp() {}
  virtual void didUpdateConfig(const std::string& configName);

  void handleChangeDay(const BusPayload& msg);
  void handleSocketConnectError(const BusPayload& msg);
  void handleSocketConnectFail(const BusPayload& msg);
  void handleHttpRequestFail(const BusPayload& msg);
  void handleUpdateConfig(const BusPayload& msg);

 protected:
  std::vector<std::shared_ptr<PushListenerBase>> publisherArr_;
};

}  // namespace mj
