/*
 * Connects scene names to scene classes. Each add stores a factory in the registry, and no scene
 * is built until createScene calls it. The factory goes through SceneBase::create, so the virtual
 * ctor runs on the finished object. Names must match the strings passed to enterScene, such as
 * "LoginScene".
 */
#include "ui/scenes/SceneCatalogue.h"

#include "ui/scenes/ActivityDetailsScene.h"
#include "ui/scenes/ArenaHomeScene.h"
#include "ui/scenes/ArenaTeamScene.h"
#include "ui/scenes/AuthorizeScene.h"
#include "ui/scenes/BagScene.h"
#include "ui/scenes/ChooseMjModeScene.h"
#include "ui/scenes/GainScene.h"
#include "ui/scenes/GameArenaScene.h"
#include "ui/scenes/GameOnlineScene.h"
#include "ui/scenes/GameSceneBase.h"
#include "ui/scenes/GameSingleScene.h"
#include "ui/scenes/HomeScene.h"
#include "ui/scenes/LoginScene.h"
#include "ui/scenes/PrivateHallScene.h"
#include "ui/scenes/PrivateTableScene.h"
#include "ui/scenes/RoomScene.h"
#include "ui/scenes/SceneRegistry.h"
#include "ui/scenes/SearchScene.h"
#include "ui/scenes/StoreScene.h"
#include "ui/scenes/TitleScene.h"

namespace mj {
namespace {

// A scene takes the first element of the parameter list, or none.
template <class Scene>
void add(const char* name) {
  SceneRegistry::getInstance().registerScene(name, [](const SceneRegistry::Args& args) {
    // The empty check keeps args[0] in range; elements after the first are ignored.
    return SceneBase::create<Scene>(args.empty() ? pf::Table() : args[0]);
  });
}

}  // namespace

void registerScenes() {
  add<ActivityDetailsScene>("ActivityDetailsScene");
  add<ArenaHomeScene>("ArenaHomeScene");
  add<ArenaTeamScene>("ArenaTeamScene");
  add<AuthorizeScene>("AuthorizeScene");
  add<BagScene>("BagScene");
  add<ChooseMjModeScene>("ChooseMjModeScene");
  add<GainScene>("GainScene");
  // The shared base of the table scenes is also a scene in its own right, built with a plain
  // GameControllerBase.
  add<GameSceneBase>("GameSceneBase");
  add<GameArenaScene>("GameArenaScene");
  add<GameOnlineScene>("GameOnlineScene");
  add<GameSingleScene>("GameSingleScene");
  add<HomeScene>("HomeScene");
  add<LoginScene>("LoginScene");
  add<PrivateHallScene>("PrivateHallScene");
  add<PrivateTableScene>("PrivateTableScene");
  add<RoomScene>("RoomScene");
  add<SearchScene>("SearchScene");
  add<StoreScene>("StoreScene");
  add<TitleScene>("TitleScene");
}

}  // namespace mj
