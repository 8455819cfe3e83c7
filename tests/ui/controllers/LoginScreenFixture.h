#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "ui/controllers/LoginController.h"
#include "ui/controllers/components/SceneProtocal.h"
#include "services/models/login/LoginFixture.h"
#include "ui/scenes/HomeScene.h"
#include "ui/scenes/LoginScene.h"
#include "ui/scenes/SceneCatalogue.h"
#include "ui/scenes/SceneRegistry.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/views/login/LoginSceneRootLayer.h"
#include "platform/engine/Director.h"

namespace mj::fixture {

// A device against the loopback game server with a running application: every scene registered,
// the home screen's records kept as they arrive. Frames run on the virtual clock.
class LoginScreenFixture : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    homeRecords.clear();
    pf::Director::getInstance().setFrameSize(pf::Size(1138, 640));
    SceneRegistry::getInstance().registerScene("HomeScene", [this](const SceneRegistry::Args& args) {
      homeRecords.push_back(args.empty() ? pf::Table() : args[0]);
      return SceneBase::create<HomeScene>(homeRecords.back());
    });
    SceneProtocal::reset();
    HomeScene::resetPeriods();
    services = std::make_shared<RecordingServices>();
    setAppServices(services);
    app_ = GameApp::create();
  }
  void TearDown() override {
    app_.reset();
    resetApp();
    // The running screen leaves while the managers and the bus still stand: a controller's exit
    // that asks for a manager after the device stopped would make one that outlives this case.
    pf::Director::reset();
    SceneRegistry::reset();
    SceneProtocal::reset();
    HomeScene::resetPeriods();
    setAppServices(nullptr);
    LoginFixture::TearDown();
  }

  // Logs in through the login flow and waits for the own profile's answer.
  void logInWithProfile() {
    services->login = true;
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getUserData() != nullptr; }));
  }
  // Enters the login screen without a transition, as the first screen of a start.
  void enterLogin() {
    ASSERT_TRUE(app_->enterScene("LoginScene", std::nullopt, "", 0));
    frame(0.016f);
  }
  // One frame of the client after the loopback traffic had a moment (and the server's own
  // timetables, when a case gave them, their turn).
  void frame(float dt) {
    for (int i = 0; i < 3; ++i) server->poll(1);
    if (serverStep) serverStep();
    pf::Director::getInstance().mainLoopStep(dt);
    server->poll(0);
  }
  void frames(double seconds, float dt = 1.0f / 64) {
    for (double t = 0; t < seconds - 1e-6; t += dt) frame(dt);
  }
  bool framesUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !done(); ++i) frame(1.0f / 64);
    return done();
  }
  template <class T>
  static T* running() {
    return dynamic_cast<T*>(pf::Director::getInstance().getRunningScene().get());
  }
  static LoginController* loginController() {
    auto* scene = running<LoginScene>();
    return scene ? dynamic_cast<LoginController*>(scene->getController().get()) : nullptr;
  }
  float barPercent() { return loginController()->getLoginRootLayer()->getLoadingBackground()->getCurrentProgress(); }

  std::shared_ptr<RecordingServices> services;
  std::shared_ptr<GameApp> app_;
  std::function<void()> serverStep;
  std::vector<pf::Table> homeRecords;
};

}  // namespace mj::fixture
