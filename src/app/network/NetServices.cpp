/*
 * Keeps one shared NetServices behind a function-local pointer, which netServices() fills on first
 * use and setNetServices() replaces.
 */
#include "app/network/NetServices.h"

#include "app/AppServices.h"

namespace mj {
namespace {

std::shared_ptr<NetServices>& instance() {
  static std::shared_ptr<NetServices> services;
  return services;
}

}  // namespace

pf::Table NetServices::getLocalValue(const std::string& key) {
  // Reading through find() leaves the table unchanged, where operator[] would add the missing key.
  auto it = localValues_.find(key);
  return it == localValues_.end() ? pf::Table() : *it;
}

void NetServices::setLocalValue(const std::string& key, const pf::Table& value) { localValues_[key] = value; }

bool NetServices::getIsLogin() { return appServices().getIsLogin(); }

NetServices& netServices() {
  if (!instance()) instance() = std::make_shared<NetServices>();
  return *instance();
}

// After a null pointer, the next netServices() call builds a new object with no local values.
void setNetServices(std::shared_ptr<NetServices> services) { instance() = std::move(services); }

}  // namespace mj
