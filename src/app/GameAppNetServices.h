#pragma once
#include <cstdint>
#include <string>

#include "app/network/NetServices.h"

namespace mj {

// The network layer's services as the running app answers them: the server clock, the persisted
// local data and the native bridge.
class GameAppNetServices : public NetServices {
 public:
  void synTime(std::int64_t serverTime) override;
  pf::Table getLocalValue(const std::string& key) override;
  void setLocalValue(const std::string& key, const pf::Table& value) override;
  bool isAppStore() override;
};

}  // namespace mj
