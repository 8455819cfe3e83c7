/*
 * Keeps one factory per scene name in a lazily created shared registry. Scenes must be registered
 * before createScene is called, which builds a new one each time.
 */
#include "ui/scenes/SceneRegistry.h"

#include <stdexcept>

namespace mj {
namespace {
std::unique_ptr<SceneRegistry>& instance() {
  static std::unique_ptr<SceneRegistry> registry;
  return registry;
}
}  // namespace

SceneRegistry& SceneRegistry::getInstance() {
  if (!instance()) instance() = std::make_unique<SceneRegistry>();
  return *instance();
}

// Destroys the registry, so references taken earlier dangle; the next getInstance starts empty and
// needs registering again.
void SceneRegistry::reset() { instance().reset(); }

void SceneRegistry::registerScene(const std::string& name, Factory factory) {
  // A repeated name replaces the earlier factory.
  factories_.insert_or_assign(name, std::move(factory));
}

std::vector<std::string> SceneRegistry::getNames() const {
  std::vector<std::string> names;
  // The map is ordered, so names come out sorted.
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

std::shared_ptr<pf::Scene> SceneRegistry::createScene(const std::string& name, const Args& args) const {
  auto found = factories_.find(name);
  if (found == factories_.end()) throw std::runtime_error("scene not found: " + name);
  auto scene = found->second(args);
  // Callers never receive null.
  if (!scene) throw std::runtime_error("scene could not be built: " + name);
  return scene;
}

}  // namespace mj
