/*
 * Fills the scene registry with a factory for each scene listed here, so that scenes can be built
 * from their names. registerScenes() must run before a scene is looked up by name; no scene object
 * is built at that point.
 */
#include "app/scenes/SceneCatalogue.h"

#include "app/scenes/ActivityDetailsScene.h"
#include "app/scenes/ArenaHomeScene.h"
#include "app/scenes/ArenaTeamScene.h"
#include "app/scenes/AuthorizeScene.h"
#include "app/scenes/BagScene.h"
#include "app/scenes/ChooseMjModeScene.h"
#include "app/scenes/GainScene.h"
#include "app/scenes/GameArenaScene.h"
#include "app/scenes/GameOnlineScene.h"
#include "app/scenes/GameSceneBase.h"
#include "app/scenes/GameSingleScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/PrivateHallScene.h"
#include "app/scenes/PrivateTableScene.h"
#include "app/scenes/RoomScene.h"
#include "app/scenes/SceneRegistry.h"
#include "app/scenes/SearchScene.h"
#include "app/scenes/StoreScene.h"
#include "app/scenes/TestScene.h"
#include "app/scenes/TitleScene.h"

namespace mj {
namespace {

// A scene takes the first element of the parameter list, or none.
template <class Scene>
void add(const char* name) {
  SceneRegistry::getInstance().registerScene(name, [](const SceneRegistry::Args& args) {
    // The factory runs on each request and passes on only the first argument: {a, b} builds the
    // scene from a, an empty list from a null table. create() has to serve differing types:
    // HomeScene takes the table in its constructor, ArenaHomeScene in ctor(), and LoginScene has
    // no use for one.
    return SceneBase::create<Scene>(args.empty() ? pf::Table() : args[0]);
  });
}

}  // namespace

// The compiler does not tie the text to the type, so a renamed scene needs both changed, along
// with callers that use the text, such as popScene() with "HomeScene".
void registerScenes() {
  add<ActivityDetailsScene>("ActivityDetailsScene");
  add<ArenaHomeScene>("ArenaHomeScene");
  add<ArenaTeamScene>("ArenaTeamScene");
  add<AuthorizeScene>("AuthorizeScene");
  add<BagScene>("BagScene");
  add<ChooseMjModeScene>("ChooseMjModeScene");
  add<GainScene>("GainScene");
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
  add<TestScene>("TestScene");
  add<TitleScene>("TitleScene");
}

}  // namespace mj
