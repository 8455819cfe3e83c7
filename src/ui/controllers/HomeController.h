#pragma once
#include <optional>
#include <string>

#include "ui/controllers/ControllerBase.h"
#include "ui/views/home/HomeMenuNode.h"
#include "ui/views/home/HomePackageBoardLayer.h"
#include "ui/views/home/HomePackageBoardNode.h"
#include "ui/views/home/HomePackageNode.h"
#include "ui/views/home/HomeRootLayer.h"
#include "ui/views/message/MessageAlertLayer.h"

namespace mj {

// The home screen (the lobby): its root layer carries the home menu, whose taps arrive here. From
// here the player reaches the halls, the quick start, single play and the feature screens. The
// start-up dialog chain and the feature dialogs' components are hooks that their features fill.
// While the player idles here (or has one of a few dialogs on top) the gift-package offers count
// down; the storage box of triggered offers is shown by the package button and its board.
class HomeController : public ControllerBase,
                       public HomeMenuTarget,
                       public HomePackageNodeTarget,
                       public HomePackageBoardLayerTarget,
                       public HomePackageBoardTarget,
                       public MessageAlertTarget {
 public:
  static constexpr double kToastSeconds = 3;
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
  // The inbox: opened from the menu's message button, its claims go to the server and its deletions
  // ask first.
  void homeMenuDidClickedNews(HomeMenuNode& menu, VKButton& button) override;
  void messageAlertDidClickedAward(MessageAlertLayer& alert, MessageCell& cell) override;
  void messageAlertDidClickedDelete(MessageAlertLayer& alert, MessageCell& cell) override;
  void homeMenuDidClickedXZDDHall(HomeMenuNode& menu) override;
  void homeMenuDidClickedAloneMode(HomeMenuNode& menu) override;
  void homeMenuDidClickedQuickStart(HomeMenuNode& menu, VKButton& button) override;
  void handleMenuDidClickedMoreMode(HomeMenuNode& menu, VKButton& button) override;
  // The top bar's settings button opens the settings.
  void profileDidClickedSetting(NodeBase& profileNode) override;
  // The start-up dialog chain: the arrival dialogs in their fixed order, one at a time. Each step
  // answers true (it opened its dialog: the chain stops), false (it waits for data or something it
  // owns is on the screen: the chain stops) or no value (nothing to do: the next step runs). Each
  // step keeps what it did in its feature's manager, so a rerun opens the next due dialog.
  std::optional<bool> showStartAlert() override;
  std::optional<bool> autoShowQianyi();
  std::optional<bool> autoShowRedSign();
  std::optional<bool> autoShowGuide();
  std::optional<bool> autoShowHuiGui();
  std::optional<bool> autoShowNotice();
  std::optional<bool> autoShowNewbieSign();
  std::optional<bool> autoShowActivity();
  std::optional<bool> autoShowStorageGuide();
  std::optional<bool> autoShowRelief();
  std::optional<bool> autoShowEquipRemainDay();
  std::optional<bool> autoShowAd();
  std::optional<bool> autoShowRechargePackage();
  std::optional<bool> autoShowFiveDaysPackage();
  std::optional<bool> autoShowCustomizedSign();
  // True when the storage-box guide of a pending package started.
  bool showStorageGuide();
  // The privilege toast shows once for the whole run, whichever home screen is up.
  static bool getDidShowCustomizedToast() { return didShowCustomizedToast_; }
  static void resetDidShowCustomizedToast() { didShowCustomizedToast_ = false; }

  // Gift-package offers. A fired offer opens its dialog: the carnival and limited ones on the
  // server's trigger answer ({code, data: {endTimestamp}}), the chest and lucky bag on the client's
  // own event ({alertInfo, goodsData}).
  void handleKuangHuanPackageTrigger(const BusPayload& event);
  void handleXianLiangPackageTrigger(const BusPayload& event);
  void handleHongFuBaoXiangPackageTrigger(const BusPayload& event);
  void handleFuDaiPackageTrigger(const BusPayload& event);
  // The offers count down only while nothing but the friend, inbox, task, title or VIP dialog is on
  // top, and never under the tutorial's guide layer.
  void handleUiDidPushAlert(const BusPayload& event);
  void handleUiCloseAllAlert(const BusPayload& event);
  void handleGetPackageConditions(const BusPayload& event);
  void handleCommonGetInfo(const BusPayload& event);
  // The storage box: the package button, its board and the button's countdown.
  void homeMenuPackageOnClicked(pf::Node& menu, VKButton& button) override;
  void homePackageBoardOnClickd(HomePackageBoardNode& board, HomePackageIconNode& icon) override;
  void homePackageBoardLayerDidClosed(HomePackageBoardLayer& board) override;
  void homePackageCountDownFinish(HomePackageNode& button) override;
  void reloadPackageBtn();

  // The reward dialogs' close hooks rerun the chain and the tutorial check.
  void gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) override;
  void updateLevelAlertDidClickedClose(AlertLayerBase& alert) override;
  void titleCompleteAlertDidClickedClose(AlertLayerBase& alert) override;

 protected:
  // The base's components, then the feedback, advert, package, inbox, password, switch-account,
  // avatar and newbie sign-in ones.
  void initComponent(const pf::Table& params) override;
  void initSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;
  void handleDidResponseSelfInfo(const BusPayload& msg) override;
  void handleDidResponseUserInfo(const BusPayload& msg) override;
  void handleBagInfo(const BusPayload& msg) override;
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
  // The pending activity tab reopens the centre; true when it did.
  bool reopenActivityTab();
  bool isGuideShown() const;
  void startPackageTimers();
  void stopPackageTimers();
  void registerPackageEvents();
  // The storage-box record the views take: {info, totalRedPoint, redPointData}.
  static pf::Table storageRecord();
  // A carnival or limited offer whose trigger answer came: the row remembered and its goods.
  void openTriggeredOffer(const BusPayload& event, const pf::Table& row, bool limited);
  void openClientOffer(const BusPayload& event, bool chest);
  inline static bool didShowCustomizedToast_ = false;

  std::optional<int> failedCode_;
  std::string toast_;
  bool isGuide_ = false;
  bool clickedHallMenu_ = false;
};

}  // namespace mj
