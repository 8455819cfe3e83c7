#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// What the network layer asks of services that other subsystems own: the server clock (VKTime),
// the persisted local values (VKData), the login state and the platform kind (the native bridge).
// The login state is the login manager's, read through the application services.
class NetServices {
 public:
  virtual ~NetServices() = default;

  // Re-bases the client's notion of server time (seconds since 1970).
  virtual void synTime(std::int64_t serverTime);
  // Null when the key holds nothing. Values set here reach the state file with its next save.
  virtual pf::Table getLocalValue(const std::string& key);
  virtual void setLocalValue(const std::string& key, const pf::Table& value);
  // getIsLogin of the login manager; false while there is none.
  virtual bool getIsLogin();
  virtual bool isAppStore();
};

NetServices& netServices();
void setNetServices(std::shared_ptr<NetServices> services);  // none: the default forwarding

}  // namespace mj
