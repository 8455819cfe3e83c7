#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ui/controllers/ControllerBase.h"
#include "services/utils/BusPayload.h"
#include "platform/base/Table.h"
#include "platform/engine/Scene.h"

namespace mj {

// Every screen is one scene: a thin shell that picks the screen's background music, creates the
// one controller that runs the screen, reports how long the screen was shown, and reacts to the
// channel authorization's results, which can arrive on any screen. The scene's name is its class
// name, under which it is entered and counted. Bus listeners exist only between the end of the
// enter transition and the start of the exit transition.
//
// Construction runs through create, which calls the virtual ctor once the object is complete.
class SceneBase : public pf::Scene {
 public:
  template <class Self>
  static std::shared_ptr<Self> create(const pf::Table& params = pf::Table()) {
    auto scene = std::make_shared<Self>();
    scene->ctor(params);
    return scene;
  }

  explicit SceneBase(std::string sceneName = "SceneBase");
  ~SceneBase() override;

  // The day check, the hall music, the controller, the root-layer hook; a subclass runs the base's
  // first and then makes its own additions.
  virtual void ctor(const pf::Table& params);

  const std::string& getSceneName() const { return sceneName_; }
  const ControllerBasePtr& getController() const { return controller_; }
  SceneBase& setController(const ControllerBasePtr& controller);
  const std::shared_ptr<void>& getTarget() const { return target_; }
  SceneBase& setTarget(const std::shared_ptr<void>& target);
  // Resource path of the music; empty for none.
  const std::string& getMusicName() const { return musicName_; }
  SceneBase& setMusicName(const std::string& musicName);

  void showLoading(const LoadingParams& params);
  void hideLoading();
  void addToast(const std::string& text, double seconds);

  // Reports the screen time to the statistics.
  virtual void stSceneDuration(std::int64_t seconds);

  // The music path of a stem: "back_music/hall." followed by the audio suffix, and so on.
  static std::string musicPath(const std::string& stem);

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;

 protected:
  // Creates the scene's controller from the catalogue; the base creates a plain ControllerBase.
  virtual void initController(const pf::Table& params);
  virtual void initRootLayer(const pf::Table& params) { (void)params; }
  // The authorization results.
  virtual void handleAuthorizeFinished(const BusPayload& msg);
  virtual void handleAuthorizeSwitchAccountFinished(const BusPayload& msg);
  virtual void handleAuthorizeExit(const BusPayload& msg);
  // Builds the controller of that class with the scene's parameters and keeps it as a child.
  template <class Controller>
  void addController(const pf::Table& params) {
    auto controller = Controller::template create<Controller>(params);
    addChild(controller);
    setController(controller);
  }

 private:
  void leaveAfterAuthorize(const BusPayload& msg);

  std::string sceneName_;
  ControllerBasePtr controller_;
  std::shared_ptr<void> target_;
  std::string musicName_;
  std::int64_t entryTime_ = 0;
};

}  // namespace mj
