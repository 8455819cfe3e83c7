#pragma once
#include <optional>
#include <string>

#include "app/controllers/ControllerBase.h"
#include "app/views/home/HomeMenuNode.h"
#include "app/views/home/HomeRootLayer.h"

namespace mj {

// The home screen (the lobby): its root layer carries the home menu, whose taps arrive here. From
// here the player reaches the halls, the quick start, single play and the feature screens. The
// start-up dialog chain, the package offers and the feature dialogs' components are hooks that
// their features fill.
class HomeController : public ControllerBase, public HomeMenuTarget {
 public:
  static constexpr double kToastSeconds = 3;
  static constexpr float kHallClickGuard = 0.15f;
  static constexpr int kDefaultQuickStartHall = 203;

  HomeController() : ControllerBase("HomeController") {}
  void ctor(const pf::Table& params) override;
  void onEnterTransitionFinish() override;
  void backOnClicked() override;

  std::optional<int> getFailedCode() const { return failedCode_; }
  const std::string& getToast() const { return toast_; }
  bool getIsGuide() const { return isGuide_; }
  std::shared_ptr<HomeRootLayer> getHomeRootLayer() const;
  HomeMenuNodePtr getHomeMenu() const;

  // The exit dialog's play button: acts as a press of hall 201 to 204; other ids do nothing.
  void simulationClickRoomHallBtn(const pf::Table& hallId);
  // A hall press is accepted once per 0.15 s.
  bool isCanClickHallMenu(HomeMenuNode& menu);
  void setQuickStartHall();
  void setMostFrequentlyPlayHall();
  // Online counts on the hall buttons; the hot hall's button beats unless a guide layer shows or
  // the home shows its single large button.
  void handleHallOnlineNum();

  // The home menu.
  void homeMenuDidClickedKefu(HomeMenuNode& menu) override;
  void homeMenuDidClickedBag(HomeMenuNode& menu) override;
  void homeMenuDidClickedStore(HomeMenuNode& menu) override;
  void homeMenuDidClickedArena(HomeMenuNode& menu) override;
  void homeMenuDidClickedPrivate(HomeMenuNode& menu) override;
  void homeMenuDidClickedErRenHall(HomeMenuNode& menu) override;
  void homeMenuDidClickedSiRenHall(HomeMenuNode& menu) override;
  void homeMenuDidClickedXLCHHall(HomeMenuNode& menu) override;
  void homeMenuDidClickedFKXZHall(HomeMenuNode& menu) override;
  void homeMenuDidClickedGYZJHall(HomeMenuNode& menu) override;
  void homeMenuDidClickedXZDDHall(HomeMenuNode& menu) override;
  void homeMenuDidClickedAloneMode(HomeMenuNode& menu) override;
  void homeMenuDidClickedQuickStart(HomeMenuNode& menu, VKButton& button) override;
  void handleMenuDidClickedMoreMode(HomeMenuNode& menu, VKButton& button) override;
  // The start-up dialog chain; filled by the start-up dialogs.
  void showStartAlert() override {}

 protected:
  void initSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;

 private:
  void clickHall(HomeMenuNode& menu, int hallId, const char* statName);
  void clickChooseHallGuideBtn(const std::string& name);
  // Enters the screen when connected.
  void enterConnected(const char* sceneName);

  std::optional<int> failedCode_;
  std::string toast_;
  bool isGuide_ = false;
  bool clickedHallMenu_ = false;
};

}  // namespace mj
