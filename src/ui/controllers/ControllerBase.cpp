/*
 * Builds and runs the frame that screen controllers share: a stack of root layers and a list of
 * components. ctor creates them in a fixed order through virtual hooks that a subclass can
 * replace; the enter transition's end then starts the listeners and the back key, and the exit
 * transition's start stops them. Many click and connection methods hold no logic of their own:
 * they look up a component by type and pass the call on, so without that component they do nothing
 * or answer false. Room entry goes to a RoomEntry made for the one call.
 */
#include "ui/controllers/ControllerBase.h"

#include "ui/controllers/ControllerContext.h"

#include <algorithm>

#include "services/AppServices.h"
#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/models/user/UserManager.h"
#include "ui/controllers/RoomEntry.h"
#include "ui/controllers/components/AchievementCompleteProtocal.h"
#include "ui/controllers/components/ActionProtocal.h"
#include "ui/controllers/components/ArenaTeamComponent.h"
#include "ui/controllers/components/ChatAlertLayerProtocal.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/ConnectProtocal.h"
#include "ui/controllers/components/FriendComponent.h"
#include "ui/controllers/components/GoodsBuyAlertProtocal.h"
#include "ui/controllers/components/GoodsPayAlertProtocal.h"
#include "ui/controllers/components/PayProtocal.h"
#include "ui/controllers/components/PlayerInfoProtocal.h"
#include "ui/controllers/components/ProfileNodeProtocal.h"
#include "ui/controllers/components/RankmatchAlertProtocal.h"
#include "ui/controllers/components/RewardComponent.h"
#include "ui/controllers/components/SceneProtocal.h"
#include "ui/controllers/components/ShareComponent.h"
#include "ui/controllers/components/TitleCompleteProtocal.h"
#include "ui/controllers/ScreenAtlases.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "services/launcher/AppToLaunch.h"
#include "ui/uikit/LayerBase.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "platform/engine/Director.h"
#include "platform/render/TextureCache.h"

namespace mj {
ControllerBase::ControllerBase(std::string className) : className_(std::move(className)) {}

// A controller dropped without a cleanup must not leave its key listener behind.
ControllerBase::~ControllerBase() {
  if (keyListener_) pf::Director::getInstance().getEventDispatcher().removeEventListener(keyListener_);
}

// Builds the screen in a second step after the C++ constructor, where virtual calls would not
// reach a subclass's overrides and no shared pointer to this object could be handed out yet.
void ControllerBase::ctor(const pf::Table& given) {
  // Null or other non-object params become an empty object, so the hooks below can read fields
  // without checking the type first.
  const pf::Table params = given.is_object() ? given : pf::Table::object();
  for (const char* plist : kScreenAtlases) addPlist(plist);
  // Registered before the components and layers are made, so code that they run while being built
  // already finds this controller with the application.
  if (ControllerContext* application = controllers()) application->setController(self());
  // No scene root layer exists at this point, so the call only stores the flag.
  setMinEnabled(true);
  // Components come before the layers, so a layer hook that calls a forwarding method already
  // finds its component.
  initComponent(params);
  initSceneRootLayer(params);
  initAlertRootLayer(params);
  initGuideRootLayer(params);
  initLoadingRootLayer(params);
  initToastRootLayer(params);
  initTestRootLayer(params);
  initVersionRootLayer(params);
  needShowNetworkError_ = true;
  // Uses the scene root layer without a null check, so it has to stay after initSceneRootLayer.
  reloadProfile();
}

ControllerBase& ControllerBase::setSceneRootLayer(const std::shared_ptr<SceneRootLayer>& layer) {
  sceneRootLayer_ = layer;
  return *this;
}
ControllerBase& ControllerBase::setAlertRootLayer(const AlertRootLayerPtr& layer) {
  alertRootLayer_ = layer;
  return *this;
}
ControllerBase& ControllerBase::setGuideRootLayer(const std::shared_ptr<GuideRootLayer>& layer) {
  guideRootLayer_ = layer;
  return *this;
}
ControllerBase& ControllerBase::setLoadingRootLayer(const std::shared_ptr<LoadingRootLayer>& layer) {
  loadingRootLayer_ = layer;
  return *this;
}
ControllerBase& ControllerBase::setToastRootLayer(const std::shared_ptr<ToastRootLayer>& layer) {
  toastRootLayer_ = layer;
  return *this;
}
namespace {
// One factory is shared by all controllers. As a function-local static it is created on first use,
// so it can be set from another file's static initialiser without depending on the order of
// initialisation.
ControllerBase::TestRootLayerFactory& testRootLayerFactory() {
  static ControllerBase::TestRootLayerFactory factory;
  return factory;
}
}  // namespace

void ControllerBase::setTestRootLayerFactory(TestRootLayerFactory factory) { testRootLayerFactory() = std::move(factory); }
bool ControllerBase::hasTestRootLayerFactory() { return static_cast<bool>(testRootLayerFactory()); }
ControllerBase& ControllerBase::setTestRootLayer(const std::shared_ptr<LayerBase>& layer) {
  testRootLayer_ = layer;
  return *this;
}
ControllerBase& ControllerBase::setVersionRootLayer(const std::shared_ptr<AppVersionRootLayer>& layer) {
  versionRootLayer_ = layer;
  return *this;
}
ControllerBase& ControllerBase::setEnableAutoLogin(bool enable) {
  enableAutoLogin_ = enable;
  return *this;
}
ControllerBase& ControllerBase::setNeedShowNetworkError(bool need) {
  needShowNetworkError_ = need;
  return *this;
}

// Opening the web view clears the alerts and the loading layer from the screen; closing it only
// resets the flag and brings neither back.
void ControllerBase::setDidShowWebView(bool shown) {
  didShowWebView_ = shown;
  if (!shown) return;
  if (alertRootLayer_) alertRootLayer_->popAllAlertLayer();
  if (loadingRootLayer_) loadingRootLayer_->hideLoading();
}

// The flag is kept even without a scene root layer. The progress node is shown or hidden only when
// the layer has one.
void ControllerBase::setMinEnabled(bool enabled) {
  minEnabled_ = enabled;
  if (!sceneRootLayer_) return;
  if (const pf::NodePtr& progress = sceneRootLayer_->getUpdateProgressNode()) progress->setVisible(enabled);
}

void ControllerBase::setWillEnterController(const std::shared_ptr<ControllerBase>& next) {
  // Held weakly, so a next controller that is dropped before this one's cleanup is not kept alive
  // by it.
  willEnterController_ = next;
}

void ControllerBase::addPlist(const std::string& path) {
  const auto slash = path.rfind('/');
  // Sheets are told apart by file name alone: "anims/anims_cloud.plist" is stored as
  // "anims_cloud.plist", and a later path with the same name in another folder is not loaded. File
  // names therefore have to be unique across folders.
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (std::find(plistArr_.begin(), plistArr_.end(), name) != plistArr_.end()) return;
  // Only the name is stored, while the load below needs the full path.
  plistArr_.push_back(name);
  DisplayHelpers::addPVRSpriteFrames(path);
}

// Answers 0 while there is no alert layer, so it can be called before the screen is complete.
int ControllerBase::getAlertCount() const {
  return alertRootLayer_ ? static_cast<int>(alertRootLayer_->getAlertArr().size()) : 0;
}

// Needs the scene root layer, so neither this nor reloadView may be called before
// initSceneRootLayer has run.
void ControllerBase::reloadProfile() { sceneRootLayer_->reloadProfile(); }

void ControllerBase::reloadView() { sceneRootLayer_->reloadView(); }

void ControllerBase::sceneMenuDidClickedBack(NodeBase&) { backOnClicked(); }

// Offers the key to the topmost concern first: the loading layer, then the alerts, then the
// screen. With an alert open that takes the key, the screen's own back doesn't run. The answer is
// true in each case, even when enableBack_ is off and nothing happens, so the key counts as
// handled during transitions too.
bool ControllerBase::didClickedBackKey() {
  if (loadingRootLayer_ && loadingRootLayer_->backKeyOnClicked()) return true;
  if (alertRootLayer_ && alertRootLayer_->backKeyOnClicked()) return true;
  if (enableBack_) backOnClicked();
  return true;
}

void ControllerBase::addAndroidKeyboardEventListenter() {
  // The enter transition can finish more than once for the same controller; a second listener
  // would make one key press go back twice.
  if (keyListener_) return;
  keyListener_ = pf::EventListenerKeyboard::create();
  // The callback holds a raw this, which is why the destructor has to remove the listener.
  keyListener_->onKeyReleased = [this](pf::KeyCode key) {
    if (key == pf::KeyCode::Back) didClickedBackKey();
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keyListener_, this);
}

// A session without the profile yet asks for it, so the player's next try finds it loaded.
bool ControllerBase::checkNetword() {
  if (!checkConnectStatus()) return false;
  auto users = gMgr().getUserManager();
  if (!users->getUserData()) users->requestSelfInfo();
  // True promises a connection only; the profile may still be on its way, so callers that need it
  // have to test getUserData themselves.
  return true;
}

void ControllerBase::loginAgain() { connectAgain(); }

bool ControllerBase::getIsLogin() {
  auto* connect = findComponent<ConnectProtocal>();
  return connect && connect->getIsLogin();
}
// Without a connect component the answer is false, so checkNetword then refuses too and actions
// that depend on it don't start.
bool ControllerBase::checkConnectStatus() {
  auto* connect = findComponent<ConnectProtocal>();
  return connect && connect->checkConnectStatus();
}
void ControllerBase::connectAgain() {
  if (auto* connect = findComponent<ConnectProtocal>()) connect->connectAgain();
}
void ControllerBase::autoConnectAgain() {
  if (auto* connect = findComponent<ConnectProtocal>()) connect->autoConnectAgain();
}
void ControllerBase::socketClosed(const BusPayload& payload) {
  if (auto* connect = findComponent<ConnectProtocal>()) connect->socketClosed(payload);
}
void ControllerBase::socketConnectFailed(const BusPayload& payload) {
  if (auto* connect = findComponent<ConnectProtocal>()) connect->socketConnectFailed(payload);
}
void ControllerBase::httpRequestFailed(const BusPayload& payload) {
  if (auto* connect = findComponent<ConnectProtocal>()) connect->httpRequestFailed(payload);
}
void ControllerBase::reconnectTimeout() {
  if (auto* connect = findComponent<ConnectProtocal>()) connect->reconnectTimeout();
}
void ControllerBase::networkStatusChanged(int status) {
  if (auto* connect = findComponent<ConnectProtocal>()) connect->networkStatusChanged(status);
}

// A new RoomEntry is made for each call here and below, so nothing it stores in itself carries
// over from one call to the next.
bool ControllerBase::isExistGame() { return RoomEntry(*this).isExistGame(); }
void ControllerBase::quickEnterRoom(const HallData* hall) { RoomEntry(*this).quickEnterRoom(hall); }
void ControllerBase::enterRoom(const RoomData* room) { RoomEntry(*this).enterRoom(room); }
void ControllerBase::enterTable(int mode, bool needGuide) { RoomEntry(*this).enterTable(mode, needGuide); }
bool ControllerBase::needGameTypeGuideByHallData(const HallData* hall) {
  return RoomEntry(*this).needGameTypeGuideByHallData(hall);
}
bool ControllerBase::needGameTypeGuideByRoomData(const RoomData* room) {
  return RoomEntry(*this).needGameTypeGuideByRoomData(room);
}

void ControllerBase::addToast(const std::string& text, double seconds) {
  // Needs the toast layer, which ctor creates after the scene, alert, guide and loading layers; a
  // hook that runs earlier can't show a toast.
  toastRootLayer_->addToast(text, static_cast<float>(seconds));
}

void ControllerBase::didShowScene(const std::string& sceneName) {
  if (auto* scenes = findComponent<SceneProtocal>()) scenes->didShowScene(sceneName);
}
bool ControllerBase::isDidShowScene(const std::string& sceneName) {
  auto* scenes = findComponent<SceneProtocal>();
  return scenes && scenes->isDidShowScene(sceneName);
}
void ControllerBase::popScene() {
  if (auto* scenes = findComponent<SceneProtocal>()) scenes->popScene();
}
void ControllerBase::clearAllScene() {
  if (auto* scenes = findComponent<SceneProtocal>()) scenes->clearAllScene();
}

void ControllerBase::doEventAction(std::optional<int> actionId, const pf::Table& params) {
  if (auto* actions = findComponent<ActionProtocal>()) actions->doEventAction(actionId, params);
}
bool ControllerBase::isExistActionById(int actionId) {
  auto* actions = findComponent<ActionProtocal>();
  return actions && actions->isExistActionById(actionId);
}

void ControllerBase::profileDidClickedAddGold(NodeBase& profileNode) {
  if (auto* profile = findComponent<ProfileNodeProtocal>()) profile->profileDidClickedAddGold(profileNode);
}
void ControllerBase::profileDidClickedAddDiamond(NodeBase& profileNode) {
  if (auto* profile = findComponent<ProfileNodeProtocal>()) profile->profileDidClickedAddDiamond(profileNode);
}
void ControllerBase::profileDidClickedAddBean(NodeBase& profileNode) {
  if (auto* profile = findComponent<ProfileNodeProtocal>()) profile->profileDidClickedAddBean(profileNode);
}
void ControllerBase::profileDidClickedHead(NodeBase& profileNode) {
  if (auto* profile = findComponent<ProfileNodeProtocal>()) profile->profileDidClickedHead(profileNode);
}
void ControllerBase::profileDidClickedAddHeart(NodeBase& profileNode) {
  if (auto* profile = findComponent<ProfileNodeProtocal>()) profile->profileDidClickedAddHeart(profileNode);
}

void ControllerBase::alertDidClickedLeft(AlertLayerBase& alert, VKButton& button) {
  if (auto* alerts = findComponent<AlertLayerProtocal>()) alerts->alertDidClickedLeft(alert, button);
}
void ControllerBase::alertDidClickedRight(AlertLayerBase& alert, VKButton& button) {
  if (auto* alerts = findComponent<AlertLayerProtocal>()) alerts->alertDidClickedRight(alert, button);
}
void ControllerBase::alertDidClickedClose(AlertLayerBase& alert, pf::Node* sender) {
  if (auto* alerts = findComponent<AlertLayerProtocal>()) alerts->alertDidClickedClose(alert, sender);
}
void ControllerBase::payTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypeData& payType) {
  // Only the id of the pay type is passed on, not the object.
  if (auto* pay = findComponent<PayProtocal>()) pay->payTypePickerDidSelectedPayType(dialog, payType.getId());
}
void ControllerBase::packagePayTypePickerDidSelectedPayType(AlertLayerBase& dialog, const PayTypeData& payType) {
  if (auto* pay = findComponent<PayProtocal>()) pay->packagePayTypePickerDidSelectedPayType(dialog, payType.getId());
}

void ControllerBase::shareToWeChat() {
  if (auto* share = findComponent<ShareComponent>()) share->shareToWeChat();
}

void ControllerBase::titleCompleteAlertDidClickedConfirm(AlertLayerBase& dialog) {
  // The component takes over the whole click, closing the dialog included. Only without it is the
  // dialog hidden here, so that it can't stay open with a dead button.
  if (auto* titles = findComponent<TitleCompleteProtocal>()) return titles->titleCompleteAlertDidClickedConfirm(dialog);
  dialog.hide(true);
}

void ControllerBase::titleCompleteAlertDidClickedShare(AlertLayerBase& dialog) {
  if (auto* titles = findComponent<TitleCompleteProtocal>()) return titles->titleCompleteAlertDidClickedShare(dialog);
  dialog.hide(true);
}

void ControllerBase::rankmatchAlertDidClickedRule(const VKButton* button) {
  if (auto* rankmatch = findComponent<RankmatchAlertProtocal>()) rankmatch->rankmatchAlertDidClickedRule(button);
}

void ControllerBase::signupRankmatch(int id, int modelId, int roundId) {
  if (auto* rankmatch = findComponent<RankmatchAlertProtocal>()) rankmatch->signupRankmatch(id, modelId, roundId);
}

void ControllerBase::playerInfoAlertLayerClickedAddFriend(PlayerInfoAlertLayerBase& card) {
  if (auto* player = findComponent<PlayerInfoProtocal>()) player->playerInfoAlertLayerClickedAddFriend(card);
}
void ControllerBase::playerInfoAlertLayerClickedDelFriend(PlayerInfoAlertLayerBase& card) {
  if (auto* player = findComponent<PlayerInfoProtocal>()) player->playerInfoAlertLayerClickedDelFriend(card);
}
void ControllerBase::playerInfoAlertLayerClickedClose(PlayerInfoAlertLayerBase& card) {
  if (auto* player = findComponent<PlayerInfoProtocal>()) player->playerInfoAlertLayerClickedClose(card);
}

void ControllerBase::chatAlertLayerSendChatData(AlertLayerBase& alert, const pf::Table& chat) {
  if (auto* chats = findComponent<ChatAlertLayerProtocal>()) chats->chatAlertLayerSendChatData(alert, chat);
  else alert.hide(true);
}

// Takes ownership, so pointers from findComponent are borrowed and must not be deleted. The
// controller is set before the component joins the list, so a component found there can already
// reach it.
void ControllerBase::addComponent(std::unique_ptr<ControllerComponent> component) {
  component->setController(*this);
  components_.push_back(std::move(component));
}

// Adds the components that the forwarding methods above look up. An override that doesn't call
// this base version turns those methods into no-ops and makes the connection checks answer false.
void ControllerBase::initComponent(const pf::Table&) {
  addComponent(std::make_unique<ActionProtocal>());
  addComponent(std::make_unique<ProfileNodeProtocal>());
  addComponent(std::make_unique<GoodsPayAlertProtocal>());
  addComponent(std::make_unique<GoodsBuyAlertProtocal>());
  addComponent(std::make_unique<AlertLayerProtocal>());
  addComponent(std::make_unique<SceneProtocal>());
  addComponent(std::make_unique<PayProtocal>());
  addComponent(std::make_unique<AchievementCompleteProtocal>());
  addComponent(std::make_unique<TitleCompleteProtocal>());
  addComponent(std::make_unique<ConnectProtocal>());
  addComponent(std::make_unique<RankmatchAlertProtocal>());
  addComponent(std::make_unique<PlayerInfoProtocal>());
  addComponent(std::make_unique<ShareComponent>());
  addComponent(std::make_unique<RewardComponent>());
  addComponent(std::make_unique<ArenaTeamComponent>());
  addComponent(std::make_unique<FriendComponent>());
}

// A subclass changes the screen by overriding createSceneRootLayer, and overrides this method to
// add work before or after. The layer gets its controller only after it has been created and
// added, so its creation code can't rely on having one.
void ControllerBase::initSceneRootLayer(const pf::Table& params) {
  sceneRootLayer_ = addRootLayer(createSceneRootLayer(params), kSceneRootZ);
  sceneRootLayer_->setController(self());
}
void ControllerBase::initAlertRootLayer(const pf::Table& params) {
  alertRootLayer_ = addRootLayer(createAlertRootLayer(params), kAlertRootZ);
  alertRootLayer_->setController(self());
}
void ControllerBase::initGuideRootLayer(const pf::Table& params) {
  guideRootLayer_ = addRootLayer(createGuideRootLayer(params), kGuideRootZ);
  guideRootLayer_->setController(self());
}
void ControllerBase::initLoadingRootLayer(const pf::Table& params) {
  loadingRootLayer_ = addRootLayer(createLoadingRootLayer(params), kLoadingRootZ);
  loadingRootLayer_->setController(self());
}
void ControllerBase::initToastRootLayer(const pf::Table& params) {
  toastRootLayer_ = addRootLayer(createToastRootLayer(params), kToastRootZ);
  toastRootLayer_->setController(self());
}
void ControllerBase::initTestRootLayer(const pf::Table& params) {
  // Release builds stop here. Other builds get a test layer only if a factory is registered and
  // returns one, so testRootLayer_ may stay null.
  if (kIsRelease) return;
  if (auto layer = createTestRootLayer(params)) testRootLayer_ = addRootLayer(layer, kTestRootZ);
}
void ControllerBase::initVersionRootLayer(const pf::Table&) {
  // The progress node has to be made first, because the version layer is created with it. Both are
  // added as separate root layers with their own z order.
  progressRootNode_ = addRootLayer(pf::Node::create(), kProgressRootZ);
  versionRootLayer_ = addRootLayer(createVersionRootLayer(progressRootNode_), kVersionRootZ);
}

std::shared_ptr<SceneRootLayer> ControllerBase::createSceneRootLayer(const pf::Table& params) {
  return LayerBase::create<SceneRootLayer>(params);
}
AlertRootLayerPtr ControllerBase::createAlertRootLayer(const pf::Table& params) {
  return LayerBase::create<AlertRootLayer>(params);
}
std::shared_ptr<GuideRootLayer> ControllerBase::createGuideRootLayer(const pf::Table& params) {
  return LayerBase::create<GuideRootLayer>(params);
}
std::shared_ptr<LoadingRootLayer> ControllerBase::createLoadingRootLayer(const pf::Table& params) {
  return LayerBase::create<LoadingRootLayer>(params);
}
std::shared_ptr<LayerBase> ControllerBase::createTestRootLayer(const pf::Table& params) {
  const TestRootLayerFactory& factory = testRootLayerFactory();
  // An unset factory gives null, which initTestRootLayer takes as no test layer.
  return factory ? factory(params, self()) : nullptr;
}
std::shared_ptr<AppVersionRootLayer> ControllerBase::createVersionRootLayer(const pf::NodePtr& progressRootNode) {
  return LayerBase::create<AppVersionRootLayer>(progressRootNode);
}
std::shared_ptr<ToastRootLayer> ControllerBase::createToastRootLayer(const pf::Table& params) {
  return ToastRootLayer::create(params);
}

void ControllerBase::onEnter() {
  NodeBase::onEnter();
  printInfo("%s onEnter", className_);
}

// The listeners start only now, so messages and the back key don't reach a screen that is still
// sliding in. Overrides have to call this version, or the screen stays without them.
void ControllerBase::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  addAndroidKeyboardEventListenter();
  initEventListener();
  // The profile was already drawn in ctor; drawing it again picks up what changed before the
  // listeners were registered.
  reloadProfile();
  enableBack_ = true;
  if (auto* arena = findComponent<ArenaTeamComponent>()) arena->checkArenaInvite();
  AppToLaunch::autoShowUpdateAlert();
}

// Mirrors onEnterTransitionFinish: this controller's messages and its components' listeners go
// before the scene leaves, so a late answer can't change a screen on its way out. The key listener
// stays registered, and the cleared enableBack_ keeps the key from triggering the screen's back.
void ControllerBase::onExitTransitionStart() {
  unregAllMsg(this);
  for (const auto& component : components_) component->removeEventListener();
  NodeBase::onExitTransitionStart();
  enableBack_ = false;
}

void ControllerBase::onExit() {
  printInfo("%s onExit", className_);
  NodeBase::onExit();
}

void ControllerBase::onCleanup() {
  NodeBase::onCleanup();
  // The purge is delayed and captures nothing from this controller, so it can still run after the
  // controller is destroyed.
  pf::Director::getInstance().getScheduler().scheduleOnce(
      [] { pf::TextureCache::getInstance().removeUnusedTextures(); }, kTexturePurgeDelay);
  auto next = willEnterController_.lock();
  ControllerContext* application = controllers();
  // Sprite frames are dropped only when another controller follows and is still alive, since the
  // removal needs both sides.
  if (!next || !application) return;
  // Locking the weak pointer gives null when no shared owner is left, where shared_from_this would
  // throw; the frames are then left as they are.
  if (auto self = std::dynamic_pointer_cast<ControllerBase>(weak_from_this().lock())) {
    application->removeOldSpriteFrames(self, next);
  }
}

}  // namespace mj
