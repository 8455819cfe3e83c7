/*
 * Runs the overlay of a table: the start menu, the players' heads and the requests to start a game
 * or change tables. Redraws go from reloadData to immediateReloadData, which hands room data and
 * then seat data to the player layer and picks the menu's arrangement. Menu clicks go to startGame
 * or changeGame, which check network, room and stake before the mode manager is asked, and
 * didRequest then shows the own player as ready. startMenuBusy_ links both paths by keeping
 * redraws off the menu while a request is under way. initLayout must come first, as redraws use
 * the player layer and the timer unchecked.
 */
#include "app/views/game/table/GameUiLayerBase.h"

#include "app/AppInit.h"
#include "app/ManagerRegistry.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/extensions/NodeHelpers.h"
#include "app/models/base/GameManagerBase.h"
#include "app/models/room/RoomData.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/uikit/ButtonHelper.h"
#include "app/utils/MsgManager.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/SceneRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/game/table/GameRootLayerBase.h"
#include "app/views/game/table/GameTableZorder.h"

namespace mj {

GameUiLayerBase::GameUiLayerBase(SceneRootLayer& rootLayer, std::shared_ptr<GameManagerBase> gameManager)
    : rootLayer_(rootLayer), gameManager_(std::move(gameManager)) {}

GameUiLayerBase::~GameUiLayerBase() = default;

void GameUiLayerBase::initLayout() {
  const int zorders[] = {kGameUiZorderBottom, kGameUiZorderMiddle, kGameUiZorderTop};
  pf::NodePtr* layers[] = {&bottomLayer_, &middleLayer_, &topLayer_};
  // One index picks both the layer and its z-order, so the two arrays must keep the same order.
  for (int i = 0; i < 3; ++i) {
    *layers[i] = pf::Node::create();
    rootLayer_.addChild(*layers[i], zorders[i]);
  }
  reloadTimer_ = pf::Node::create();
  addChild(reloadTimer_);

  startMenu_ = newStartMenuNode();
  // The hook may return null for a table without a menu; later uses of startMenu_ check for that.
  if (startMenu_) {
    startMenu_->setPosition(static_cast<float>(displayTable.cx),
                            static_cast<float>(displayTable.bottom) + kStartMenuAboveBottom);
    startMenu_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    middleLayer_->addChild(startMenu_, kStartMenuZ);
  }

  GameManagerPlayerLayer::Params params;
  // Four players are assumed both without a manager and when the manager knows no count.
  params.playerCount = gameManager_ ? gameManager_->getPlayerCount().value_or(4) : 4;
  params.isSingle = gameManager_ && gameManager_->getIsSingle();
  params.isShowHeadVip = !gameManager_ || gameManager_->getIsShowHeadVip();
  params.bottomLayer = bottomLayer_;
  params.middleLayer = middleLayer_;
  params.topLayer = topLayer_;
  // The parameters carry the three sub-layers, so these must exist before the player layer is
  // made.
  playerLayer_ = newManagerPlayerLayer(params);
  playerLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  bottomLayer_->addChild(playerLayer_, kPlayerLayerZ);
}

void GameUiLayerBase::clearLayer() {
  for (auto* layer : {&bottomLayer_, &middleLayer_, &topLayer_}) {
    if (*layer) (*layer)->removeFromParent();
  }
}

void GameUiLayerBase::onExitTransitionStart() {
  // Set first, so that a reload arriving during the exit is turned away. The message registrations
  // of this object go too, since they would otherwise still point at it.
  isExited_ = true;
  reloadTimer_->stopAllActions();
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

// ---- redraws ----

void GameUiLayerBase::reloadData(bool needDeal) {
  if (isExited_) return;
  // A deal, or a table without seat data, is redrawn without delay; other requests share one
  // timer.
  if (needDeal || !gameManager_ || !gameManager_->getSeatData()) {
    immediateReloadData(needDeal);
    return;
  }
  if (isDelayReload_) return;
  isDelayReload_ = true;
  NodeHelpers::performWithDelay(*reloadTimer_, [this] {
    isDelayReload_ = false;
    immediateReloadData(false);
  }, kReloadDelay);
}

void GameUiLayerBase::immediateReloadData(bool needDeal) {
  if (isExited_) return;
  isDelayReload_ = false;
  reloadTimer_->stopAllActions();
  ++immediateReloads_;
  // A new deal ends the busy state early, so resetStartMenu further down can arrange the menu for
  // the new round.
  if (needDeal && startMenu_) startMenuBusy_ = false;
  // Goes in ahead of the data, so the player layer knows whether a deal is on when the room and
  // seat data arrive.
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
  playerLayer_->resetSeatData(seatData);
  resetStartMenu();
  resetMoreMenu();
  if (!seatData) clear();
}

// While busy, the menu stays exactly as it is. Otherwise a running round hides it, apart from the
// won-out case, and without a round it offers the start items, with the higher room if the manager
// names one.
void GameUiLayerBase::resetStartMenu() {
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
  // The offer is handed over as a table; the up-room click reads its roomId to find the room
  // again.
  const auto offer = upRoom ? std::optional<pf::Table>(upRoom->toTable()) : std::nullopt;
  if (gameManager_ && gameManager_->getIsWaitReady()) {
    startMenu_->showAllItem(offer);
  } else {
    startMenu_->showOnlyStartItem(offer);
  }
}

// ---- start and change table ----

bool GameUiLayerBase::passRoomBounds() {
  // True only for a stake within the room's limits, both ends included; a limit of 0 or less does
  // not apply. With a minimum of 1000 and a maximum of 5000, 800 leads to the charge or the lower
  // room, 6000 to the higher room, and 1000 and 5000 pass. Manager and room are dereferenced
  // unchecked, so callers test them first.
  const RoomData* room = gameManager_->getRoomData();
  const auto stake = gameManager_->getSelfGold();
  const RoomData* fitting = gMgr().getRoomManager()->getRoomWithHallIdAndGold(room->getHallId(), stake);
  // Relief comes first only for a stake that no room of the hall admits.
  if (!fitting && offerRelief()) return false;
  // An unknown stake counts as 0 and so fails any positive minimum.
  const long long gold = stake.value_or(0);
  auto root = target();
  if (room->getMax() > 0 && gold > room->getMax()) {
    if (root) root->showForceUpRoom(room);
    return false;
  }
  if (room->getMin() > 0 && gold < room->getMin()) {
    // The move to the lower room happens only when the root shows no charge offer.
    if (root && !root->showDownRoomCharge(*room)) root->downRoom(fitting);
    return false;
  }
  return true;
}

void GameUiLayerBase::startMenuNodeDidClickedBegin(GameStartMenuNode& /*menu*/) { startGame(); }

void GameUiLayerBase::startGame() {
  if (!checkNetword()) return;
  if (!gameManager_ || !gameManager_->getRoomData()) {
    toast(kNoRoomToast);
    return;
  }
  if (!passRoomBounds()) return;
  // Hidden before the request, so it cannot be clicked again meanwhile; on failure resetStartMenu
  // brings it back.
  if (startMenu_) startMenu_->hideItem();
  if (auto loading = rootLayer_.getLoadingRootLayer()) loading->showNetworkLoading(kLoadingText, kLoadingShowDelay);
  if (gameManager_->startGame()) {
    didRequest();
  } else {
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
  // Leaving and redrawing come before the stake check, so a refusal by passRoomBounds undoes
  // neither.
  gameManager_->didExitScene(true);
  if (auto root = target()) root->immediateReloadData();
  if (!passRoomBounds()) return;
  // Set before the delay starts, or a redraw within kChangeDelay would bring the menu back.
  startMenuBusy_ = true;
  if (startMenu_) startMenu_->hideItem();
  NodeHelpers::performWithDelay(*this, [this] {
    if (gameManager_->changeGame()) {
      didRequest();
    } else {
      // Has to be cleared first, because resetStartMenu returns at once while the flag is set.
      startMenuBusy_ = false;
      resetStartMenu();
      toast(kStartFailedToast);
    }
  }, kChangeDelay);
}

void GameUiLayerBase::startMenuNodeDidClickedUpRoom(GameStartMenuNode& menu, VKButton& /*button*/) {
  const auto& offer = menu.getUpRoomData();
  if (!offer) return;
  // A missing roomId is looked up as 0.
  const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(offer->value("roomId", 0));
  if (auto root = target()) root->upRoom(room, true);
}

void GameUiLayerBase::didRequest() {
  playerLayer_->resetGameRoomData(gameManager_->getGameRoomData());
  playerLayer_->showReady(gameManager_->getSelfUid());
  // Keeps redraws from showing the menu again while the request is unanswered. The flag falls
  // after kBusySeconds or with the next deal, whichever is first. The timeout itself redraws
  // nothing; the next redraw arranges the menu.
  startMenuBusy_ = true;
  if (!startMenu_) return;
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

// ---- hooks and helpers ----

std::shared_ptr<GameManagerPlayerLayer> GameUiLayerBase::newManagerPlayerLayer(
    const GameManagerPlayerLayer::Params& params) {
  return GameManagerPlayerLayer::createFor(params);
}

// Derived layers override this to bring their own menu, as GameSingleUiLayer does.
std::shared_ptr<GameStartMenuNode> GameUiLayerBase::newStartMenuNode() { return GameStartMenuNode::create(); }

void GameUiLayerBase::toast(const std::string& text) {
  if (auto toasts = rootLayer_.getToastRootLayer()) toasts->addToast(text);
}

bool GameUiLayerBase::offerRelief() {
  auto root = target();
  // False without a root, in which case passRoomBounds goes on to check the limits.
  return root && root->showRelief();
}

// ---- the winnable-tiles button ----

VKButtonPtr GameUiLayerBase::addKehupaiButton() {
  // The button starts hidden and reloadKehupaiButton decides when it appears. The result is null
  // if no button could be made, so callers must check it.
  auto button = ButtonHelper::createButtonWithType(kKeHuPaiBtn, "");
  if (!button) return nullptr;
  const pf::Size size = button->getContentSize();
  // Half the width is added so that a button with a centred anchor touches the table's left edge:
  // with left at 0 and a width of 80, x is 40.
  button->setPosition(static_cast<float>(displayTable.left) + size.width / 2,
                      static_cast<float>(displayTable.top) - kKehupaiBelowTop);
  button->setVisible(false);
  button->setClickedListener([this](VKButton&, bool) { kehupaiOnClicked(); });
  topLayer_->addChild(button, kKehupaiZ);
  return button;
}

// No round, a hand for which getIsXiaJiaoWithUid is false and a missing list all give an empty
// result, so callers need only test for empty.
std::vector<std::shared_ptr<SeatWaitWinData>> GameUiLayerBase::getOwnWaitWinArr() const {
  const auto seat = gameManager_ ? gameManager_->getSeatData() : nullptr;
  if (!seat) return {};
  const int uid = seat->getSelfUid();
  if (!seat->getIsXiaJiaoWithUid(uid)) return {};
  return seat->getPlayerCardsWaitWinArrWithUid(uid).value_or(std::vector<std::shared_ptr<SeatWaitWinData>>{});
}

void GameUiLayerBase::reloadKehupaiButton(VKButton& button, bool needDeal) const {
  // Stays hidden during a deal, even if the model already lists waits.
  button.setVisible(!needDeal && !getOwnWaitWinArr().empty());
}

void GameUiLayerBase::showOwnTingGroup(bool showPoints, bool isSingle) {
  const auto waits = getOwnWaitWinArr();
  // The root is held as a SceneRootLayer; under one that is not a GameRootLayerBase the cast gives
  // null and nothing is shown.
  auto* root = dynamic_cast<GameRootLayerBase*>(&rootLayer_);
  if (waits.empty() || !root || !root->getSeatLayer()) return;
  root->getSeatLayer()->showTingGroup(waits, showPoints, false, isSingle);
}

std::shared_ptr<GameUiLayerCallback> GameUiLayerBase::target() const {
  // Null when no target is set or when it does not implement GameUiLayerCallback, so each caller
  // tests it.
  return std::dynamic_pointer_cast<GameUiLayerCallback>(getTarget());
}

}  // namespace mj
