/*
 * Applies the stored settings first, then calls both accessors so the clients exist.
 */
#include "services/network/NetworkLoader.h"

#include "services/network/BuildConfig.h"
#include "services/network/HttpClient.h"
#include "services/network/SocketClient.h"

namespace mj {

void loadNetwork() {
  buildConfig().applyLocalSettings();
  gHttpClient();
  gSocketClient();
}

}  // namespace mj
