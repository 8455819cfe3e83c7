/*
 * Runs the friends window: initLayout builds the panel and its tabs, opens the friend list and
 * starts the slide-in. Tab handlers first call beginTab, which clears away what the other tabs
 * show, and then bring up their own view, built on the first visit and reused after that. One
 * player card and one chat panel can stand beside the panel, and each is dropped together with the
 * record or uid it belongs to. Once on screen the window listens and asks the friend manager for
 * fresh lists; closing goes through closeOnClicked, which slides the panel out before the base
 * class hides the layer.
 */
#include "ui/views/friend/FriendLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/hall/HallManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/friend/FriendAtlas.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "ui/views/private/PrivateRoomAlertOpeners.h"

namespace mj {

namespace {

constexpr float kTabTop = 20;
// Distance between the tops of two neighbouring tabs. On a 720 high panel places 1 to 4 start at
// 700, 568, 436 and 304.
constexpr float kTabStep = 132;
constexpr float kStripHeight = 26;
// The selected tab is drawn above the other tabs; both orders lie above the content (1), the strip
// (2), the separator (3) and the tab views (4).
constexpr int kSelectedTabOrder = 10;
constexpr int kTabOrder = 5;

bool shareSwitch(const char* key) {
  // Without a parameter manager the switch counts as off.
  auto params = gMgr().getOnlineParamManager();
  return params && params->getBoolValueWithVersionCode(key);
}

}  // namespace

std::shared_ptr<FriendLayer> FriendLayer::create() {
  auto layer = LayerBase::create<FriendLayer>();
  // Runs after construction because opening the first tab calls shared_from_this, which needs a
  // shared_ptr that already owns the layer.
  layer->initLayout();
  return layer;
}

FriendLayer::FriendLayer() {
  // The atlases are added ahead of initLayout, which looks up its sprites by "#" frame names.
  KitAtlas::addPlist(kFriendAtlas);
  KitAtlas::addPlist(kFriendButtonAtlas);
  setId(AlertId::kFriendLayer);
  setEnableBackKeyToClose(true);
  setEnableOutside(false);
}

void FriendLayer::registerView() {
  AlertViewRegistry::registerView("FriendLayer", [](const AlertViewArgs&) -> AlertLayerBasePtr { return create(); });
}

void FriendLayer::initLayout() {
  addBlockLayer();
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  panel_ = pf::Node::create();
  panel_->setContentSize(pf::Size(kPanelWidth, screen.height));
  addChild(panel_, 1);
  panel_->addChild(CompatDisplay::newScale9Sprite("res/image/alert/alert_friend_bg.png", pf::Vec2(kPanelWidth / 2, screen.height / 2),
                                                  pf::Size(kPanelWidth, screen.height), pf::Rect(20, 20, 58, 104)));
  auto content = CompatDisplay::newColorLayer(pf::Color4B(20, 12, 8, 190));
  content->setContentSize(pf::Size(kContentWidth, screen.height));
  content->setPosition(kColumnWidth, 0);
  panel_->addChild(content, 1);
  auto strip = CompatDisplay::newColorLayer(pf::Color4B(255, 236, 190, 70));
  strip->setContentSize(pf::Size(kContentWidth, kStripHeight));
  strip->setPosition(kColumnWidth, screen.height - kStripHeight);
  panel_->addChild(strip, 2);
  auto separator = CompatDisplay::newSprite("#btn_tab_line.png", pf::Vec2(kColumnWidth, screen.height / 2));
  // Stretches the line to the full screen height: an image 36 high on a 720 high screen is scaled
  // by 20.
  separator->setScaleY(screen.height / separator->getContentSize().height);
  panel_->addChild(separator, 3);

  // The place moves on only for tabs that are really added. Without the invite tab, add friend
  // takes place 2 and requests place 3, so no gap is left, and friendInvieTab_ stays null.
  int place = 1;
  friendListTab_ = addTab("好\n友\n列\n表", kFriendListTab, place++, &FriendLayer::friendListTabOnClicked);
  if (shareSwitch(kConfigShareOpenWX) || shareSwitch(kConfigShareOpenQQ)) {
    friendInvieTab_ = addTab("邀\n请\n好\n友", kFriendInvieTab, place++, &FriendLayer::friendInvieTabOnClicked);
  }
  friendAddTab_ = addTab("添\n加\n好\n友", kFriendAddTab, place++, &FriendLayer::friendAddTabOnClicked);
  applyListTab_ = addTab("申\n请\n列\n表", kApplyListTab, place, &FriendLayer::applyListTabOnClicked);

  closeButton_ = ButtonHelper::createScaleButton(CompatDisplay::newSprite("#btn_close.png"), 1.06f);
  closeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // On the panel's edge: clear of the rows' red points on its left and of the chat window on its right.
  closeButton_->setPosition(kPanelWidth + 7, screen.height - 40);
  closeButton_->setClickedListener([this](VKButton&, bool) { closeOnClicked(); });
  panel_->addChild(closeButton_, 20);

  // The tabs must exist by now: this call selects one of them, and reloadFriendUnread writes to
  // two of them without a null check.
  friendListTabOnClicked();
  reloadFriendUnread();
  playShowAction();
}

FriendTabCellPtr FriendLayer::addTab(const char* label, const char* name, int place, void (FriendLayer::*onClick)()) {
  auto tab = FriendTabCell::create(pf::Table{{"name", label}});
  tab->setName(name);
  tab->setAnchorPoint(pf::Vec2(0.5f, 1));
  const float top = panel_->getContentSize().height - kTabTop - static_cast<float>(place - 1) * kTabStep;
  tab->setPosition(kColumnWidth / 2 + 4, top);
  tab->setClickedListener([this, onClick](VKButton&, bool) { (this->*onClick)(); });
  panel_->addChild(tab, kTabOrder);
  return tab;
}

void FriendLayer::playShowAction() {
  const float width = panel_->getContentSize().width;
  // Starts one and a half panel widths to the left, at -735, so the close button that juts out
  // past the panel's right edge is off the screen too.
  panel_->setPosition(-1.5f * width, 0);
  panel_->runAction(pf::MoveTo::create(kSlideTime, pf::Vec2(0, 0)));
}

void FriendLayer::selectCell(const FriendTabCellPtr& tab) {
  // Selecting the tab that is already selected must not enable it again, so the old tab is
  // released only when it differs from the new one.
  if (selectedTab_ && selectedTab_ != tab) {
    selectedTab_->setTabEnabled(true);
    selectedTab_->setLocalZOrder(kTabOrder);
  }
  selectedTab_ = tab;
  tab->setTabEnabled(false);
  tab->setLocalZOrder(kSelectedTabOrder);
}

void FriendLayer::beginTab(const FriendTabCellPtr& tab) {
  selectCell(tab);
  friendSharePanelVisible(false);
  removePlayerInfoAlertLayer();
  // Entries are null until their tab is first opened, hence the check in the loop. The friend list
  // is not among them: it is hidden below, and only when another tab is chosen.
  for (const pf::NodePtr& node : {pf::NodePtr(friendInviePanel_), pf::NodePtr(addFriendPanel_), addFriendTipPanel_,
                                  pf::NodePtr(applyTableView_), applyFriendTipPanel_}) {
    if (node) node->setVisible(false);
  }
  // The search box is switched separately from its panel; friendAddTabOnClicked turns both on
  // again.
  if (addFriendPanel_) addFriendPanel_->getSearchEditBox()->setVisible(false);
  // Choosing the friend list again leaves its list and an open chat in place, while moving to
  // another tab closes the chat.
  if (friendTableView_ && tab != friendListTab_) {
    friendTableView_->hideView();
    removeChatPanel();
  }
  if (applyTableView_ && tab != applyListTab_) applyTableView_->hideView();
}

// Centres a list of FriendListViewBase::kWidth in the content area that begins right of the tab
// column.
pf::Vec2 FriendLayer::contentOrigin() const { return pf::Vec2(kColumnWidth + (kContentWidth - FriendListViewBase::kWidth) / 2, 0); }

pf::Vec2 FriendLayer::besidePanelCentre() const {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  // Middle of the space right of the panel: on a 1280 wide screen 490 + (1280 - 490) / 2 = 885.
  return pf::Vec2(kPanelWidth + (screen.width - kPanelWidth) / 2, screen.height / 2);
}

pf::NodePtr FriendLayer::makeTip(const char* text, bool withPlayButton) {
  const float height = panel_->getContentSize().height;
  auto tip = pf::Node::create();
  tip->setPosition(kColumnWidth + kContentWidth / 2, height / 2);
  auto label = pf::Label::createWithSystemFont(text, "", 24);
  label->setTextColor(pf::Color4B(255, 236, 190, 255));
  label->setPosition(0, 40);
  tip->addChild(label);
  if (withPlayButton) {
    auto play = ButtonHelper::createButtonWithType(kNewGreenButton, kGoPlay);
    if (play) {
      play->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      play->setPosition(0, -40);
      play->setName(kGoPlay);
      play->setClickedListener([](VKButton&, bool) {
        if (AppContext* application = app()) application->enterScene("ChooseMjModeScene", std::nullopt);
      });
      tip->addChild(play);
    }
  }
  // Starts hidden; makeTip only builds the tip, and its caller keeps it in a member for later use.
  tip->setVisible(false);
  panel_->addChild(tip, 4);
  return tip;
}

void FriendLayer::friendListTabOnClicked() {
  beginTab(friendListTab_);
  if (!friendTableView_) {
    friendTableView_ = std::make_shared<FriendListView>();
    friendTableView_->setTarget(std::static_pointer_cast<FriendLayer>(shared_from_this()));
    friendTableView_->setPosition(contentOrigin());
    panel_->addChild(friendTableView_, 4);
  }
  // The play button needs more than 4 entries in the online hall data: 4 give a plain tip, 5 give
  // the button. The tip is built once, so the count at the first opening decides for the life of
  // the window.
  if (!addFriendTipPanel_) addFriendTipPanel_ = makeTip(kEmptyFriendTip, gMgr().getHallManager()->getShowOnlineHallData().size() > 4);
  updateFriendList();
}

void FriendLayer::friendAddTabOnClicked() {
  beginTab(friendAddTab_);
  if (!addFriendPanel_) {
    addFriendPanel_ = std::make_shared<FriendAddPanel>(panel_->getContentSize().height);
    addFriendPanel_->setTarget(std::static_pointer_cast<FriendLayer>(shared_from_this()));
    addFriendPanel_->setPosition(kColumnWidth, 0);
    panel_->addChild(addFriendPanel_, 4);
  }
  addFriendPanel_->setVisible(true);
  addFriendPanel_->getSearchEditBox()->setVisible(true);
}

void FriendLayer::applyListTabOnClicked() {
  beginTab(applyListTab_);
  if (!applyTableView_) {
    applyTableView_ = std::make_shared<FriendApplyListView>();
    applyTableView_->setTarget(std::static_pointer_cast<FriendLayer>(shared_from_this()));
    applyTableView_->setPosition(contentOrigin());
    panel_->addChild(applyTableView_, 4);
  }
  if (!applyFriendTipPanel_) applyFriendTipPanel_ = makeTip(kEmptyApplyTip, false);
  updateApplyFriendList();
}

void FriendLayer::reloadFriendUnread() {
  auto friends = gMgr().getFriendManager();
  // The friend list tab counts unread messages over all friends, the request tab unread requests.
  friendListTab_->setRedPointContent(friends->getUnreadFriendMessageTotalNum());
  applyListTab_->setRedPointContent(friends->getUnreadFriendApplyNum());
}

void FriendLayer::closeOnClicked() {
  // A second tap during the slide-out would otherwise tell the listener again and restart the
  // animation.
  if (closing_) return;
  closing_ = true;
  // Makes backKeyOnClicked return false from now on, before the listener below is called.
  setHiding(true);
  friendSharePanelVisible(false);
  removeChatPanel();
  removePlayerInfoAlertLayer();
  // The listener may let go of the window; this reference keeps it alive for playHideAnim.
  auto keep = shared_from_this();
  // Telling the opener is optional: a target that does not implement FriendLayerCloseTarget is
  // passed over.
  if (auto target = getTarget(); auto* listener = dynamic_cast<FriendLayerCloseTarget*>(target.get())) {
    listener->firendLayerDidClickedClose(*this);
  }
  playHideAnim();
}

void FriendLayer::playHideAnim() {
  const float width = panel_->getContentSize().width;
  if (const BlockLayerPtr& block = getBlockLayer()) block->hide(kSlideTime);
  // The action holds only a weak reference, so a pending slide does not keep the window alive, and
  // the final step does nothing if the window has gone by then.
  std::weak_ptr<FriendLayer> weak = std::static_pointer_cast<FriendLayer>(shared_from_this());
  // Stops a slide-in that is still running, which would pull the panel back towards 0. The
  // slide-out then starts from wherever the panel is.
  panel_->stopAllActions();
  panel_->runAction(pf::Sequence::create({pf::MoveTo::create(kSlideTime, pf::Vec2(-1.5f * width, 0)), pf::CallFunc::create([weak] {
                                            if (auto layer = weak.lock()) layer->AlertLayerBase::hide(false);
                                          })}));
}

void FriendLayer::show(bool, float delay) { AlertLayerBase::show(false, delay); }

bool FriendLayer::backKeyOnClicked() {
  if (getShowing() || getHiding() || !getEnableBackKeyToClose()) return false;
  closeOnClicked();
  return true;
}

void FriendLayer::toast(const std::string& text) const {
  if (auto screen = app() ? app()->getScreen() : nullptr) screen->addToast(text, 2);
}

void FriendLayer::showPlayerInfoAlertLayer(const FriendDataPtr& record, const pf::Table& options) {
  if (!record) return;
  if (playerInfoAlertLayer_) {
    // The same friend's card stays as it is, and the new options are not applied to it. Another
    // friend's card is replaced.
    if (cardRecord_ && cardRecord_->getUid() == record->getUid()) return;
    removePlayerInfoAlertLayer();
  }
  pf::Table params{{"isNeedCloseBtn", false}, {"isOutsideBack", true}, {"isSingle", false}, {"playerData", record->toCardTable()}};
  // Only these flags are taken over from the options, so a caller cannot replace the fixed
  // parameters above, such as playerData.
  for (const char* flag : {"isNeedAddFriendBtn", "isNeedDelFriendBtn", "isNeedOnSeatBtn", "isNeedUnderSeatBtn",
                           "isNeedAddCardFriendBtn", "isNeedDelCardFriendBtn", "isNeedDisableChatBtn", "isNeedDisableChatingBtn"}) {
    if (options.is_object() && options.contains(flag)) params[flag] = options[flag];
  }
  // The card is a child of this window, not on the dialog stack, so the back key still reaches the window.
  playerInfoAlertLayer_ = AlertViewRegistry::createView("PlayerInfoAlertLayer", {AlertId::kPlayerInfoAlertLayer, params, nullptr});
  cardRecord_ = record;
  if (!playerInfoAlertLayer_) return;
  playerInfoAlertLayer_->setTarget(std::static_pointer_cast<FriendLayer>(shared_from_this()));
  if (const pf::NodePtr& body = playerInfoAlertLayer_->getRootNode()) {
    const pf::Vec2 centre = besidePanelCentre();
    const pf::Size screen = pf::Director::getInstance().getVisibleSize();
    // Shifts the card from the middle of the screen to the middle of the free space. The shift is
    // half the panel width whatever the screen: at 1280 it is 885 - 640 = 245.
    body->setPosition(body->getPosition() + pf::Vec2(centre.x - screen.width / 2, 0));
  }
  addChild(playerInfoAlertLayer_, 50);
}

void FriendLayer::removePlayerInfoAlertLayer() {
  if (playerInfoAlertLayer_) playerInfoAlertLayer_->removeFromParent();
  // Card and record are cleared together, as the card's button handlers take the friend from
  // cardRecord_. Calling this with no card open is harmless.
  playerInfoAlertLayer_.reset();
  cardRecord_.reset();
}

void FriendLayer::removeChatPanel() {
  if (chatPanel_) chatPanel_->removeFromParent();
  chatPanel_.reset();
  chatUid_.reset();
}

void FriendLayer::playerInfoAlertClickedClose(PlayerInfoAlertLayer&) { removePlayerInfoAlertLayer(); }

void FriendLayer::playerInfoAlertClickedAddFriend(PlayerInfoAlertLayer&) {
  // The request has to go out before the card is removed, because removal clears cardRecord_.
  if (cardRecord_) gMgr().getFriendManager()->requestFriendApplyAdd(cardRecord_->getUid(), cardRecord_->getNickname(), false);
  removePlayerInfoAlertLayer();
}

void FriendLayer::playerInfoAlertClickedDelFriend(PlayerInfoAlertLayer&) {
  if (cardRecord_) {
    // Nothing is deleted here: the confirm dialog is opened with the friend's uid. If the parent
    // is not an AlertRootLayer, the card just closes.
    if (auto* alerts = dynamic_cast<AlertRootLayer*>(getParent())) {
      PrivateRoomAlertOpeners(*alerts).showConfirmDeleteFriendAlert(pf::Table{{"nickname", cardRecord_->getNickname()}},
                                                                    cardRecord_->getUid());
    }
  }
  removePlayerInfoAlertLayer();
}

void FriendLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Listening starts before the two requests so that their answers find a listener.
  listen();
  auto friends = gMgr().getFriendManager();
  friends->requestFriendList();
  friends->requestFriendApplyList();
}

void FriendLayer::onExitTransitionStart() {
  // Pairs with listen in onEnterTransitionFinish: a window that has left the screen no longer
  // reacts to messages.
  unregAllMsg(this);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
