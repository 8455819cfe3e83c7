#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/AppBase.h"
#include "platform/engine/EventListener.h"
#include "ui/controllers/ControllerContext.h"
#include "ui/uikit/AppContext.h"

namespace mj {

class ControllerBase;

// The application object, reached through gameApp() (the UI reaches it as its AppContext through
// app()): it chooses the first scene, switches scenes with a lock against a second switch during a
// transition, knows the current controller, and pauses and restores the table, the robots and the
// arena clock around the background.
class GameApp : public AppBase,
                public AppContext,
                public ControllerContext,
                public std::enable_shared_from_this<GameApp> {
 public:
  using Args = AppContext::Args;

  // Builds the one application object (runs onCreate) and binds gameApp() and app() to it.
  static std::shared_ptr<GameApp> create(const pf::Table& configs = pf::Table::object());
  ~GameApp() override;

  void onCreate() override;
  void run(const std::string& sceneName = "") override;
  bool enterScene(const std::string& name, const std::optional<Args>& params = std::nullopt,
                  const std::optional<std::string>& transition = std::nullopt,
                  std::optional<double> time = std::nullopt, const pf::Table& more = pf::Table()) override;
  void onEnterBackground() override;
  void onEnterForeground() override;
  void popScene();
  ScreenContextPtr getScreen() const override;
  std::shared_ptr<ControllerBase> getController() const override;
  void setController(const std::shared_ptr<ControllerBase>& controller) override;
  void removeOldSpriteFrames(const std::shared_ptr<ControllerBase>& oldController,
                             const std::shared_ptr<ControllerBase>& newController) override;
  void checkQianyi();
  void exit() override;
  void checkIsSameDay() override;
  const std::string& getOSPlatformType();

  double getOutTime() const { return outTime_; }
  double getLoginEnterBgTime() const { return loginEnterBgTime_; }

  // Scene-switch times, seconds.
  static constexpr double kDefaultSwitchTime = 0.5;
  static constexpr double kForegroundDelay = 0.1;
  static constexpr double kMaxAwayAtTable = 30;
  static constexpr double kMaxAwayWhilePaying = 45;

 private:
  GameApp(const pf::Table& configs) : AppBase(configs) {}
  void handleForeground(bool paying);

  std::optional<bool> enableEnterScene_;
  std::weak_ptr<ControllerBase> controller_;
  double outTime_ = 0;
  double loginEnterBgTime_ = 0;
  std::string osPlatformType_;
  pf::CustomListenerPtr backgroundListener_;
  pf::CustomListenerPtr foregroundListener_;
};

// The global application object; none before create and after resetApp, which also unbinds app().
GameApp* gameApp();
void resetApp();

}  // namespace mj
