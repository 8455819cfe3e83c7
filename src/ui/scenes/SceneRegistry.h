#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/engine/Scene.h"

namespace mj {

// The scenes folder: scene classes by scene name, each built with the elements of a parameter list
// as its constructor arguments.
class SceneRegistry {
 public:
  using Args = std::vector<pf::Table>;
  using Factory = std::function<std::shared_ptr<pf::Scene>(const Args& args)>;

  static SceneRegistry& getInstance();
  static void reset();

  void registerScene(const std::string& name, Factory factory);
  bool hasScene(const std::string& name) const { return factories_.count(name) != 0; }
  std::vector<std::string> getNames() const;
  // The new scene; an unknown name is an error.
  std::shared_ptr<pf::Scene> createScene(const std::string& name, const Args& args) const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace mj
