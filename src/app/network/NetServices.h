#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// What the network layer needs of services that other subsystems own: the server clock (VKTime),
// the persisted local values (VKData), the login state (LoginManager) and the platform kind (the
// native bridge). The answers here are stand-ins until those parts land; then each operation
// forwards to the real one.
class NetServices {
 public:
  virtual ~NetServices() = default;

  // VKTime's SynTime: re-bases the client's notion of server time (seconds since 1970).
  virtual void synTime(std::int64_t serverTime) { syncedTime_ = serverTime; }
  std::optional<std::int64_t> getSyncedTime() const { return syncedTime_; }

  // VKData's getValue / setValue: null when the key holds nothing.
  virtual pf::Table getLocalValue(const std::string& key);
  virtual void setLocalValue(const std::string& key, const pf::Table& value);

  // getIsLogin of LoginManager; false while there is no login manager.
  virtual bool getIsLogin();
  // app_isAppStore of the native bridge.
  virtual bool isAppStore() { return false; }

 private:
  std::optional<std::int64_t> syncedTime_;
  pf::Table localValues_ = pf::Table::object();
};

NetServices& netServices();
void setNetServices(std::shared_ptr<NetServices> services);  // none: a fresh stand-in

}  // namespace mj
