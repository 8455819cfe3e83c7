#include "app/utils/ServerAddresses.h"

namespace mj {

ServerAddresses& serverAddresses() {
  static ServerAddresses addresses;
  return addresses;
}

void resetServerAddresses() { serverAddresses() = ServerAddresses{}; }

}  // namespace mj
