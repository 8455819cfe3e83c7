/*
 * Keeps one shared map from dialog name to factory and builds dialogs from it on demand. A feature
 * has to register its factory before createView is asked for that name.
 */
#include "ui/uikit/AlertViewRegistry.h"

#include "platform/base/PlatformLog.h"

namespace mj {

std::map<std::string, AlertViewRegistry::Factory>& AlertViewRegistry::factories() {
  // Created on first use, so a registration made during static initialisation already finds a
  // constructed map.
  static std::map<std::string, Factory> byName;
  return byName;
}

void AlertViewRegistry::registerView(const std::string& name, Factory factory) {
  // Registering a name again replaces the earlier factory.
  factories().insert_or_assign(name, std::move(factory));
}

bool AlertViewRegistry::hasView(const std::string& name) { return factories().count(name) != 0; }

AlertLayerBasePtr AlertViewRegistry::createView(const std::string& name, const AlertViewArgs& args) {
  const auto found = factories().find(name);
  if (found == factories().end()) {
    pf::platformLog(pf::LogLevel::Error, "no dialog registered under the name " + name);
    return nullptr;
  }
  return found->second(args);
}

void AlertViewRegistry::reset() { factories().clear(); }

}  // namespace mj
