/*
 * Assembles the home screen from background, menu, profile bar, marquee and an optional privilege
 * button, and passes events between these, the dialogs and the controller. The constructor places
 * the parts; setHomeController then gives them the controller as their target. The pack board and
 * the sign dialogs have this layer as their target: board events go on to the controller, while
 * sign dialog events are dealt with here. The privilege button is hidden while its dialog is up.
 * It and its red point stay null when the feature is not open, so the methods that use them check
 * first.
 */
#include "ui/views/home/HomeRootLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/customized/CustomizedSignData.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/VKData.h"
#include "platform/base/TableReader.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/customized/CustomizedSignAlertLayer.h"
#include "ui/views/customized/CustomizedSignHelpLayer.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/configs/AlertIdConfig.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/MarqueeBox.h"
#include "ui/views/home/HomeBackgroundLayer.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"
#include "ui/views/package/PackageAlertOpeners.h"

namespace mj {
namespace {

// The button's point the dialog grows out of.
const pf::Vec2 kPrivilegeGrowPoint(50, 50);

// A missing, zero or negative id gives no value, so the sign requests are sent without an id and
// not with 0.
std::optional<int> ownUid() {
  const auto uid = pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0});
  return uid > 0 ? std::optional<int>(static_cast<int>(uid)) : std::nullopt;
}

// Missing sign data counts as not open.
bool awardOpen(const CustomizedSignDataPtr& sign) { return sign && sign->getEnableAward() == true; }

}  // namespace

HomeRootLayer::HomeRootLayer(const pf::Table& params) : SceneRootLayer(params) {
  // Loaded ahead of the children, so that pictures named by atlas frame can be found while the
  // children build their sprites.
  for (const char* atlas : {"texture/home.plist", "res/anims/home_jjms.plist", "res/anims/home_wfxz.plist",
                            "res/anims/home_activity.plist", "res/texture/button.plist"}) {
    KitAtlas::addPlist(atlas);
  }
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto background = std::make_shared<HomeBackgroundLayer>();
  addChild(background, kBackgroundZ);
  setBackgroundLayer(background);
  auto menu = std::make_shared<HomeMenuNode>();
  addChild(menu, kMenuZ);
  setMenuNode(menu);
  // Comes after setMenuNode, because it fetches the menu through getHomeMenu and does nothing
  // without one.
  updateRankmatchButton();
  auto bar = ProfileNode::create(ProfileNode::Options{visible.width, false, false});
  bar->setPosition(kProfileLeft, visible.height - bar->getContentSize().height);
  addChild(bar, kProfileZ);
  setProfileNode(bar);
  // Halfway between the menu's competition area and the bar's lower edge.
  const float barBottom = visible.height - bar->getBottomY();
  // With the bar's edge at 600 and the menu's area ending at 500, halfGap is 50 and the marquee
  // goes to 550. A gap under kMarqueeGap moves it down by kMarqueeDrop, and the menu is given the
  // final height.
  const float halfGap = (barBottom - menu->getCompetitionBtnTopY()) / 2;
  float marqueeY = menu->getCompetitionBtnTopY() + halfGap;
  if (halfGap < kMarqueeGap) marqueeY -= kMarqueeDrop;
  addMarqueeBox(0, marqueeY, kMarqueeZ);
  menu->keepRankmatchBelow(marqueeY);
  if (gMgr().getCustomizedManager()->isTeQuanOpen()) addPrivilegeButton();
}

void HomeRootLayer::setHomeController(const ViewTargetPtr& controller) {
  setController(controller);
  getHomeMenu()->setTarget(controller);
  // The pack button reports the end of its countdown to its own target, so it needs the controller
  // as well as the menu does.
  getHomeMenu()->getPackageButton()->setTarget(controller);
  getProfileBar()->setTarget(controller);
}

// At the right edge; beside the single-play side button the two stand 20 points above and below
// the screen's middle.
void HomeRootLayer::addPrivilegeButton() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto face = pf::Sprite::create("res/image/customized/customized_btn_new.png");
  const pf::Size size = face->getContentSize();
  privilegeButton_ = ButtonHelper::createScaleButton(face, HomeMenuNode::kPressScale, size);
  privilegeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Starts unseen; onEnterTransitionFinish fades it in.
  privilegeButton_->setOpacity(0);
  float y = visible.height / 2;
  if (const auto& single = getHomeMenu()->getSingleGameBtn()) {
    single->setPositionY(visible.height / 2 + kSideGap + single->getContentSize().height / 2);
    // On a screen 640 high, a button 80 high is centred at 320 - 20 - 40 = 260, which puts its top
    // edge at 300, 20 below the middle.
    y = visible.height / 2 - kSideGap - size.height / 2;
  }
  privilegeButton_->setPosition(visible.width - size.width / 2, y);
  privilegeButton_->setClickedListener([this](VKButton&, bool) {
    auto customized = gMgr().getCustomizedManager();
    showCustomizedSignAwardAlert(false);
    // Reported: no update due, and today's award already taken (false without sign-in data).
    const auto& sign = customized->getCustomizedSignData();
    const bool taken = sign && !awardOpen(sign);
    customized->stClickedCustomizedButton(!customized->checkUpdate(), taken);
  });
  addChild(privilegeButton_, kPrivilegeZ);
  privilegePoint_ = std::make_shared<RedPointNode>();
  privilegePoint_->setPosition(14, size.height - 14);
  privilegeButton_->addChild(privilegePoint_, 10);
  // Every part, the red point's pictures included, is drawn at the button's opacity, so the whole
  // button fades in as one; a fade on the parts themselves would be cut short when the point is
  // refreshed, which stops its picture's actions.
  NodeHelpers::setCascadeOpacityDeep(*privilegeButton_);
  reloadPrivilegeRedPoint();
}

void HomeRootLayer::reloadPrivilegeRedPoint() {
  if (!privilegePoint_) return;
  auto customized = gMgr().getCustomizedManager();
  // After a launch from the center the point stays hidden even with an award open, because
  // showCustomizedSignAwardAlert then asks for the award by itself.
  if (awardOpen(customized->getCustomizedSignData()) && !customized->getIsLaunchFromCenter()) {
    privilegePoint_->show();
  } else {
    privilegePoint_->hide();
  }
}

// Returns the dialog, or null when one of the checks stops it: network, sign data, pending update,
// then the button and the alert root. The button and the auto-show flag are touched only after the
// last check, so a refused call leaves them as they were. A controller that is not a ScreenContext
// skips the network check.
AlertLayerBasePtr HomeRootLayer::showCustomizedSignAwardAlert(bool automatic) {
  reloadPrivilegeRedPoint();
  if (auto screen = std::dynamic_pointer_cast<ScreenContext>(getController()); screen && !screen->checkNetword()) {
    return nullptr;
  }
  auto customized = gMgr().getCustomizedManager();
  const CustomizedSignDataPtr sign = customized->getCustomizedSignData();
  if (!sign) {
    toast(kFetchingSignToast);
    // Only asks for the data; nothing here opens the dialog when the answer comes, so that takes
    // another call.
    const SendResult sent = customized->requestCustomizedSignInfo(ownUid());
    if (!sent.ok) print_manager("HomeRootLayer: sign info not asked: %s", sent.message.c_str());
    return nullptr;
  }
  if (customized->checkUpdate()) {
    // The text is optional in the config; without it the call ends with no message.
    const auto updating = pf::TableReader::fieldAs<std::string>(CustomizedManager::getConfig(), "toast2");
    if (updating) toast(*updating);
    return nullptr;
  }
  auto alerts = getAlertRootLayer();
  if (!privilegeButton_ || !alerts) return nullptr;
  // Hidden until closeCustomizedSignAlert or a successful goto shows it again, so a new way of
  // closing the dialog must do the same.
  privilegeButton_->setVisible(false);
  customized->setNeedAutoShow(false);
  auto dialog = CustomizedSignAlertLayer::create(automatic);
  alerts->pushAlertLayer(dialog);
  // Turns a point in the button's own space into a screen point: with the button's lower-left
  // corner at (900, 220) the dialog grows out of (950, 270). It is set before show, which starts
  // the dialog.
  dialog->setStartShowPos(privilegeButton_->convertToWorldSpace(kPrivilegeGrowPoint));
  dialog->show();
  dialog->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // The dialog already reads as taken; the answer only marks the sign state.
  if (awardOpen(sign) && customized->getIsLaunchFromCenter()) customized->requestCustomizedSignAward(ownUid());
  return dialog;
}

void HomeRootLayer::closeCustomizedSignAlert(CustomizedSignAlertLayer& alert) {
  reloadPrivilegeRedPoint();
  if (privilegeButton_) {
    // The lambda holds its own shared_ptr, so the button outlives the delay whatever happens to
    // the member.
    NodeHelpers::performWithDelay(*this, [button = privilegeButton_] { button->setVisible(true); }, kPrivilegeReshowDelay);
  }
  alert.hide(true);
}

void HomeRootLayer::customizedSignAlertDidClickedConfirm(CustomizedSignAlertLayer& alert) { closeCustomizedSignAlert(alert); }

void HomeRootLayer::customizedSignAlertDidClickedClose(CustomizedSignAlertLayer& alert) { closeCustomizedSignAlert(alert); }

void HomeRootLayer::customizedSignAlertDidClickedGoto(CustomizedSignAlertLayer& alert) {
  // The dialog goes away only if the game center opened, at once and without animation, so the
  // button returns without the usual delay. Otherwise the dialog stays up and the config's text,
  // if there is one, is shown as a toast.
  if (gMgr().getAuthorizeManager()->openGameCenter()) {
    if (privilegeButton_) privilegeButton_->setVisible(true);
    alert.hide(false);
    return;
  }
  const auto missing = pf::TableReader::fieldAs<std::string>(CustomizedManager::getConfig(), "toast3");
  if (missing) toast(*missing);
}

// The help layer is pushed while the sign dialog stays open, so the privilege button remains
// hidden.
void HomeRootLayer::customizedSignAlertDidClickedRule(CustomizedSignAlertLayer&) {
  auto alerts = getAlertRootLayer();
  if (!alerts) return;
  auto help = CustomizedSignHelpLayer::create();
  alerts->pushAlertLayer(help);
  help->show();
  help->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
}

void HomeRootLayer::toast(const std::string& text) {
  if (auto toasts = getToastRootLayer()) toasts->addToast(text);
}

// Looked up by tag on each call and not kept in a member, so a board that has removed itself
// simply reads as null.
HomePackageBoardLayerPtr HomeRootLayer::getPackageBoard() const {
  return std::dynamic_pointer_cast<HomePackageBoardLayer>(getChildByTag(kPackageBoardTag));
}

void HomeRootLayer::reloadPackageBtn(const pf::Table& data) {
  getHomeMenu()->reloadPackageBtn(data);
  // Data that is not an object, or has no info, becomes a null table, which reloadView treats like
  // a list of fewer than two packs: an open board is closed.
  if (auto board = getPackageBoard()) board->reloadView(data.is_object() ? data.value("info", pf::Table()) : pf::Table());
}

// Absent fields fall back to empty tables or 0, so a call without pos puts the board at (0, 0).
HomePackageBoardLayerPtr HomeRootLayer::showPackageBoardLayer(const pf::Table& params) {
  HomePackageBoardLayer::Params board;
  const pf::Table pos = params.value("pos", pf::Table::object());
  board.pos = pf::Vec2(pos.value("x", 0.0f), pos.value("y", 0.0f));
  board.storageList = params.value("storageList", pf::Table::array());
  board.deltaTime = params.value("deltaTime", 0.0f);
  board.redPointData = params.value("redPointData", pf::Table::object());
  board.target = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  auto layer = HomePackageBoardLayer::create(board);
  // The target is needed twice: through Params the board node gets it for icon taps, and here the
  // layer gets it for taps outside the board.
  layer->setTarget(board.target);
  addChild(layer, kPackageBoardZ, kPackageBoardTag);
  return layer;
}

void HomeRootLayer::showPackageUI(bool normal, const pf::Table& data) {
  if (const auto& button = getHomeMenu()->getPackageButton()) button->showUI(normal, data);
}

void HomeRootLayer::homePackageBoardLayerDidClosed(HomePackageBoardLayer& board) {
  // The cast gives null for a missing controller and for one that does not implement the
  // interface; the event then ends here.
  if (auto* target = dynamic_cast<HomePackageBoardLayerTarget*>(getController().get())) target->homePackageBoardLayerDidClosed(board);
}

void HomeRootLayer::homePackageBoardOnClickd(HomePackageBoardNode& board, HomePackageIconNode& icon) {
  // The pack's dialog is opened before the controller hears of the tap, and the board is left open
  // by this layer.
  if (auto alerts = getAlertRootLayer()) PackageAlertOpeners(*alerts).showPackageAlertById(icon.getData(), false);
  if (auto* target = dynamic_cast<HomePackageBoardTarget*>(getController().get())) target->homePackageBoardOnClickd(board, icon);
}

// Can only add the button: when none is needed it returns without hiding one shown earlier.
void HomeRootLayer::updateRankmatchButton() {
  auto menu = getHomeMenu();
  if (!menu || !gMgr().getRankManager()->isNeedShowHomeRankmatchButton()) return;
  menu->showRankmatchButton(gMgr().getRankmatchManager()->getHomeButtonUrl());
}

// Returns true if the press went to the board. A board that is already closing still counts until
// it is removed, though close does nothing then. While this layer is fully transparent the press
// is left to the caller.
bool HomeRootLayer::backOnClicked() {
  auto board = getPackageBoard();
  if (!board || getOpacity() == 0) return false;
  board->close();
  return true;
}

void HomeRootLayer::onEnterTransitionFinish() {
  SceneRootLayer::onEnterTransitionFinish();
  if (privilegeButton_) {
    // Set to 0 again because on a later entry the button would still have the opacity left by the
    // earlier fade.
    privilegeButton_->setOpacity(0);
    privilegeButton_->runAction(pf::FadeIn::create(0.5f));
  }
}

void HomeRootLayer::onExitTransitionStart() {
  stopAllActions();
  SceneRootLayer::onExitTransitionStart();
}

void HomeRootLayer::showFriendLayer() {
  auto alerts = getAlertRootLayer();
  // The lookup by id keeps a second call from stacking another friend layer on one that is already
  // open.
  if (!alerts || alerts->getAlertLayerWithId(AlertId::kFriendLayer)) return;
  alerts->openView("FriendLayer", {AlertId::kFriendLayer, pf::Table::object(), nullptr}, true);
}

}  // namespace mj
