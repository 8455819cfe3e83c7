#include "app/scenes/ShellScenes.h"

#include "app/scenes/AuthorizeScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/SceneRegistry.h"

namespace mj {
namespace {
pf::Table firstArg(const SceneRegistry::Args& args) { return args.empty() ? pf::Table() : args[0]; }
}  // namespace

void registerShellScenes() {
  auto& scenes = SceneRegistry::getInstance();
  scenes.registerScene("LoginScene", [](const SceneRegistry::Args&) { return std::make_shared<LoginScene>(); });
  scenes.registerScene("AuthorizeScene", [](const SceneRegistry::Args& args) {
    return std::make_shared<AuthorizeScene>(firstArg(args));
  });
  scenes.registerScene("HomeScene", [](const SceneRegistry::Args& args) {
    return std::make_shared<HomeScene>(firstArg(args));
  });
}

}  // namespace mj
