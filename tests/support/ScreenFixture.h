#pragma once
#include <memory>

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "services/ManagerRegistry.h"
#include "services/models/login/LoginManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "support/BackKey.h"
#include "support/ResourcePaths.h"
#include "ui/scenes/SceneFixture.h"

namespace testsupport {

// A running client (see fixture::SceneFixture) with the source tree's resources on the search
// paths, and what the screen tests do to it as a player or a stand-in would.
class ScreenFixture : public mj::fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    useSourceResources();
  }

  // The store screen after its transition: a plain screen with its dialog and guide roots, which
  // opens no dialog of its own.
  void enterStore() {
    enter("StoreScene");
    settle();
  }
  // Logged in, as the start-up checks ask it.
  void markLoggedIn() {
    services_->login = true;
    mj::gMgr().getLoginManager()->setIsLogin(true);
  }
  // Logged in as player 78 with 50000 gold.
  void logIn() {
    markLoggedIn();
    setProfile(50000);
  }
  static void setProfile(long long gold) {
    mj::gMgr().getUserManager()->setUserData(std::make_shared<mj::UserData>(pf::Table{{"uid", 78}, {"gold", gold}}));
  }
  // The back key, pressed and released.
  static void pressBack() { pressBackKey(); }
  // The manager at `path` replaced by a fresh Fake, which stands in for As.
  template <class Fake, class As>
  static std::shared_ptr<Fake> replace(const char* path) {
    mj::gMgr().clearManager(path);
    mj::gMgr().registerFactory<Fake, As>(path);
    return std::static_pointer_cast<Fake>(mj::gMgr().get<As>(path));
  }
};

}  // namespace testsupport
