/*
 * Lays the caller's settings over built-in defaults at construction, then enters scenes by name
 * and leaves view creation to the registry.
 */
#include "app/AppBase.h"

namespace mj {

AppBase::AppBase(const pf::Table& configs)
    : configs_{{"defaultSceneName", "MainScene"},
               {"modelsRoot", pf::Table::array({"app.models"})},
               {"viewsRoot", pf::Table::array({"app.views"})}} {
  if (!configs.is_object()) return;
  for (auto it = configs.begin(); it != configs.end(); ++it) configs_[it.key()] = it.value();
  // Runs after the merge, which may have replaced a default array with a string: "app.views"
  // becomes ["app.views"].
  for (const char* root : {"modelsRoot", "viewsRoot"}) {
    if (configs_[root].is_string()) configs_[root] = pf::Table::array({configs_[root]});
  }
}

void AppBase::run(const std::string& sceneName) {
  enterScene(sceneName.empty() ? configs_.value("defaultSceneName", "MainScene") : sceneName);
}

std::shared_ptr<pf::Node> AppBase::createView(const std::string& name, const Args& args) const {
  return ViewRegistry::createView(name, args);
}

}  // namespace mj
