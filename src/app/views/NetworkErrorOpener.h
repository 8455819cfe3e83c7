#pragma once
#include <string>

namespace mj {

// The dialog root layer's opener of the network-error dialog, as the loading indicator's login
// time-out calls it. The dialog root layer offers it by implementing this interface; while it does
// not, the time-out only hides the indicator.
class NetworkErrorOpener {
 public:
  virtual ~NetworkErrorOpener() = default;
  virtual void showNetworkError(const std::string& reason) = 0;
};

}  // namespace mj
