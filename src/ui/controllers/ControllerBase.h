#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controllers/components/ControllerComponent.h"
#include "services/utils/BusPayload.h"
#include "ui/views/AppVersionRootLayer.h"
#include "services/models/hall/HallData.h"
#include "services/models/message/MessageData.h"
#include "services/models/room/RoomData.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/uikit/RewardAlertTarget.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/WebViewCover.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/RootLayerHost.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/pay/PackagePayTypeSelectedTarget.h"
#include "ui/views/pay/PayTypeSelectedTarget.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/views/package/PackageAlertTargets.h"
#include "ui/views/activity/ActivityTargets.h"
#include "ui/views/public/ProfileNodeTarget.h"
#include "ui/views/public/SceneMenuNode.h"
#include "ui/views/public/AdAlertTarget.h"
#include "ui/views/public/GoodsBuyAlertTarget.h"
#include "ui/views/friend/PlayerInfoAlertTargets.h"
#include "ui/views/system/FeedbackAlertTarget.h"
#include "ui/views/user/AccountAlertTarget.h"
#include "ui/views/user/UploadHeadLayer.h"
#include "ui/views/game/ScreenShareTarget.h"
#include "ui/views/game/chat/ChatAlertTarget.h"
#include "ui/views/rankmatch/RankmatchSignupTarget.h"
#include "ui/views/title/TitleCompleteTarget.h"
#include "platform/base/Table.h"
#include "platform/engine/EventListener.h"

namespace mj {

class PlayerInfoAlertLayerBase;

// The base of every screen controller. Each scene creates exactly one; building it makes it the
// application's current controller, loads the shared atlases, attaches the components and builds the
// screen's root layers, bottom to top: content 0, update progress 90, developer 99 (developer builds
// only), dialogs 100, launcher overlay 110, guide 200, loading 300, toasts 400. Views and managers
// reach those layers only through the current controller.
//
// Components are kept in attach order. An operation that components offer runs the controller
// class's own version when a subclass defines one, else the first attached component offering it,
// else nothing (a neutral answer). The features of every screen (payment, sharing, the ranked-match
// sign-up, rewards, titles, arena teams, friends) live in their components, which callers reach
// through findComponent; each component registers its own bus handlers.
//
// Construction runs through create, which calls the virtual ctor once the object is complete, so
// that subclasses' builders take part.
class ControllerBase : public NodeBase,
                       public AlertClickedLeftTarget,
                       public AlertClickedRightTarget,
                       public AlertClickedCloseTarget,
                       public WebViewCover,
                       public RootLayerHost,
                       public ScreenContext,
                       public ProfileNodeTarget,
                       public RewardAlertTarget,
                       public SceneMenuTarget,
                       public PayTypeSelectedTarget,
                       public PackagePayTypeSelectedTarget,
                       public PaymentHost,
                       public PackageAlertHost,
                       public NewbieSignTarget,
                       public ActivityUnreadTarget,
                       public AdAlertTarget,
                       public UploadHeadLayerTarget,
                       public PlayerInfoCardTarget,
                       public AccountAlertTarget,
                       public FeedbackAlertTarget,
                       public GoodsBuyAlertTarget,
                       public ScreenShareTarget,
                       public ChatAlertTarget,
                       public TitleCompleteTarget,
                       public RankmatchSignupTarget {
 public:
  // Root-layer depths.
  static constexpr int kSceneRootZ = 0;
  static constexpr int kProgressRootZ = 90;
  static constexpr int kTestRootZ = 99;
  static constexpr int kAlertRootZ = 100;
  static constexpr int kVersionRootZ = 110;
  static constexpr int kGuideRootZ = 200;
  static constexpr int kLoadingRootZ = 300;
  static constexpr int kToastRootZ = 400;
  static constexpr float kTexturePurgeDelay = 0.1f;

  template <class Self = ControllerBase>
  static std::shared_ptr<Self> create(const pf::Table& params = pf::Table()) {
    auto controller = std::make_shared<Self>();
    controller->ctor(params);
    return controller;
  }

  // The VIP level-up effect stands above every dialog.
  static constexpr int kVipEffectZOrder = 1000;

  explicit ControllerBase(std::string className = "ControllerBase");
  ~ControllerBase() override;

  // The construction steps, in order; a subclass runs the base's first, then sets its flags.
  virtual void ctor(const pf::Table& params);

  // Other code compares it to tell which screen is current.
  const std::string& getClassName() const override { return className_; }

  const std::shared_ptr<SceneRootLayer>& getSceneRootLayer() const { return sceneRootLayer_; }
  ControllerBase& setSceneRootLayer(const std::shared_ptr<SceneRootLayer>& layer);
  AlertRootLayerPtr getAlertRootLayer() const override { return alertRootLayer_; }
  ControllerBase& setAlertRootLayer(const AlertRootLayerPtr& layer);
  std::shared_ptr<GuideRootLayer> getGuideRootLayer() const override { return guideRootLayer_; }
  ControllerBase& setGuideRootLayer(const std::shared_ptr<GuideRootLayer>& layer);
  std::shared_ptr<LoadingRootLayer> getLoadingRootLayer() const override { return loadingRootLayer_; }
  ControllerBase& setLoadingRootLayer(const std::shared_ptr<LoadingRootLayer>& layer);
  std::shared_ptr<ToastRootLayer> getToastRootLayer() const override { return toastRootLayer_; }
  ControllerBase& setToastRootLayer(const std::shared_ptr<ToastRootLayer>& layer);
  // The developer layer: made by the factory the developer tools bind at start-up, none without
  // one (release builds do not link the tools).
  using TestRootLayerFactory =
      std::function<std::shared_ptr<LayerBase>(const pf::Table& params, const ViewTargetPtr& controller)>;
  static void setTestRootLayerFactory(TestRootLayerFactory factory);
  static bool hasTestRootLayerFactory();
  const std::shared_ptr<LayerBase>& getTestRootLayer() const { return testRootLayer_; }
  ControllerBase& setTestRootLayer(const std::shared_ptr<LayerBase>& layer);
  const std::shared_ptr<AppVersionRootLayer>& getVersionRootLayer() const { return versionRootLayer_; }
  ControllerBase& setVersionRootLayer(const std::shared_ptr<AppVersionRootLayer>& layer);

  bool getEnableAutoLogin() const { return enableAutoLogin_; }
  ControllerBase& setEnableAutoLogin(bool enable);
  bool getNeedShowNetworkError() const override { return needShowNetworkError_; }
  ControllerBase& setNeedShowNetworkError(bool need);
  bool getDidShowWebView() const override { return didShowWebView_; }
  // True also closes every dialog and hides the loading indicator: the web view covers them.
  void setDidShowWebView(bool shown);
  bool getMinEnabled() const { return minEnabled_; }
  // Shows or hides the scene root layer's update-progress node, when it has one.
  void setMinEnabled(bool enabled);
  std::shared_ptr<ControllerBase> getWillEnterController() const { return willEnterController_.lock(); }
  void setWillEnterController(const std::shared_ptr<ControllerBase>& next);
  bool getEnableBack() const override { return enableBack_; }
  bool getWillEnterTable() const { return willEnterTable_; }
  void setWillEnterTable(bool willEnter) { willEnterTable_ = willEnter; }

  // File names of the atlases this screen loaded, in loading order.
  const std::vector<std::string>& getPlistArr() const { return plistArr_; }
  // Loads the atlas unless one of the same file name is already loaded for this screen.
  void addPlist(const std::string& path) override;
  // Dialogs on the dialog stack, 0 without one.
  int getAlertCount() const override;

  void reloadProfile() override;
  virtual void reloadView();
  // The screen's reaction to the back key; empty here.
  void backOnClicked() override {}
  void sceneMenuDidClickedBack(NodeBase& menu) override;
  // The back-key chain: the loading indicator, then the dialogs, then backOnClicked while the
  // screen is fully shown. True.
  bool didClickedBackKey();
  void addAndroidKeyboardEventListenter();
  // True when server actions may go ahead; otherwise the player is shown why.
  bool checkNetword() override;
  // The player's own reconnect (the network-error dialog's retry).
  virtual void loginAgain();
  // Connection (from the connection component).
  bool getIsLogin() override;
  virtual bool checkConnectStatus();
  virtual void connectAgain();
  virtual void autoConnectAgain();
  virtual void socketClosed(const BusPayload& payload);
  virtual void socketConnectFailed(const BusPayload& payload);
  virtual void httpRequestFailed(const BusPayload& payload);
  virtual void reconnectTimeout();
  virtual void networkStatusChanged(int status);
  // Shows a toast on this screen's toast layer.
  void addToast(const std::string& text, double seconds) override;
  // The home screen's advert, newbie sign-in and switch-account dialogs (home components); on other
  // screens their dialogs just close.
  void AdAlertDidClickedConfirm(AlertLayerBase& alert) override;
  void AdAlertDidClickedCancel(AlertLayerBase& alert) override;
  void AdAlertDidClickedClose(AlertLayerBase& alert) override;
  void newbieSignDidClickedClose(AlertLayerBase& alert) override;
  void switchAccountCancelClicked(AlertLayerBase& alert) override;
  void messageAlertDidClickedDelete(const std::shared_ptr<MessageData>& message);
  void switchAccountConfirmClicked(AlertLayerBase& alert, std::int64_t uid, const std::string& password) override;
  // The password dialogs (the home screen's password component); elsewhere they just close.
  void confirmOriginalPasswordClicked(AlertLayerBase& dialog, const std::string& password) override;
  void cancelOriginalPasswordClicked(AlertLayerBase& dialog) override;
  void changePasswordConfirmClicked(AlertLayerBase& dialog, const std::string& oldPassword,
                                    const std::string& newPassword) override;
  void changePasswordCancelClicked(AlertLayerBase& dialog) override;
  // The feedback dialog (the feedback component); elsewhere it just closes.
  void feedbackAlertDidClickedSend(AlertLayerBase& dialog, const std::string& text) override;
  void feedbackAlertDidClickedCallService(AlertLayerBase& dialog) override;
  void feedbackAlertDidClickedClose(AlertLayerBase& dialog) override;
  // The diamond purchase's confirmation (the purchase component).
  void goodsBuyAlertDidClickedConfirm(AlertLayerBase& dialog) override;
  void goodsBuyAlertDidClickedClose(AlertLayerBase& dialog) override;
  // The table chat; off the tables the chat dialog only closes.
  void chatAlertLayerSendChatData(AlertLayerBase& alert, const pf::Table& chat) override;
  // Set for 3 s after a chat message was sent from this screen.
  bool getDisableChat() const { return disableChat_; }
  void setDisableChat(bool disable) { disableChat_ = disable; }
  // The avatar editor hid: the screen, moved aside while it showed, returns to (0, 0). The home
  // screen's avatar component answers there; every other screen answers the same way itself.
  void uploadHeadLayerDidHide(UploadHeadLayer& editor) override;

  // Room and table entry (RoomEntry): the road from a hall or room to a table.
  bool isExistGame() override;
  void quickEnterRoom(const HallData* hall) override;
  void enterRoom(const RoomData* room) override;
  void enterTable(int mode, bool needGuide) override;
  bool needGameTypeGuideByHallData(const HallData* hall);
  bool needGameTypeGuideByRoomData(const RoomData* room);

  // Scene history.
  virtual void didShowScene(const std::string& sceneName);
  virtual bool isDidShowScene(const std::string& sceneName);
  virtual void popScene();
  virtual void clearAllScene();
  // Event actions: the jump that server data and views name by number.
  void doEventAction(std::optional<int> actionId, const pf::Table& params = pf::Table::object()) override;
  bool isExistActionById(int actionId) override;
  // Profile top bar.
  void profileDidClickedAddGold(NodeBase& profileNode) override;
  void profileDidClickedAddDiamond(NodeBase& profileNode) override;
  void profileDidClickedAddBean(NodeBase& profileNode) override;
  void profileDidClickedHead(NodeBase& profileNode) override;
  void profileDidClickedAddHeart(NodeBase& profileNode) override;
  // The reward dialogs' close hooks (the reward component's unless the screen answers them).
  void gainAwardAlertDidClickedConfirm(AlertLayerBase& alert) override;
  void gainAwardAlertDidClickedClose(AlertLayerBase& alert) override;
  void updateLevelAlertDidClickedClose(AlertLayerBase& alert) override;
  void titleCompleteAlertDidClickedClose(AlertLayerBase& alert) override;
  void arenaLevelChangeAlertDidClickedClose(AlertLayerBase& alert) override;
  // Dialog buttons.
  void alertDidClickedLeft(AlertLayerBase& alert, VKButton& button) override;
  void alertDidClickedRight(AlertLayerBase& alert, VKButton& button) override;
  void alertDidClickedClose(AlertLayerBase& alert, pf::Node* sender) override;
  // An offer's inline picker chose a pay type: the payment component pays or toasts, and the offer hides.
  void payTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypeData& payType) override;
  // A pack's inline picker chose a pay type: the same, the pack staying open.
  void packagePayTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypeData& payType) override;
  // The payment and package components, none on a screen without them.
  PaymentTarget* getPayment() const override;
  PackageAlertTarget* getPackageAlerts() const override;
  SpecialPackageAlertTarget* getSpecialPackageAlerts() const override;
  // The home menu's activity mark counts again; nothing on a screen without that menu.
  void reloadActivityUnread() override;
  // Sharing the screen: the sharing component's, nothing without one.
  void shareToWeChat() override;
  // A gained title's dialog: the title component's answers; without it the dialog hides.
  void titleCompleteAlertDidClickedConfirm(AlertLayerBase& dialog) override;
  void titleCompleteAlertDidClickedShare(AlertLayerBase& dialog) override;
  // The ranked match's rules and sign-up: the ranked-match component's, nothing without one.
  void rankmatchAlertDidClickedRule(const VKButton* button) override;
  void signupRankmatch(int id, int modelId, int roundId) override;
  // Player card.
  void playerInfoAlertLayerClickedAddFriend(PlayerInfoAlertLayerBase& card) override;
  void playerInfoAlertLayerClickedDelFriend(PlayerInfoAlertLayerBase& card) override;
  void playerInfoAlertLayerClickedClose(PlayerInfoAlertLayerBase& card) override;

  // The components in attach order.
  const std::vector<std::unique_ptr<ControllerComponent>>& getComponents() const { return components_; }
  void addComponent(std::unique_ptr<ControllerComponent> component);
  // The first attached component of that class, or nullptr.
  template <class Component>
  Component* findComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<Component*>(component.get())) return found;
    }
    return nullptr;
  }

  void onEnter() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void onExit() override;
  void onCleanup() override;

 protected:
  // Subclasses that replace it call the base first, then attach their own components.
  virtual void initComponent(const pf::Table& params);
  // Each builder creates its layer with the creation function of the slot, adds it at the slot's
  // depth, hands it this controller and stores it.
  virtual void initSceneRootLayer(const pf::Table& params);
  virtual void initAlertRootLayer(const pf::Table& params);
  virtual void initGuideRootLayer(const pf::Table& params);
  virtual void initLoadingRootLayer(const pf::Table& params);
  virtual void initToastRootLayer(const pf::Table& params);
  virtual void initTestRootLayer(const pf::Table& params);
  virtual void initVersionRootLayer(const pf::Table& params);
  // Registers the bus handlers below, in this order, then each component's, for the screen's time on
  // show; subclasses call the base first and then register their own.
  virtual void initEventListener();

  // Bus handlers; a subclass replaces single ones.
  virtual void handleDidResponseSelfInfo(const BusPayload& msg);
  virtual void handleDidResponseUserInfo(const BusPayload& msg);
  virtual void handleBagInfo(const BusPayload& msg);
  virtual void handleOnTask(const BusPayload& msg);
  virtual void handleImagePickerResult(const BusPayload& msg);
  virtual void handleDidAddBean(const BusPayload& msg);
  virtual void handleDebug(const BusPayload& msg);
  virtual void handleSocketConnectError(const BusPayload& msg);
  virtual void handleSocketConnectFail(const BusPayload& msg);
  virtual void handleHttpRequestFail(const BusPayload& msg);
  virtual void handleReconnectTimeout(const BusPayload& msg);
  virtual void handleLoginSuccess(const BusPayload& msg);
  virtual void handleNetworkChange(const BusPayload& msg);
  virtual void handDidResponseVipAddLevel(const BusPayload& msg);
  virtual void handleMarqueeInfo(const BusPayload& msg);
  virtual void handleSysMarqueeInfo(const BusPayload& msg);
  virtual void handleOnUserItems(const BusPayload& msg);
  virtual void handleUserSystemInfo(const BusPayload& msg);
  // A screen that answers some of a component's events itself takes them from the component; call
  // it after the base's initEventListener.
  template <class Component>
  void dropComponentHandlers(std::initializer_list<const char*> names) {
    if (auto* component = findComponent<Component>()) {
      // The component registered its handlers as a ControllerComponent.
      const ControllerComponent* owner = component;
      for (const char* name : names) unregMsg(owner, name);
    }
  }
  // The answer to a relief claim: a granted one reloads the profile, a refused one is told in a
  // toast of that many seconds. The screens that offer relief listen for it.
  static constexpr const char* kReliefFailedToast = "领取救济失败";
  void answerReliefClaim(const BusPayload& msg, double toastSeconds);

  virtual std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params);
  virtual AlertRootLayerPtr createAlertRootLayer(const pf::Table& params);
  virtual std::shared_ptr<GuideRootLayer> createGuideRootLayer(const pf::Table& params);
  virtual std::shared_ptr<LoadingRootLayer> createLoadingRootLayer(const pf::Table& params);
  virtual std::shared_ptr<ToastRootLayer> createToastRootLayer(const pf::Table& params);
  virtual std::shared_ptr<LayerBase> createTestRootLayer(const pf::Table& params);
  virtual std::shared_ptr<AppVersionRootLayer> createVersionRootLayer(const pf::NodePtr& progressRootNode);

 private:
  template <class Layer>
  std::shared_ptr<Layer> addRootLayer(const std::shared_ptr<Layer>& layer, int z) {
    addChild(layer, z);
    return layer;
  }
  std::shared_ptr<ControllerBase> self() { return std::static_pointer_cast<ControllerBase>(shared_from_this()); }

  std::string className_;
  std::shared_ptr<SceneRootLayer> sceneRootLayer_;
  AlertRootLayerPtr alertRootLayer_;
  std::shared_ptr<GuideRootLayer> guideRootLayer_;
  std::shared_ptr<ToastRootLayer> toastRootLayer_;
  std::shared_ptr<LoadingRootLayer> loadingRootLayer_;
  std::shared_ptr<LayerBase> testRootLayer_;
  std::shared_ptr<AppVersionRootLayer> versionRootLayer_;
  pf::NodePtr progressRootNode_;
  bool enableAutoLogin_ = false;
  bool needShowNetworkError_ = true;
  bool didShowWebView_ = false;
  bool minEnabled_ = true;
  bool disableChat_ = false;
  bool enableBack_ = false;
  bool willEnterTable_ = false;
  std::weak_ptr<ControllerBase> willEnterController_;
  std::vector<std::string> plistArr_;
  std::vector<std::unique_ptr<ControllerComponent>> components_;
  pf::KeyboardListenerPtr keyListener_;
};
using ControllerBasePtr = std::shared_ptr<ControllerBase>;

}  // namespace mj
