#pragma once
#include <optional>
#include <string>

#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/PayCancelTarget.h"
#include "ui/views/activity/ActivityAlertTarget.h"
#include "ui/views/home/HomeMenuNode.h"
#include "ui/views/home/HomePackageBoardLayer.h"
#include "ui/views/home/HomePackageBoardNode.h"
#include "ui/views/home/HomePackageNode.h"
#include "ui/views/home/HomeRootLayer.h"
#include "ui/views/message/MessageAlertLayer.h"

namespace mj {

// The home screen (the lobby): its root layer carries the home menu, whose taps arrive here. From
// here the player reaches the halls, the quick start, single play and the feature screens. The
// start-up dialog chain (HomeStartAlerts) runs on arrival and whenever what it waits for comes; the
// gift-package offers and the storage box belong to the package component, which the package
// button and board reach through this controller.
class HomeController : public ControllerBase,
                       public HomeMenuTarget,
                       public HomePackageNodeTarget,
                       public HomePackageBoardLayerTarget,
                       public HomePackageBoardTarget,
                       public MessageAlertTarget,
                       public ActivityAlertTarget,
                       public PayCancelTarget {
 public:
  static constexpr double kToastSeconds = 3;
  // The privilege award answer of an award already taken today.
  static constexpr int kSignAwardTakenCode = 6001;
  static constexpr const char* kSignAwardFailedToast = "领取失败，请稍后再试";
  static constexpr float kHallClickGuard = 0.15f;
  static constexpr int kDefaultQuickStartHall = 203;

  HomeController() : ControllerBase("HomeController") {}
  void ctor(const pf::Table& params) override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void backOnClicked() override;

  std::optional<int> getFailedCode() const { return failedCode_; }
  const std::string& getToast() const { return toast_; }
  bool getIsGuide() const { return isGuide_; }
  void setIsGuide(bool isGuide) { isGuide_ = isGuide; }
  std::shared_ptr<HomeRootLayer> getHomeRootLayer() const;
  // A cancelled payment lets the open activity centre set its offers' buttons again.
  void didCancelPay(const std::shared_ptr<const GoodsData>& goods, bool keepTableOffer) override;
  HomeMenuNodePtr getHomeMenu() const;

  // The exit dialog's play button: acts as a press of hall 201 to 204; other ids do nothing.
  void simulationClickRoomHallBtn(const pf::Table& hallId);
  // A hall press is accepted once per 0.15 s.
  bool isCanClickHallMenu(HomeMenuNode& menu);
  void setQuickStartHall();
  void setMostFrequentlyPlayHall();
  // Asks the server for the mail counts while none (or 0) is known.
  void requestMailCounts();
  // Asks the server for the players online in each hall, for the logged-in player.
  void requestHallOnlineNum();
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
  // The inbox: opened from the menu's message button, its claims go to the server and its deletions
  // ask first.
  void homeMenuDidClickedNews(HomeMenuNode& menu, VKButton& button) override;
  void messageAlertDidClickedAward(MessageAlertLayer& alert, MessageCell& cell) override;
  void messageAlertDidClickedDelete(MessageAlertLayer& alert, MessageCell& cell) override;
  void homeMenuDidClickedXZDDHall(HomeMenuNode& menu) override;
  // The dialogs of the menu's feature buttons, each after the connection check.
  void homeMenuDidClickedHongBao(HomeMenuNode& menu, bool isAuto) override;
  void homeMenuDidClickedVip(HomeMenuNode& menu) override;
  void homeMenuDidClickedTask(HomeMenuNode& menu) override;
  void homeMenuDidClickedActivity(HomeMenuNode& menu) override;
  void homeMenuDidClickedFriend(HomeMenuNode& menu) override;
  void homeMenuDidClickedRankmatch(HomeMenuNode& menu) override;
  void homeMenuDidClickedTitle(HomeMenuNode& menu, VKButton& button) override;
  void homeMenuDidClickedGift(HomeMenuNode& menu, VKButton& button) override;
  void homeMenuDidClickedAloneMode(HomeMenuNode& menu) override;
  void homeMenuDidClickedQuickStart(HomeMenuNode& menu, VKButton& button) override;
  void handleMenuDidClickedMoreMode(HomeMenuNode& menu, VKButton& button) override;
  // The top bar's settings button opens the settings.
  void profileDidClickedSetting(NodeBase& profileNode) override;
  // The start-up dialog chain (HomeStartAlerts).
  std::optional<bool> showStartAlert() override;

  // The storage box: the package button, its board and the button's countdown.
  void homeMenuPackageOnClicked(pf::Node& menu, VKButton& button) override;
  void homePackageBoardOnClickd(HomePackageBoardNode& board, HomePackageIconNode& icon) override;
  void homePackageBoardLayerDidClosed(HomePackageBoardLayer& board) override;
  void homePackageCountDownFinish(HomePackageNode& button) override;

  // The reward dialogs' close hooks rerun the chain and the tutorial check.
  void gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) override;
  void updateLevelAlertDidClickedClose(AlertLayerBase& alert) override;
  void titleCompleteAlertDidClickedClose(AlertLayerBase& alert) override;
  // The activity centre goes at once and the chain runs again.
  void activityAlertDidClickedClose(AlertLayerBase& alert) override;

 protected:
  // The base's components, then the feedback, advert, package, inbox, password, switch-account,
  // avatar and newbie sign-in ones, and the gift-package offers.
  void initComponent(const pf::Table& params) override;
  void initSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;
  void handleDidResponseSelfInfo(const BusPayload& msg) override;
  void handleDidResponseUserInfo(const BusPayload& msg) override;
  void handleBagInfo(const BusPayload& msg) override;
  void handleUserSystemInfo(const BusPayload& msg) override;
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;

 private:
  void clickHall(HomeMenuNode& menu, int hallId, const char* statName);
  void clickChooseHallGuideBtn(const std::string& name);
  // Enters the screen when connected.
  void enterConnected(const char* sceneName);
  // The tutorial check again: the home step is due when the menu says so.
  void checkHomeGuide();
  // The chain, unless the detailed-profile dialog is open (it reloads itself).
  void showStartAlertUnlessProfileOpen();

  std::optional<int> failedCode_;
  std::string toast_;
  bool isGuide_ = false;
  bool clickedHallMenu_ = false;
};

}  // namespace mj
