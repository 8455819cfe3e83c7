/*
 * Default forwarding of the network layer's questions to the application's own services, behind
 * one replaceable shared instance.
 */
#include "services/network/NetServices.h"

#include "services/AppServices.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

namespace mj {
namespace {

std::shared_ptr<NetServices>& instance() {
  static std::shared_ptr<NetServices> services;
  return services;
}

}  // namespace

void NetServices::synTime(std::int64_t serverTime) { VKTime::SynTime(serverTime); }

// Looks the key up without creating an entry for it.
pf::Table NetServices::getLocalValue(const std::string& key) {
  const pf::Table& data = VKData();
  auto it = data.find(key);
  return it == data.end() ? pf::Table() : *it;
}

void NetServices::setLocalValue(const std::string& key, const pf::Table& value) { VKData()[key] = value; }

bool NetServices::getIsLogin() { return appServices().getIsLogin(); }

bool NetServices::isAppStore() { return gAppMiddleMgr().app_isAppStore(); }

// Builds the default on first use, and again after setNetServices was given none.
NetServices& netServices() {
  if (!instance()) instance() = std::make_shared<NetServices>();
  return *instance();
}

// A reference taken from netServices() earlier outlives this call only if someone else still owns
// the old object.
void setNetServices(std::shared_ptr<NetServices> services) { instance() = std::move(services); }

}  // namespace mj
