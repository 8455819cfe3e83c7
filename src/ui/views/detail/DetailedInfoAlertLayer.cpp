/*
 * Runs the profile dialog as the hub between its two panels, the prompts it opens and the message
 * bus. Panel clicks arrive through the target interfaces; saving, passwords and the avatar require
 * a login, and a refused click ends in a toast. Requests go out through the managers, and their
 * results come back as bus messages that are registered once the enter transition ends and dropped
 * when the exit transition starts. Dialogs opened from here are placed on the current screen's
 * alert root.
 */
#include "ui/views/detail/DetailedInfoAlertLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PlatformConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "ui/views/user/AccountAlertOpeners.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr const char* kTitleImage = "res/image/subpage/subpage_fonts_grxx.png";
constexpr float kHeadX = 40;
constexpr float kInfoX = 380;
constexpr float kBottom = 40;

// Gives 0 when no uid is stored.
std::int64_t storedUid() { return pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }

// An exact, case-sensitive match; any other platform name counts as desktop.
bool onPhone() {
  const std::string platform = kPlatformName;
  return platform == "android" || platform == "iphone" || platform == "ipad" || platform == "ios";
}

}  // namespace

DetailedInfoAlertLayer::DetailedInfoAlertLayer(const pf::Table& params) : AlertLayerBase(params), size_(kWidth, kHeight) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  // Each side falls back by itself: a size holding only width 800 gives 800 by 567. Anything but
  // an object keeps the default size.
  if (size.is_object()) size_ = pf::Size(size.value("width", kWidth), size.value("height", kHeight));
  setId(AlertId::kDetailedInfoAlertLayer);
  setEnableOutside(true);
}

std::shared_ptr<DetailedInfoAlertLayer> DetailedInfoAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<DetailedInfoAlertLayer>(args.params);
  layer->build();
  return layer;
}

void DetailedInfoAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

void DetailedInfoAlertLayer::build() {
  // The atlases are added before the frame and panels are made, so their pictures can be found
  // during construction.
  for (const char* atlas : {PlistResConfig::SUBPAGE_PLIST, PlistResConfig::ALERT_PLIST, "texture/jiesuan_num_yellow.plist",
                            PlistResConfig::PROFILE_PLIST, PlistResConfig::BUTTON_PLIST, "res/texture/title_window.plist"}) {
    KitAtlas::addPlist(atlas);
  }
  addBlockLayer();
  pf::NodePtr root = addCentredRootNode(size_);
  // One object answers the frame and both panels, each through a different interface that this
  // class inherits.
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  frame_ = std::make_shared<SubAlertFrameNode>(pf::Table{
      {"size", {{"width", size_.width}, {"height", size_.height}}}, {"titleUrl", kTitleImage}, {"showFrameBg", false}});
  frame_->setTarget(self);
  root->addChild(frame_);
  head_ = DetailedInfoHeadNode::create();
  head_->setTarget(self);
  head_->setPosition(kHeadX, kBottom);
  root->addChild(head_, 2);
  info_ = DetailedInfoNode::create();
  info_->setTarget(self);
  info_->setPosition(kInfoX, kBottom);
  root->addChild(info_, 2);
}

// May be null when there is neither a screen target nor a running application, so callers check
// the result.
ScreenContextPtr DetailedInfoAlertLayer::controller() const {
  if (auto own = target_.as<ScreenContext>()) return own;
  AppContext* application = app();
  return application ? application->getScreen() : nullptr;
}

// Having no screen counts as not logged in.
bool DetailedInfoAlertLayer::loggedIn() const {
  auto screen = controller();
  return screen && screen->getIsLogin();
}

void DetailedInfoAlertLayer::toast(const std::string& text) const {
  if (auto screen = controller()) screen->addToast(text, ToastRootLayer::kDefaultDuration);
}

void DetailedInfoAlertLayer::reloadView() {
  info_->reloadData();
  head_->reloadData();
}

// Given changes win; without them the info panel is asked for its own. When neither has any, no
// request is sent. The result is handled in onSetUserInfo.
void DetailedInfoAlertLayer::setUserInfo(const std::optional<pf::Table>& changes) {
  const std::optional<pf::Table> fields = changes ? changes : info_->getChangedInfo();
  if (!fields) return;
  gMgr().getUserManager()->requestSetUserInfo(storedUid(), *fields);
}

void DetailedInfoAlertLayer::onDetailedInfoNodeSaveInfoClicked(VKButton&, const pf::Table& changes) {
  if (!loggedIn()) return toast("没有登录，不能保存信息");
  setUserInfo(changes);
}

// Hides at once when there is no login, no change or no alert root to ask on. Otherwise the dialog
// stays open behind the save prompt, with itself as the prompt's target, and alertDidClickedRight
// or alertDidClickedLeft continues from there.
void DetailedInfoAlertLayer::close(pf::Node*) {
  const auto keepAlive = shared_from_this();
  if (!loggedIn() || !info_->isChangedInfo()) return hide(true);
  auto screen = controller();
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  if (!alerts) return hide(true);
  if (auto prompt = SystemAlertOpeners(*alerts).showSaveInfo()) {
    prompt->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
}

// Saves and hides only the prompt. The profile dialog stays open, so the result can still be
// received and shown in the panels. The changes are read anew at the click.
void DetailedInfoAlertLayer::alertDidClickedRight(AlertLayerBase& prompt, VKButton&) {
  const auto keepAlive = shared_from_this();
  if (const auto changes = info_->getChangedInfo()) setUserInfo(changes);
  prompt.hide(true);
}

// Drops the changes: nothing is sent, and both the prompt and this dialog are hidden.
void DetailedInfoAlertLayer::alertDidClickedLeft(AlertLayerBase& prompt, VKButton&) {
  const auto keepAlive = shared_from_this();
  prompt.hide(false);
  hide(false);
}

void DetailedInfoAlertLayer::onDetailedInfoNodeChangePasswordClicked() {
  if (!loggedIn()) return toast("没有登录，不能设置密码");
  auto screen = controller();
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  // Only a stored boolean true leads to the change dialog. A missing key yields an empty table,
  // which does not equal true, and so leads to the original password dialog.
  if (VKData().value(kOriginalPwd, pf::Table()) == true) {
    AccountAlertOpeners(*alerts).showChangePassword();
  } else {
    AccountAlertOpeners(*alerts).showOriginalPassword();
  }
}

void DetailedInfoAlertLayer::onDetailedInfoNodeChangeAccountClicked() {
  if (gMgr().getAuthorizeManager()->showLogin()) {
    // The stored authorize type is erased before the scene changes, so the login scene does not
    // start with the old one. Unlike the other actions, switching accounts needs no login.
    VKData().erase(kAuthorizeType);
    if (AppContext* context = app()) context->enterScene("AuthorizeScene", AppContext::Args{pf::Table{{"mode", 0}}}, "", 0);
    return;
  }
  auto screen = controller();
  if (auto alerts = screen ? screen->getAlertRootLayer() : nullptr) AccountAlertOpeners(*alerts).showSwitchAccount();
}

void DetailedInfoAlertLayer::onDetailedInfoHeadNodeChangeHeadClicked() {
  if (!loggedIn()) return toast("没有登录，不能更改头像");
  auto screen = controller();
  if (auto alerts = screen ? screen->getAlertRootLayer() : nullptr) {
    // Passes itself as the target, so the choice comes back to cameraChoiceAlertLayerOnClicked.
    AccountAlertOpeners(*alerts).showCameraChoiceAlertLayer(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
}

void DetailedInfoAlertLayer::cameraChoiceAlertLayerOnClicked(VKButton& button) {
  // Checked again, because the login may have ended while the choice dialog was open.
  if (!loggedIn()) return toast("没有登录，不能更改头像");
  if (onPhone()) {
    // The tag set by the choice dialog goes through unchanged as the picker's image type.
    gAppMiddleMgr().device_camera(button.getTag());
    return;
  }
  // The desktop has no picker: the editor opens without a picture.
  auto screen = controller();
  if (auto alerts = screen ? screen->getAlertRootLayer() : nullptr) AccountAlertOpeners(*alerts).showUploadHead("", button.getTag());
}

void DetailedInfoAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  auto code = [](const BusPayload& msg) { return pf::TableReader::fieldOr(msg.data, "code", 0); };
  // The handlers capture a raw this, so they must be unregistered before the dialog is destroyed;
  // onExitTransitionStart does that. A message without a code reads as 0.
  regMsg(this, [this, code](const std::string&, const BusPayload& msg) { onSetUserInfo(code(msg)); }, "responseSetUserInfo");
  regMsg(this, [this, code](const std::string&, const BusPayload& msg) { onSetPassword(code(msg)); }, "responseSetPassword");
  regMsg(this, [this, code](const std::string&, const BusPayload& msg) {
    if (code(msg) == NetCode::OK) onLogin();
  }, "didResponseLogin");
}

void DetailedInfoAlertLayer::onExitTransitionStart() {
  unregAllMsg(this);
  AlertLayerBase::onExitTransitionStart();
}

void DetailedInfoAlertLayer::onExit() {
  // Reports the device time passed since stTime_, and skips the report when there is no statistics
  // manager.
  if (STManager* st = gVKSTMgr()) st->stAlertDuration(kStatName, VKTime::getDeviceTime() - stTime_);
  AlertLayerBase::onExit();
}

// A failure leaves the panels untouched, so the entered changes remain and can be sent again.
// Success refreshes both panels and then the profile on the screen behind them.
void DetailedInfoAlertLayer::onSetUserInfo(int code) {
  if (code != NetCode::OK) return toast("设置失败");
  toast("设置成功");
  reloadView();
  if (auto screen = controller()) screen->reloadProfile();
}

void DetailedInfoAlertLayer::onSetPassword(int code) {
  // Closing every alert also takes this dialog off the stack while its own handler is still
  // running, so a reference is held until the end.
  const auto keepAlive = shared_from_this();
  if (code == NetCode::OK) {
    toast("设置成功");
    auto screen = controller();
    if (auto alerts = screen ? screen->getAlertRootLayer() : nullptr) alerts->popAllAlertLayer(true);
  } else if (code == NetCode::USR::LOGIN_PASSWORD_ERROR) {
    toast("原密码错误");
  } else {
    toast("设置失败");
  }
}

// Any successful login reported while the dialog is open closes the whole alert stack, this dialog
// included.
void DetailedInfoAlertLayer::onLogin() {
  const auto keepAlive = shared_from_this();
  toast("登录成功");
  auto screen = controller();
  if (auto alerts = screen ? screen->getAlertRootLayer() : nullptr) alerts->popAllAlertLayer(true);
}

}  // namespace mj
