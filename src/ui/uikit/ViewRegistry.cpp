/*
 * Keeps one program-wide map from view name to factory and builds views by looking a name up in
 * it.
 */
#include "ui/uikit/ViewRegistry.h"

#include <stdexcept>

namespace mj {

std::map<std::string, ViewRegistry::Factory>& ViewRegistry::factories() {
  // Created on first use, so registration during static initialisation finds it ready.
  static std::map<std::string, Factory> byName;
  return byName;
}

void ViewRegistry::registerView(const std::string& name, Factory factory) {
  // A repeated name replaces the earlier factory.
  factories().insert_or_assign(name, std::move(factory));
}

bool ViewRegistry::hasView(const std::string& name) { return factories().count(name) != 0; }

std::shared_ptr<pf::Node> ViewRegistry::createView(const std::string& name, const Args& args) {
  const auto found = factories().find(name);
  if (found == factories().end()) throw std::runtime_error("view not found: " + name);
  return found->second(args);
}

}  // namespace mj
