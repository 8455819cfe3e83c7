#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameAppServices.h"
#include "app/GameApp.h"
#include "ui/controllers/components/SceneProtocal.h"
#include "services/models/st/STManager.h"
#include "ui/scenes/HomeScene.h"
#include "services/utils/ServicesFixture.h"

namespace mj::fixture {

// The services of a running client that record the music asked for and the atlases unloaded,
// and pass the music on to the real audio manager.
struct RecordingServices : GameAppServices {
  std::optional<bool> login = false;       // none: the login manager answers
  std::optional<bool> singleOpen = true;  // none: the online switch answers
  std::vector<std::string> music, removedPlists;

  bool getIsLogin() override { return login ? *login : GameAppServices::getIsLogin(); }
  bool getSingleOpen() override { return singleOpen ? *singleOpen : GameAppServices::getSingleOpen(); }
  void playBackgroundMusic(const std::string& name) override {
    music.push_back(name);
    GameAppServices::playBackgroundMusic(name);
  }
  void removePVRSpriteFrames(const std::string& plist) override { removedPlists.push_back(plist); }
};

// Screen times as the statistics receive them.
struct RecordingStatistics : STManager {
  std::vector<std::string> durations;  // "name;seconds"
  void stLESceneDuration(const pf::Table& sceneName, const pf::Table& seconds) override {
    durations.push_back(sceneName.get<std::string>() + ";" + seconds.dump());
  }
};

// A running application of the client's composition, with an empty scene history and the
// statistics manager recording the screen times; the device clock runs with the virtual clock.
class SceneFixture : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    pf::Director::getInstance().setFrameSize(pf::Size(1138, 640));
    SceneProtocal::reset();
    HomeScene::resetPeriods();
    services_ = std::make_shared<RecordingServices>();
    setAppServices(services_);
    gMgr().registerFactory<RecordingStatistics, STManager>(kSTManagerPath);
    statistics_ = static_cast<RecordingStatistics*>(gMgr().getSTManager().get());
    app_ = GameApp::create();
  }
  void TearDown() override {
    app_.reset();
    resetApp();
    pf::Director::reset();
    SceneProtocal::reset();
    HomeScene::resetPeriods();
    setAppServices(nullptr);
    ServicesFixture::TearDown();
  }

  // Switches without a transition and lets the switch happen.
  void enter(const std::string& name, const pf::Table& params = pf::Table()) {
    ASSERT_TRUE(app_->enterScene(name, GameApp::Args{params}, "", 0)) << name;
    step(0.016f);
  }
  static void step(float dt) { pf::Director::getInstance().mainLoopStep(dt); }
  // Frames until the running scene's transitions are over.
  static void settle() {
    for (int i = 0; i < 80; ++i) step(1.0f / 64);
  }
  template <class T>
  static T* running() {
    return dynamic_cast<T*>(pf::Director::getInstance().getRunningScene().get());
  }
  static SceneBase& runningScene() { return *running<SceneBase>(); }

  // The screen times reported so far, "name;seconds".
  const std::vector<std::string>& sceneDurations() const { return statistics_->durations; }

  std::shared_ptr<RecordingServices> services_;
  RecordingStatistics* statistics_ = nullptr;
  std::shared_ptr<GameApp> app_;
};

}  // namespace mj::fixture
