/*
 * Wires the client in three stages (manager factories, host bindings, then views and scenes) and
 * afterwards compares the result with what the client needs. Start-up calls the stages separately,
 * the first two during initialisation and the views later, so each has to work when called alone.
 */
#include "app/AppComposition.h"

#include "app/AppHosts.h"
#include "app/AppManagers.h"
#include "app/AppViews.h"
#include "services/ManagerRegistry.h"
#include "ui/scenes/SceneCatalogue.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ViewRegistry.h"
#if !MJ_IS_RELEASE
#include "devtools/DevTools.h"
#endif

namespace mj {

void AppComposition::wire() {
  registerManagers();
  bindHosts();
  registerViews();
}

void AppComposition::registerManagers() {
  ManagerRegistry::setComposition(registerManagerFactories);
  registerManagerFactories(gMgr());
}

void AppComposition::bindHosts() { AppHosts::bind(); }

void AppComposition::registerViews() {
  AppViews::registerAll();
  registerScenes();
#if !MJ_IS_RELEASE
  DevTools::registerScenes();
#endif
}

std::vector<std::string> AppComposition::findFaults() {
  std::vector<std::string> faults;
  for (const std::string& path : ManagerRegistry::getPublishManagerPaths()) {
    // Asks for the factory and not for the manager, so the check can run before the manager is
    // wanted.
    if (!gMgr().hasFactory(path)) faults.push_back("push listener without a manager: " + path);
  }
  for (const AppHosts::Binding& binding : AppHosts::getBindings()) {
    if (!binding.isBound()) faults.push_back("host slot or reader not bound: " + binding.name);
  }
  for (const std::string& name : AppViews::getOpenedNames()) {
    // Opened names mix dialogs and plain views, so an answer from either registry is enough.
    if (!AlertViewRegistry::hasView(name) && !ViewRegistry::hasView(name)) {
      faults.push_back("view opened but not registered: " + name);
    }
  }
  return faults;
}

}  // namespace mj
