/*
 * Builds the table's overlay, keeps it in step with the round and turns button taps into requests.
 * Its pictures lie on three layers of the root layer, while redraws read the mode manager afresh
 * and pass the data to the player layer and the menus. Start and change table share one path:
 * check the network and the room, compare the stake with the room's bounds, then ask the mode
 * manager. The flag startMenuBusy_ ties the two halves together, as it keeps redraws from bringing
 * the start menu back while a request is under way.
 */
#include "ui/views/game/table/GameUiLayerBase.h"

#include "services/configs/DisplayConfig.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/utils/NodeHelpers.h"
#include "table/games/GameManagerBase.h"
#include "services/models/gameRules/RuleManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/room/RoomData.h"
#include "services/models/room/RoomManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "services/utils/GameSpeaker.h"
#include "services/utils/LocalDataKeys.h"
#include "ui/uikit/ButtonHelper.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/table/GameTableZorder.h"
#include "ui/views/game/SeatVariantViewRegistry.h"
#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
GameUiLayerBase::GameUiLayerBase(SceneRootLayer& rootLayer, std::shared_ptr<GameManagerBase> gameManager)
    : rootLayer_(rootLayer), gameManager_(std::move(gameManager)) {}

GameUiLayerBase::~GameUiLayerBase() = default;

// Runs after construction, because shared_from_this needs an owning shared pointer and the virtual
// factories must reach a variant's overrides. The three layers come first, since everything below
// is hung on them.
void GameUiLayerBase::initLayout() {
  const int zorders[] = {kGameUiZorderBottom, kGameUiZorderMiddle, kGameUiZorderTop};
  pf::NodePtr* layers[] = {&bottomLayer_, &middleLayer_, &topLayer_};
  for (int i = 0; i < 3; ++i) {
    *layers[i] = pf::Node::create();
    // The layers are children of the root layer and not of this one, so removing this layer does
    // not take them along; clearLayer does that.
    rootLayer_.addChild(*layers[i], zorders[i]);
  }
  addChild(delayedReload_.getTimer());

  startMenu_ = newStartMenuNode();
  // A variant may supply no start menu, so later uses of it check for null as well.
  if (startMenu_) {
    startMenu_->setPosition(static_cast<float>(displayTable.cx),
                            static_cast<float>(displayTable.bottom) + kStartMenuAboveBottom);
    startMenu_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    middleLayer_->addChild(startMenu_, kStartMenuZ);
  }

  GameManagerPlayerLayer::Params params;
  // Without a mode manager the table is laid out for four players, not as single play, and with
  // the VIP marks on the heads.
  params.playerCount = gameManager_ ? gameManager_->getPlayerCount().value_or(4) : 4;
  params.isSingle = gameManager_ && gameManager_->getIsSingle();
  params.isShowHeadVip = !gameManager_ || gameManager_->getIsShowHeadVip();
  params.bottomLayer = bottomLayer_;
  params.middleLayer = middleLayer_;
  params.topLayer = topLayer_;
  // The player layer must exist: it is used without a null check from here on, redraws included.
  playerLayer_ = newManagerPlayerLayer(params);
  playerLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  bottomLayer_->addChild(playerLayer_, kPlayerLayerZ);
  addTableChrome();
  addTableButtons();
}

void GameUiLayerBase::addTableChrome() {
  moreMenu_ = newMoreMenu();
  if (moreMenu_) {
    moreMenu_->setPosition(static_cast<float>(displayTable.right) - kMoreMenuFromRight,
                           static_cast<float>(displayTable.top) - kMoreMenuBelowTop);
    moreMenu_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    topLayer_->addChild(moreMenu_, 1);
  }
  timeNode_ = newTimeNode();
  if (timeNode_) {
    // Anchored at its own top right corner, so the node sits flush in the corner of the table
    // whatever its size.
    timeNode_->setAnchorPoint(pf::Vec2(1, 1));
    timeNode_->setPosition(static_cast<float>(displayTable.right), static_cast<float>(displayTable.top));
    topLayer_->addChild(timeNode_, 1);
  }
}

void GameUiLayerBase::addTableButtons() {
  const auto right = static_cast<float>(displayTable.right);
  const auto top = static_cast<float>(displayTable.top);
  biaoqiBtn_ = ButtonHelper::createButtonWithType(kBiaoQianBtn, "");
  if (biaoqiBtn_) {
    biaoqiBtn_->setAnchorPoint(pf::Vec2(1, 0.5f));
    biaoqiBtn_->setPosition(right, top - kChatBelowTop);
    biaoqiBtn_->setClickedListener([this](VKButton& button, bool) {
      // The target is looked up at each tap, so it may be set or changed after the layout is
      // built.
      if (auto root = target()) root->biaoqingOnClicked(button);
    });
    topLayer_->addChild(biaoqiBtn_, 1);
  }
  questionButton_ = newQuestionMark();
  if (questionButton_) {
    questionButton_->setAnchorPoint(pf::Vec2(0, 1));
    questionButton_->setPosition(static_cast<float>(displayTable.left) + kQuestionFromLeft, top);
    questionButton_->setClickedListener([this](VKButton&, bool) {
      if (auto root = target()) root->questionOnClicked();
    });
    // Hidden by default; a variant that offers table help shows it after this layout has run.
    questionButton_->setVisible(false);
    topLayer_->addChild(questionButton_, 1);
  }
  const RoomData* room = gameManager_ ? gameManager_->getRoomData() : nullptr;
  const SeatVariantView* variant = room ? SeatVariantViewRegistry::find(room->getGameType()) : nullptr;
  // This button depends on the game type and the function returns early without it, so a button
  // meant for every table has to be added above this point.
  if (!variant || !variant->hasRealTimeSettleButton) return;
  jiesuanButton_ = ButtonHelper::createButtonWithType(kJieShuanBtn, "");
  if (!jiesuanButton_) return;
  jiesuanButton_->setAnchorPoint(pf::Vec2(0, 0.5f));
  jiesuanButton_->setPosition(static_cast<float>(displayTable.left), top - kJiesuanBelowTop);
  jiesuanButton_->setClickedListener([this](VKButton&, bool) {
    if (auto root = target()) root->jiesuanOnClicked();
  });
  topLayer_->addChild(jiesuanButton_, 1);
}

VKButtonPtr GameUiLayerBase::newQuestionMark() {
  return ButtonHelper::createScaleButton(pf::Sprite::create("#home_btn_wh2.png"), kQuestionPressScale);
}

// The layers may still be null if the layout never ran. The pointers are kept after removal, so
// the members remain usable.
void GameUiLayerBase::clearLayer() {
  for (auto* layer : {&bottomLayer_, &middleLayer_, &topLayer_}) {
    if (*layer) (*layer)->removeFromParent();
  }
}

void GameUiLayerBase::onExitTransitionStart() {
  // Set before anything else, so that a redraw requested during the exit returns at once. The
  // cancel then drops one that was already waiting.
  isExited_ = true;
  delayedReload_.cancel();
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

// ---- redraws ----

void GameUiLayerBase::reloadData(bool needDeal) {
  if (isExited_) return;
  // A deal must show at once, and without a round there is nothing to wait for, so both skip the
  // delay. Other requests go through the delayed reload.
  if (needDeal || !gameManager_ || !gameManager_->getSeatData()) {
    immediateReloadData(needDeal);
    return;
  }
  delayedReload_.schedule();
}

void GameUiLayerBase::immediateReloadData(bool needDeal) {
  if (isExited_) return;
  // This redraw covers whatever a waiting one would have shown, so the waiting one is dropped.
  delayedReload_.cancel();
  ++immediateReloads_;
  // A deal means the request was answered. The busy hold has to end before resetSeatData below, or
  // the start menu would not be updated for the new round.
  if (needDeal && startMenu_) startMenuBusy_ = false;
  // The player layer learns of the deal before it receives the data that it draws from.
  playerLayer_->setIsDealing(needDeal);
  resetGameRoomData(gameManager_ ? gameManager_->getGameRoomData() : nullptr);
  resetSeatData(gameManager_ ? gameManager_->getSeatData() : nullptr);
}

void GameUiLayerBase::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData) {
  if (isExited_) return;
  playerLayer_->setIsPause(gameManager_ && gameManager_->getIsPause());
  playerLayer_->resetGameRoomData(gameRoomData);
}

void GameUiLayerBase::resetSeatData(const std::shared_ptr<SeatData>& seatData) {
  if (isExited_) return;
  // Null data means that no round is on: the start menu then takes its between-rounds arrangement,
  // and the player layer is cleared last.
  playerLayer_->resetSeatData(seatData);
  resetStartMenu();
  resetMoreMenu();
  if (!seatData) clear();
}

void GameUiLayerBase::resetStartMenu() {
  // While a request is under way the menu stays as it was left, normally hidden.
  if (!startMenu_ || startMenuBusy_) return;
  const auto seat = gameManager_ ? gameManager_->getSeatData() : nullptr;
  if (seat) {
    const int status = seat->getStatus();
    const auto own = seat->getPlayerCardsDataWithUid(seat->getSelfUid());
    // A seat that has won out while the others play may only change opponents.
    if ((status == kSeatPlaying || status == kSeatLack) && own && seat->getIsWinEndWithUid(own->getUid())) {
      startMenu_->showOnlyChangeItem();
    } else {
      startMenu_->hideItem();
    }
    return;
  }
  const RoomData* upRoom = gameManager_ ? gameManager_->getCanUpRoomData() : nullptr;
  // The offer is a copy of the room as a table, so the menu holds no pointer into the room data.
  const auto offer = upRoom ? std::optional<pf::Table>(upRoom->toTable()) : std::nullopt;
  // Change table is offered only while the mode manager waits for the player to be ready;
  // otherwise start stands without it.
  if (gameManager_ && gameManager_->getIsWaitReady()) {
    startMenu_->showAllItem(offer);
  } else {
    startMenu_->showOnlyStartItem(offer);
  }
}

void GameUiLayerBase::resetMoreMenu() {
  if (!moreMenu_) return;
  const auto seat = gameManager_ ? gameManager_->getSeatData() : nullptr;
  // Auto-play can be switched on only in a round that is not single play, while the own seat is
  // still in the hand and not already played for. All other cases, including no round at all,
  // leave the entry disabled.
  bool enabled = false;
  if (seat && !seat->getIsSingle()) {
    const int status = seat->getStatus();
    const auto own = seat->getPlayerCardsDataWithUid(seat->getSelfUid());
    enabled = (status == kSeatPlaying || status == kSeatLack) && own && seat->getIsPlayingWithUid(own->getUid()) &&
              !own->getHost();
  }
  moreMenu_->enabledTuoguan(enabled);
}

void GameUiLayerBase::moreMenuDidClickedExit(GameMoreMenu& /*menu*/) {
  if (auto root = target()) root->moreMenuDidClickedExit();
}

void GameUiLayerBase::moreMenuDidClickedHost(GameMoreMenu& /*menu*/) {
  if (auto root = target()) root->moreMenuDidClickedHost(*this);
}

void GameUiLayerBase::moreMenuDidClickedSetting(GameMoreMenu& /*menu*/) {
  if (auto root = target()) root->moreMenuDidClickedSetting(*this);
}

// ---- start and change table ----

bool GameUiLayerBase::passRoomBounds() {
  // Answers true only when the stake fits the room; on false the player has already been offered a
  // way on where one could be shown. Both callers make sure beforehand that there is a room. The
  // bounds are inclusive and 0 means no bound: in a room from 1000 to 5000, stakes of 1000 and
  // 5000 pass, 6000 leads to the move up, and 400 to the recharge or the move down.
  const RoomData* room = gameManager_->getRoomData();
  const auto stake = gameManager_->getSelfGold();
  const RoomData* fitting = gMgr().getRoomManager()->getRoomWithHallIdAndGold(room->getHallId(), stake);
  // Relief comes first only for a stake that no room of the hall admits.
  if (!fitting && offerRelief()) return false;
  // An unknown stake counts as 0 and so falls below any positive minimum.
  const long long gold = stake.value_or(0);
  auto root = target();
  if (room->getMax() > 0 && gold > room->getMax()) {
    if (root) root->showForceUpRoom(room);
    return false;
  }
  if (room->getMin() > 0 && gold < room->getMin()) {
    // A recharge dialog on screen ends the matter; the move down is tried only when none could be
    // shown.
    if (!root || root->showDownRoomCharge(*room)) return false;
    root->downRoom(fitting);  // nothing without a room that admits the stake
    // With no room to move down to, the player is told how to go on rather than left waiting.
    if (!fitting) root->showBrokeNotice(*room);
    return false;
  }
  return true;
}

void GameUiLayerBase::startMenuNodeDidClickedBegin(GameStartMenuNode& /*menu*/) { startGame(); }

void GameUiLayerBase::startGame() {
  // The checks run from cheap to intrusive, and nothing on screen changes until all have passed.
  // The menu is hidden before the request, which keeps a second tap from sending another.
  if (!checkNetword()) return;
  if (!gameManager_ || !gameManager_->getRoomData()) {
    toast(kNoRoomToast);
    return;
  }
  if (!passRoomBounds()) return;
  if (startMenu_) startMenu_->hideItem();
  if (auto loading = rootLayer_.getLoadingRootLayer()) loading->showNetworkLoading(kLoadingText, kLoadingShowDelay);
  if (gameManager_->startGame()) {
    didRequest();
  } else {
    // Brings back the menu hidden above, in the arrangement that fits the present state.
    resetStartMenu();
    toast(kStartFailedToast);
  }
}

void GameUiLayerBase::startMenuNodeDidClickedChange(GameStartMenuNode& /*menu*/) { changeGame(); }

void GameUiLayerBase::changeGame() {
  if (!checkNetword()) return;
  if (!gameManager_ || !gameManager_->getRoomData()) {
    toast(kNoRoomToast);
    return;
  }
  // The present table is left and redrawn before the stake is checked. A player stopped by the
  // bounds is therefore already out of the old round and sees the menu as that redraw left it.
  gameManager_->didExitScene(true);
  if (auto root = target()) root->immediateReloadData();
  if (!passRoomBounds()) return;
  // Set before the wait starts, so that a redraw during the delay does not bring the menu back.
  startMenuBusy_ = true;
  if (startMenu_) startMenu_->hideItem();
  NodeHelpers::performWithDelay(*this, [this] {
    if (gameManager_->changeGame()) {
      didRequest();
    } else {
      // The flag must be cleared first, because resetStartMenu returns at once while it is set and
      // the menu would stay hidden.
      startMenuBusy_ = false;
      resetStartMenu();
      toast(kStartFailedToast);
    }
  }, kChangeDelay);
}

void GameUiLayerBase::startMenuNodeDidClickedUpRoom(GameStartMenuNode& menu, VKButton& /*button*/) {
  const auto& offer = menu.getUpRoomData();
  // The offer is emptied after a tap, so a second tap on the same offer ends here.
  if (!offer) return;
  // Only the id is taken from the offer; the room itself is looked up again in the room manager.
  const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(offer->value("roomId", 0));
  if (auto root = target()) root->upRoom(room, true);
  menu.clearUpRoomData();
}

// Shows the own seat as ready without waiting for the answer. The room data goes in first, so the
// ready mark is put on heads that match the table just requested.
void GameUiLayerBase::didRequest() {
  playerLayer_->resetGameRoomData(gameManager_->getGameRoomData());
  playerLayer_->showReady(gameManager_->getSelfUid());
  startMenuBusy_ = true;
  if (!startMenu_) return;
  // The hold ends by itself after kBusySeconds in case no deal arrives; a deal ends it sooner
  // through immediateReloadData. The next redraw after that may show the menu again.
  NodeHelpers::performWithDelay(*startMenu_, [this] { startMenuBusy_ = false; }, kBusySeconds);
}

// ---- heads ----

GameManagerPlayerLayer::HeadPtr GameUiLayerBase::getHeadNode(int direction) {
  return playerLayer_->getHeadNode(direction);
}

void GameUiLayerBase::showReady(int uid) { playerLayer_->showReady(uid); }

void GameUiLayerBase::headNodeDidClicked(GameHeadNode& head) {
  if (auto root = target()) root->headNodeDidClicked(head);
}

void GameUiLayerBase::clear() { playerLayer_->clear(); }

// ---- table help: guide pages and rules ----

void GameUiLayerBase::showGuideLayer(int gameType) {
  const std::optional<pf::Table> row = gMgr().getGuideManager()->getGameTypeGuideConfigById(gameType);
  // A game type without a guide row shows nothing and leaves a guide already on screen in place.
  if (!row) return;
  // At most one guide is up: the old one goes before the new one is made.
  if (guideLayer_) guideLayer_->removeFromParent();
  guideLayer_ = GameTypeGuideLayer::create(*row);
  guideLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  topLayer_->addChild(guideLayer_, kGuideZ);
}

void GameUiLayerBase::guideFinishedOnClicked(int gameType) {
  // The guide is marked as done before the start, so it counts as read even if startGame then
  // stops at one of its checks.
  gMgr().getGuideManager()->setGameTypeGuideDone(gameType);
  startGame();
}

void GameUiLayerBase::showRulesAlertLayer() {
  const RoomData* room = gameManager_ ? gameManager_->getRoomData() : nullptr;
  // Without a room the rules open at game type 1.
  const int gameType = room ? room->getGameType() : 1;
  // Exactly four content tabs select sub-page 3; any other number opens sub-page 1.
  const bool hasSpecialRules = gMgr().getRuleManager()->getRuleContentTabDataArrById(gameType).size() == 4;
  if (auto alerts = rootLayer_.getAlertRootLayer())
    SystemAlertOpeners(*alerts).showRulesAlertLayer({{"markTabId", gameType}, {"subId", hasSpecialRules ? 3 : 1}});
}

// ---- table chat ----

// The sender is the player's own seat: the login id online, the own seat id in single play.
void GameUiLayerBase::showChatAlertLayer() {
  // Without a mode manager the stored login id is used, or 0 when none is stored.
  const pf::Table uid = gameManager_ ? pf::Table(gameManager_->getSelfUid()) : VKData().value(kUid, pf::Table(0));
  auto alerts = rootLayer_.getAlertRootLayer();
  if (!alerts) return;
  if (auto dialog = AlertViewRegistry::createView("ChatAlertLayer", {std::nullopt, {{"uid", uid}}, nullptr})) alerts->pushAlertLayer(dialog);
}

std::shared_ptr<ChatCommonNode> GameUiLayerBase::getChatNode(int uid) const {
  if (!playerLayer_) return nullptr;
  const auto& bubbles = playerLayer_->getChatCommonNodeUidMap();
  const auto found = bubbles.find(uid);
  // A seat that has no chat node yet gives null rather than a new node.
  return found == bubbles.end() ? nullptr : found->second;
}

std::shared_ptr<ChatFaceAnimateNode> GameUiLayerBase::getFaceNode(int uid) const {
  if (!playerLayer_) return nullptr;
  const auto& faces = playerLayer_->getChatFaceNodeUidMap();
  const auto found = faces.find(uid);
  return found == faces.end() ? nullptr : found->second;
}

void GameUiLayerBase::showChatWithData(int uid, const pf::Table& chatData) {
  const pf::Table chatOn = VKData().value(kChatState, pf::Table(true));
  // Only a stored false mutes the chat; a missing entry or one of another type counts as on.
  if (chatOn.is_boolean() && !chatOn.get<bool>()) return;
  if (playerLayer_) playerLayer_->showChatWithData(uid, chatData);
}

// ---- hooks and helpers ----

std::shared_ptr<GameManagerPlayerLayer> GameUiLayerBase::newManagerPlayerLayer(
    const GameManagerPlayerLayer::Params& params) {
  return GameManagerPlayerLayer::createFor(params);
}

std::shared_ptr<GameStartMenuNode> GameUiLayerBase::newStartMenuNode() { return GameStartMenuNode::create(); }

std::shared_ptr<GameMoreMenu> GameUiLayerBase::newMoreMenu() { return GameMoreMenu::create(); }

std::shared_ptr<GameTimeNode> GameUiLayerBase::newTimeNode() { return GameTimeNode::create(); }

void GameUiLayerBase::toast(const std::string& text) {
  if (auto toasts = rootLayer_.getToastRootLayer()) toasts->addToast(text);
}

bool GameUiLayerBase::offerRelief() {
  auto root = target();
  // Without a target no relief can be offered, and the bounds check goes on to its other steps.
  return root && root->showRelief();
}

// ---- the winnable-tiles button ----

VKButtonPtr GameUiLayerBase::addKehupaiButton() {
  // Needs the top layer, so a variant calls it after the base layout. The button starts hidden and
  // the caller keeps the pointer, which it passes to reloadKehupaiButton at each reload.
  auto button = ButtonHelper::createButtonWithType(kKeHuPaiBtn, "");
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0, 0.5f));
  button->setPosition(static_cast<float>(displayTable.left), static_cast<float>(displayTable.top) - kKehupaiBelowTop);
  button->setVisible(false);
  button->setClickedListener([this](VKButton&, bool) { kehupaiOnClicked(); });
  topLayer_->addChild(button, kKehupaiZ);
  return button;
}

std::vector<std::shared_ptr<SeatWaitWinData>> GameUiLayerBase::getOwnWaitWinArr() const {
  const auto seat = gameManager_ ? gameManager_->getSeatData() : nullptr;
  if (!seat) return {};
  const int uid = seat->getSelfUid();
  // The list counts only once the own seat is marked as xiajiao; before that, and without a round,
  // the answer is empty, which also hides the button.
  if (!seat->getIsXiaJiaoWithUid(uid)) return {};
  return seat->getPlayerCardsWaitWinArrWithUid(uid).value_or(std::vector<std::shared_ptr<SeatWaitWinData>>{});
}

void GameUiLayerBase::reloadKehupaiButton(VKButton& button, bool needDeal) const {
  // Hidden during a deal even if the round data already holds a list.
  button.setVisible(!needDeal && !getOwnWaitWinArr().empty());
}

void GameUiLayerBase::showOwnTingGroup(bool showPoints, bool isSingle) {
  // The list is read again at the tap, since the hand may have changed after the button was last
  // updated; an empty one opens nothing.
  const auto waits = getOwnWaitWinArr();
  auto* root = dynamic_cast<GameRootLayerBase*>(&rootLayer_);
  if (waits.empty() || !root || !root->getSeatLayer()) return;
  root->getSeatLayer()->showTingGroup(waits, showPoints, false, isSingle);
}

std::shared_ptr<GameUiLayerCallback> GameUiLayerBase::target() const {
  // Null when no target is set or it is of another type, so callers check it. The returned pointer
  // keeps the target alive for the length of the call.
  return std::dynamic_pointer_cast<GameUiLayerCallback>(getTarget());
}

}  // namespace mj
