/*
 * Applies the local settings to the build configuration first, then calls the accessors of both
 * network clients.
 */
#include "app/network/NetworkLoader.h"

#include "app/network/BuildConfig.h"
#include "app/network/HttpClient.h"
#include "app/network/SocketClient.h"

namespace mj {

void loadNetwork() {
  buildConfig().applyLocalSettings();
  gHttpClient();
  gSocketClient();
}

}  // namespace mj
