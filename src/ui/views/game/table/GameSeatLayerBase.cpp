/*
 * Keeps the view of a mahjong table in step with its round and turns player input into requests.
 * Seat data is read afresh from the game manager on each pass: a reload pushes it to the compass,
 * the player overlay and the sides, while each newly applied action drives sounds, the timer, the
 * discard flag and the throw animation. Building the layout has to come first, because the reload
 * path uses the child nodes without null checks. A running throw holds reloads back and does one
 * itself when it ends, and leaving the scene stops them for good. The deal, the claims and the
 * winning-tile panel are handed to helper objects, with this layer as the callback target of the
 * nodes it creates.
 */
#include "ui/views/game/table/GameSeatLayerBase.h"

#include <algorithm>

#include "services/configs/DisplayConfig.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/views/game/ScreenShareTarget.h"
#include "services/launcher/AppToLaunch.h"
#include "table/games/GameManagerBase.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatWillAction.h"
#include "table/ai/AiManager.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKTime.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/game/settle/SeatEndLoseAlertLayer.h"
#include "ui/views/game/settle/SeatEndTieAlertLayer.h"
#include "ui/views/game/settle/SeatEndWinAlertLayer.h"
#include "ui/views/game/table/SeatClaims.h"
#include "ui/views/game/table/SeatManagerPlayerLayer.h"
#include "ui/views/game/table/SeatPairGroupNode.h"
#include "ui/views/game/table/SeatTingGroupNode.h"
#include "ui/views/game/seat/bottom/BottomHandNode.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/seat/left/LeftHandNode.h"
#include "ui/views/game/seat/left/LeftPlayerCardsNode.h"
#include "ui/views/game/seat/right/RightHandNode.h"
#include "ui/views/game/seat/right/RightPlayerCardsNode.h"
#include "ui/views/game/seat/top/TopHandNode.h"
#include "ui/views/game/seat/top/TopPlayerCardsNode.h"
#include "ui/views/game/table/GameTableZorder.h"

namespace mj {
namespace {

// Stacking of the sides on the bottom layer: the own side in front, the animated hands above all.
constexpr int kTopSideZ = 7, kLeftSideZ = 8, kRightSideZ = 9, kBottomSideZ = 10, kHandZ = 15;
// The children: compass on the bottom layer, overlay on the middle one, menu and panels on top.
constexpr int kCenterZ = 2, kOverlayZ = 1, kActionMenuZ = 10, kPanelZ = 20;

bool hasUid(const std::vector<int>& uids, int uid) { return std::find(uids.begin(), uids.end(), uid) != uids.end(); }

}  // namespace

// Stores its arguments and builds no nodes. The children need self(), which rests on
// shared_from_this(), and that cannot be used until a shared_ptr owns the object, so the building
// waits for initLayout().
GameSeatLayerBase::GameSeatLayerBase(pf::Node& rootLayer, std::shared_ptr<GameManagerBase> gameManager,
                                     std::string settleCellName)
    : rootLayer_(rootLayer), gameManager_(std::move(gameManager)), settleCellName_(std::move(settleCellName)) {}

// The three layers have to exist before initChildren(), which adds nodes to them and passes them
// on to the player overlay.
void GameSeatLayerBase::initLayout() {
  bottomLayer_ = pf::Node::create();
  middleLayer_ = pf::Node::create();
  topLayer_ = pf::Node::create();
  rootLayer_.addChild(bottomLayer_, kGameSeatZorderBottom);
  rootLayer_.addChild(middleLayer_, kGameSeatZorderMiddle);
  rootLayer_.addChild(topLayer_, kGameSeatZorderTop);
  // The timer is a node too. It hangs on this layer and not on one of the three above, so
  // clearLayer() does not take it away.
  addChild(delayedReload_.getTimer());
  initChildren();
}

void GameSeatLayerBase::initChildren() {
  centerNode_ = newCenterNode();
  centerNode_->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy) + kCenterAboveMiddle);
  centerNode_->setTarget(self());
  bottomLayer_->addChild(centerNode_, kCenterZ);
  managerPlayerLayer_ = newManagerPlayerLayer();
  managerPlayerLayer_->setTarget(self());
  managerPlayerLayer_->setGameType(getGameType());
  middleLayer_->addChild(managerPlayerLayer_, kOverlayZ);
  actionMenuNode_ = newActionMenuNode();
  actionMenuNode_->setTarget(self());
  topLayer_->addChild(actionMenuNode_, kActionMenuZ);
  tingGroupNode_ = newTingGroupNode();
  // Both panels start hidden, and hideGroupNode() looks at their state before it closes them.
  tingGroupNode_->setVisible(false);
  topLayer_->addChild(tingGroupNode_, kPanelZ);
  pairGroupNode_ = newPairGroupNode();
  pairGroupNode_->setVisible(false);
  topLayer_->addChild(pairGroupNode_, kPanelZ);
  hostNode_ = newHostNode();
  hostNode_->setTarget(self());
  // The auto-play bar goes straight onto the root, beside the top layer and not inside it. That is
  // why clearLayer() has to remove it separately.
  rootLayer_.addChild(hostNode_, kGameSeatZorderTop);
}

// Copies the three layer pointers into the overlay's parameters, so a call before initLayout() has
// made them would pass nulls.
std::shared_ptr<SeatManagerPlayerLayer> GameSeatLayerBase::newManagerPlayerLayer() {
  return SeatManagerPlayerLayer::createFor<SeatManagerPlayerLayer>(
      {.playerCount = getPlayerCount(), .isSingle = getIsSingle(), .bottomLayer = bottomLayer_,
       .middleLayer = middleLayer_, .topLayer = topLayer_});
}
std::shared_ptr<SeatTingGroupNode> GameSeatLayerBase::newTingGroupNode() { return SeatTingGroupNode::create(); }
std::shared_ptr<SeatPairGroupNode> GameSeatLayerBase::newPairGroupNode() { return SeatPairGroupNode::create(); }
std::shared_ptr<SeatActionMenuNode> GameSeatLayerBase::newActionMenuNode() {
  // A game without a type gets the menu of type 0.
  return SeatActionMenuNode::create(getGameType().value_or(0));
}
std::shared_ptr<SeatCenterNode> GameSeatLayerBase::newCenterNode() {
  return SeatCenterNode::create(getPlayerCount(), getIsSingle());
}
std::shared_ptr<SeatHostNode> GameSeatLayerBase::newHostNode() { return SeatHostNode::create(); }

// Callback pointer handed to the children. It needs this object to be owned by a shared_ptr, and
// the cast gives null for an object that is not a ViewTarget.
ViewTargetPtr GameSeatLayerBase::self() { return std::dynamic_pointer_cast<ViewTarget>(shared_from_this()); }

// Null when there is no manager or the manager has no round at the moment. The round can go away
// between two events, so callers fetch it again and test it each time.
std::shared_ptr<SeatData> GameSeatLayerBase::getSeatData() const {
  return gameManager_ ? gameManager_->getSeatData() : nullptr;
}
bool GameSeatLayerBase::getIsPause() const { return gameManager_ && gameManager_->getIsPause(); }
// Without a manager the own uid is 0.
int GameSeatLayerBase::getSelfUid() const { return gameManager_ ? gameManager_->getSelfUid() : 0; }
bool GameSeatLayerBase::getIsSingle() const { return gameManager_ && gameManager_->getIsSingle(); }
std::optional<int> GameSeatLayerBase::getModeType() const {
  return gameManager_ ? gameManager_->getModeType() : std::nullopt;
}
// Falls back to four players both when there is no manager and when the manager does not know the
// count yet.
int GameSeatLayerBase::getPlayerCount() const {
  return gameManager_ ? gameManager_->getPlayerCount().value_or(4) : 4;
}

// A deal or a vanished round is drawn at once. Other reloads go through the delayed timer, and an
// immediate reload arriving before it fires replaces it.
void GameSeatLayerBase::reloadData(bool isDealing) {
  if (exited_) return;
  if (isDealing || !getSeatData()) {
    immediateReloadData(isDealing);
    return;
  }
  delayedReload_.schedule();
}

void GameSeatLayerBase::immediateReloadData(bool isDealing) {
  // While a discard is in flight the redraw is skipped, since it would reset the sides under the
  // animation. The change still reaches the screen: the end callback in playOutCardAnim() clears
  // the flag and reloads with the data of that moment.
  if (exited_ || outCardAnimating_) return;
  // This pass already reads the newest data, so a pending delayed reload has nothing left to add.
  delayedReload_.cancel();
  ++immediateReloads_;
  managerPlayerLayer_->setIsDealing(isDealing);
  const auto seatData = getSeatData();
  resetGameRoomData(gameManager_ ? gameManager_->getGameRoomData() : nullptr, isDealing);
  resetSeatData(seatData, isDealing);
  // During a deal the hands are left alone here. They come later, when the compass reports that it
  // has finished and centerNodeDidFinishedDeal() starts the deal animation.
  if (seatData && !isDealing) updateSeatPlayerCards(seatData);
  // Needed although updateSeatPlayerCards() does the same, because that call is skipped for a deal
  // and for a missing round.
  updateHostNode(seatData);
}

void GameSeatLayerBase::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData, bool isDealing) {
  if (exited_) return;
  managerPlayerLayer_->setIsPause(getIsPause());
  managerPlayerLayer_->resetGameRoomData(gameRoomData, isDealing);
  centerNode_->resetGameRoomData(gameRoomData, isDealing);
}

void GameSeatLayerBase::resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing) {
  if (exited_) return;
  managerPlayerLayer_->resetSeatData(seatData, isDealing);
  centerNode_->resetSeatData(seatData, isDealing);
  // The overlay and the compass receive the null themselves; clear() then empties the four sides,
  // closes the menu and panels and stops the timer.
  if (!seatData) clear();
}

// The bar follows the seat data here. This also corrects a bar that was shown early, as
// didSelfActionTimeout() does before any new data has arrived.
void GameSeatLayerBase::updateHostNode(const std::shared_ptr<SeatData>& seatData) {
  if (seatData && seatData->getIsHostWithUid(getSelfUid())) showHostNode();
  else hideHostNode();
}

void GameSeatLayerBase::updateSeatPlayerCards(const std::shared_ptr<SeatData>& seatData) {
  if (!seatData) {
    clear();
    return;
  }
  const int self = getSelfUid();
  const bool pause = getIsPause();
  const auto showUid = gameManager_ ? gameManager_->getShowUid() : std::nullopt;
  const bool tinged = seatData->getTingWithUid(self);
  // False when the own uid holds no hand in this round. Every side is told, not just the bottom
  // one.
  const bool selfInSeat = seatData->getPlayerCardsDataWithUid(self) != nullptr;
  const SeatActionData* lastOut = lastOutActionData_.get();
  // The tile of the last discard that still lies unclaimed, as kept by resetOutFlag(); null when
  // there is none.
  const CardDataPtr outTile = lastOut ? lastOut->getFirstCard() : nullptr;
  for (const auto& hand : seatData->getPlayerCardsDataArr()) {
    const auto side = getPlayerCardsNode(hand->getDirection());
    if (!side) continue;
    side->setSelfInSeat(selfInSeat);
    side->setShowUid(showUid);
    side->setIsPause(pause);
    side->setSelfTinged(tinged);
    // The hand data goes in after the flags above, so the side already has the current pause, ting
    // and visibility state when it takes the tiles.
    side->resetData(hand);
    // Only the side of the last discarder carries the flag. If uid 7 threw last, the side of uid 7
    // shows it and the sides of the other hands in the round drop theirs.
    if (lastOut && lastOut->getUid() == hand->getUid()) side->showOutFlag(outTile);
    else side->hideOutFlag();
  }
  updateHostNode(seatData);
  const auto actions = seatData->getEnableActionArrWithUid(self);
  // The claim menu opens only when the own seat has something to choose and the game is not
  // paused. A reload during a pause closes a menu that was open.
  if (!pause && actions && !actions->empty()) actionMenuNode_->show(*actions);
  else actionMenuNode_->hide();
}

// Puts a side's animated hand just outside its table edge: its centre on the edge's middle, moved
// out by half its own size.
static void placeHand(pf::Node& hand, int direction) {
  const pf::Size size = hand.getContentSize();
  const pf::Vec2 anchor = hand.getAnchorPoint();
  const float cx = static_cast<float>(displayTable.cx), cy = static_cast<float>(displayTable.cy);
  pf::Vec2 centre;
  switch (direction) {
    // Subtracting moves the hand down, so y grows upwards here. With the bottom edge at 100 and a
    // hand 60 high, the centre lies at 70 and the hand reaches from 40 to 100, touching the edge
    // from outside.
    case kBottomIndex: centre = {cx, static_cast<float>(displayTable.bottom) - size.height / 2}; break;
    case kRightIndex: centre = {static_cast<float>(displayTable.right) + size.width / 2, cy}; break;
    case kTopIndex: centre = {cx, static_cast<float>(displayTable.top) + size.height / 2}; break;
    default: centre = {static_cast<float>(displayTable.left) - size.width / 2, cy}; break;
  }
  // setPosition() places the anchor point, not the centre, so the distance between them is taken
  // off. A hand 200 wide with anchor x 0 lands 100 left of the centre value; with anchor x 0.5 the
  // correction is 0.
  hand.setPosition(centre.x - (0.5f - anchor.x) * size.width, centre.y - (0.5f - anchor.y) * size.height);
}

// Wires a side to its animated hand and adds both to the bottom layer. The hand is a sibling of
// the side and not its child, so it can pass over the other sides as well. The direction is read
// from the side itself and settles both the position and the stacking.
std::shared_ptr<PlayerCardsNodeBase> GameSeatLayerBase::addSide(std::shared_ptr<PlayerCardsNodeBase> side,
                                                              std::shared_ptr<HandNodeBase> hand) {
  side->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  placeHand(*hand, side->getDirection());
  side->setHandNode(hand);
  int zorder = kLeftSideZ;
  switch (side->getDirection()) {
    case kBottomIndex: zorder = kBottomSideZ; break;
    case kRightIndex: zorder = kRightSideZ; break;
    case kTopIndex: zorder = kTopSideZ; break;
    default: break;
  }
  bottomLayer_->addChild(side, zorder);
  bottomLayer_->addChild(hand, kHandZ);
  return side;
}

// Gives null for a direction outside the four, and getPlayerCardsNode() does not store that null.
std::shared_ptr<PlayerCardsNodeBase> GameSeatLayerBase::newPlayerCardsNode(int direction) {
  switch (direction) {
    case kBottomIndex: return makeSide<BottomPlayerCardsNode, BottomHandNode>();
    case kRightIndex: return makeSide<RightPlayerCardsNode, RightHandNode>();
    case kTopIndex: return makeSide<TopPlayerCardsNode, TopHandNode>();
    case kLeftIndex: return makeSide<LeftPlayerCardsNode, LeftHandNode>();
    default: return nullptr;
  }
}

// Sides are built on first use and then kept, so each direction has one node for as long as the
// map holds it. clear() and reloadEquip() also come through here, which means they create sides
// that did not exist yet.
std::shared_ptr<PlayerCardsNodeBase> GameSeatLayerBase::getPlayerCardsNode(std::optional<int> direction) {
  if (!direction) return nullptr;
  if (auto found = sides_.find(*direction); found != sides_.end()) return found->second;
  auto side = newPlayerCardsNode(*direction);
  if (side) sides_[*direction] = side;
  return side;
}

void GameSeatLayerBase::playOutCardAnim(int direction, const CardDataPtr& tile) {
  const auto side = getPlayerCardsNode(direction);
  // Without a tile no throw starts and no end would come.
  if (!side || !tile) return;
  // Set before the animation is started: if the end callback ran within that call, setting the
  // flag afterwards would leave it on and block every later reload.
  outCardAnimating_ = true;
  side->playHandOutCardAnim(tile, [this] {
    // Has to come before the reload, which returns at once while the flag is set.
    outCardAnimating_ = false;
    immediateReloadData(false);
  });
}

// Takes the discard flag off every side but the reporting one, so two sides do not show it
// together. It walks the sides already built and creates none.
void GameSeatLayerBase::playerCardsNodeDidOutCardAnim(PlayerCardsNodeBase& area) {
  for (const auto& [direction, side] : sides_) {
    if (side.get() != &area) side->hideOutFlag();
  }
}

void GameSeatLayerBase::clear() {
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    if (auto side = getPlayerCardsNode(direction)) side->clear();
  }
  hideActionMenu();
  stopActionTick();
  hideGroupNode();
}

// Puts the currently equipped card back on all four sides; the hand adornments are refreshed for
// the own side only.
void GameSeatLayerBase::reloadEquip() {
  const auto back = gMgr().getBagManager()->getCurrentCardBackgroundData();
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    if (auto side = getPlayerCardsNode(direction)) side->setCardBackground(back);
  }
  if (auto own = getPlayerCardsNode(kBottomIndex)) own->updateHandAdorns();
}

// Takes the nodes off the root by hand, because they are children of the root and not of this
// layer. The null checks cover a call before initLayout().
void GameSeatLayerBase::clearLayer() {
  for (const auto& layer : {bottomLayer_, middleLayer_, topLayer_}) {
    if (layer) layer->removeFromParent();
  }
  if (hostNode_) hostNode_->removeFromParent();
}

void GameSeatLayerBase::onExitTransitionStart() {
  // From here on the reload and reset methods return early, so a late event no longer touches the
  // nodes. The pending delayed reload is dropped as well.
  exited_ = true;
  delayedReload_.cancel();
  LayerBase::onExitTransitionStart();
}

// ---- play: applied actions and the turn timer ----

void GameSeatLayerBase::handleOnLastAction() {
  const auto seatData = getSeatData();
  const SeatActionDataPtr action = seatData ? seatData->getLastActionData() : nullptr;
  if (seatData && action) {
    managerPlayerLayer_->showAction(seatData, action);
    managerPlayerLayer_->speakAction(seatData, action);
    resetActionTick(*seatData, *action);
    // Records the discard before the throw below starts, so that the reload at the end of the
    // throw finds the tile and puts the flag on it.
    resetOutFlag(*seatData, action);
    resetGroupNode(*seatData, *action);
    resetRemainCardCount(*seatData, *action);
    resetHandOutCardAnimate(*seatData, *action);
    const int self = getSelfUid();
    // The tip is for a player who really has to pick a tile: it follows the own draw, but not on
    // auto-play and not after ting.
    if (action->getAction() == MjAction::kDraw && action->getUid() == self && !seatData->getIsHostWithUid(self) &&
        !seatData->getTingWithUid(self)) {
      sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"typeId", 2}});
    }
  }
  // Runs even when there is no round or no action, so a winning-tile state from before does not
  // outlive the call.
  winningTiles_.reset();
}

// Decides the timer in order: a win stops it, a seat whose turn it is starts it, and otherwise it
// runs only if the own seat has a claim to answer. With none of these nobody is being waited for,
// and it stops.
void GameSeatLayerBase::resetActionTick(SeatData& seatData, SeatActionData& action) {
  if (action.isWinAction()) return stopActionTick();
  if (const auto direction = seatData.getCurrentActionDirection()) return startActionTick(*direction);
  const auto actions = seatData.getEnableActionArrWithUid(getSelfUid());
  if (actions && !actions->empty()) return startActionTick(kBottomIndex);
  stopActionTick();
}

// Remembers whose discard is flagged. A discard or ting sets it, and the listed claims, gangs and
// wins drop it. Other actions leave it: after uid 2 discards and uid 3 draws, the flag stays with
// uid 2, but if uid 3 plays peng instead, it goes.
void GameSeatLayerBase::resetOutFlag(SeatData& /*seatData*/, const SeatActionDataPtr& action) {
  switch (action->getAction()) {
    case MjAction::kDiscard:
    case MjAction::kTing: lastOutActionData_ = action; break;
    case MjAction::kChow:
    case MjAction::kPeng:
    case MjAction::kChowGang:
    case MjAction::kMingGang:
    case MjAction::kAnGang:
    case MjAction::kChowWin:
    case MjAction::kQiangGangWin: lastOutActionData_.reset(); break;
    default: break;
  }
}

// Once the own ting is applied the panels have done their job. The ting of another player leaves
// them open.
void GameSeatLayerBase::resetGroupNode(SeatData& /*seatData*/, SeatActionData& action) {
  if (action.getAction() == MjAction::kTing && action.getUid() == getSelfUid()) hideGroupNode();
}

void GameSeatLayerBase::resetRemainCardCount(SeatData& seatData, SeatActionData& action) {
  const int kind = action.getAction();
  // The wall count on the compass is refreshed for the two kinds of draw only.
  if (kind != MjAction::kDraw && kind != MjAction::kGangDraw) return;
  centerNode_->setRemainCardCount(seatData.getWallCount(), false);
}

// Starts the throw for a plain discard, one at a time. Every check comes before the tile is
// spoken, so a throw that cannot run is not announced either. A ting action starts no throw here,
// although resetOutFlag() flags its tile.
void GameSeatLayerBase::resetHandOutCardAnimate(SeatData& seatData, SeatActionData& action) {
  if (action.getAction() != MjAction::kDiscard || outCardAnimating_) return;
  const auto direction = seatData.getDirectionWithUid(action.getUid());
  const CardDataPtr tile = action.getFirstCard();
  if (!direction || !tile || !getPlayerCardsNode(direction)) return;
  managerPlayerLayer_->speakCard(action.getUid(), tile->getId());
  playOutCardAnim(*direction, tile);
}

void GameSeatLayerBase::startActionTick(int /*direction*/) {
  const auto seatData = getSeatData();
  if (!seatData) return;
  if (seatData->getNeedDeal()) sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"typeId", 1}});
  // Without a recorded time of the last action the turn is counted from now.
  centerNode_->startTick(seatData->getTickTime(), seatData->getLastTime().value_or(VKTime::GetCurrentTime()));
}

// Restarts the timer from the last action, but only in a round that is dealt and being played. The
// null test on the action covers a missing round too, since the action is null then.
void GameSeatLayerBase::resumeActionTick() {
  const auto seatData = getSeatData();
  const SeatActionDataPtr action = seatData ? seatData->getLastActionData() : nullptr;
  if (!action || seatData->getNeedDeal() || seatData->getStatus() != kSeatPlaying) return;
  resetActionTick(*seatData, *action);
}

void GameSeatLayerBase::stopActionTick() {
  if (centerNode_) centerNode_->stopTick();
}

void GameSeatLayerBase::centerNodeDidActionTimeout(SeatCenterNode& /*compass*/) {
  const auto seatData = getSeatData();
  const SeatActionDataPtr action = seatData ? seatData->getLastActionData() : nullptr;
  // An action that holds no next uids leaves nobody to time out.
  if (!action || !action->getHeldNextUids()) return;
  if (hasUid(action->getNextUids(), getSelfUid())) didSelfActionTimeout();
  // Independent of the own seat's timeout: unless the game AI exists and is enabled, the event to
  // start it is sent for whichever seat ran out of time.
  if (!AiManager::hasInstance() || !AiManager::getInstance().getEnableGameAi()) sendMsg(EVENT_START_GAMEAI);
}

void GameSeatLayerBase::didSelfActionTimeout() {
  const auto seatData = getSeatData();
  // Single play waits for the player: the timer stays at 0 and nobody plays the own seat.
  if (!seatData || getModeType() == kGameSingleMode || !seatData->getIsPlayingWithUid(getSelfUid())) return;
  hideGroupNode();
  hideActionMenu();
  // The bar appears at once, without waiting for seat data. The tick-over event follows only after
  // kTickOverDelay.
  showHostNode();
  NodeHelpers::performWithDelay(*this, [] { sendMsg(EVENT_UI_TICKOVER); }, kTickOverDelay);
}

// ---- claims ----

std::shared_ptr<SeatPlayerCardsData> GameSeatLayerBase::getOwnHand() const {
  const auto seatData = getSeatData();
  return seatData ? seatData->getPlayerCardsDataWithUid(getSelfUid()) : nullptr;
}

// Null when the bottom side is not a BottomPlayerCardsNode, so callers test the result.
BottomPlayerCardsNode* GameSeatLayerBase::getOwnSide() {
  return dynamic_cast<BottomPlayerCardsNode*>(getPlayerCardsNode(kBottomIndex).get());
}

// Each click gets a fresh SeatClaims working on this layer, so that object carries nothing over
// from one claim to the next.
void GameSeatLayerBase::actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, int action) {
  SeatClaims(*this).actionMenuNodeDidSelectedAction(menu, action);
}

void GameSeatLayerBase::hideActionMenu() {
  if (actionMenuNode_) actionMenuNode_->hide();
}

void GameSeatLayerBase::hideGroupNode() {
  // A panel that is already closed is skipped, so hideGroup() does not run on it again. The two
  // panels report their state through different calls.
  if (pairGroupNode_ && pairGroupNode_->getIsShown()) pairGroupNode_->hideGroup();
  if (tingGroupNode_ && tingGroupNode_->isVisible()) tingGroupNode_->hideGroup();
}

// ---- auto-play ----

void GameSeatLayerBase::handleOnHost(int uid) {
  // The bar belongs to the own seat; auto-play of other players does not change it.
  if (uid == getSelfUid()) showHostNode();
}

void GameSeatLayerBase::handleOnNoHost(int uid) {
  if (uid == getSelfUid()) hideHostNode();
}

// On auto-play the seat no longer picks its tile: the discard hint goes with the bar's coming and
// comes back with its going while a discard is due.
void GameSeatLayerBase::showHostNode() {
  hostNode_->show();
  hideActionMenu();
  if (auto* own = getOwnSide()) {
    own->setSelectedCardNode(nullptr);
    own->updateDiscardTutorial();
  }
}

void GameSeatLayerBase::hideHostNode() {
  hostNode_->hide();
  if (auto* own = getOwnSide()) own->updateDiscardTutorial();
}

void GameSeatLayerBase::hostNodeDidClickedCancel(SeatHostNode& /*hostNode*/) {
  if (auto* st = gVKSTMgr()) st->stLESeatCancelAutoClicked();
  // The bar is not hidden here. It goes when handleOnNoHost() or a reload reports that auto-play
  // has ended.
  seatCancelHost();
}

TargetRef GameSeatLayerBase::getController() const {
  auto* root = dynamic_cast<SceneRootLayer*>(&rootLayer_);
  return root ? TargetRef(root->getController()) : TargetRef();
}

void GameSeatLayerBase::seatCancelHost() {
  // Off single play the request needs the server: the controller shows its own notice when the
  // connection is down. Single play answers locally and needs no connection.
  if (auto screen = getController().as<ScreenContext>(); screen && !getIsSingle() && !screen->checkNetword()) return;
  const auto hand = getOwnHand();
  if (!getSeatData()) return;
  const int self = getSelfUid();
  // The uid is copied into the lambda, so a delayed run sends the request for the seat that
  // cancelled.
  auto request = [self] { gMgr().getSeatManager()->requestNohost(self); };
  // With a freshly drawn tile in hand the request waits for kNohostDelay; otherwise it goes out at
  // once.
  if (hand && hand->getDrawCardData()) NodeHelpers::performWithDelay(*this, request, kNohostDelay);
  else request();
}

// ---- deal ----

void GameSeatLayerBase::centerNodeDidFinishedDeal() {
  // A round that went away while the compass spun (a private series finished) has no tiles to
  // deal: its deal ends here, or the root layer would hold back every reload, the next round's
  // deal too.
  if (auto seatData = getSeatData()) {
    dealCardAnim(seatData);
  } else {
    dealDidFinished();
  }
}

void GameSeatLayerBase::dealCardAnim(const std::shared_ptr<SeatData>& seatData) { deal_.dealCardAnim(seatData); }

void GameSeatLayerBase::playerCardsNodeDidFinishedDealAction(PlayerCardsNodeBase& area) {
  deal_.playerCardsNodeDidFinishedDealAction(area);
}

void GameSeatLayerBase::dealDidFinished() { deal_.dealDidFinished(); }

// Null when the root is not a SceneRootLayer. Callers then go on without alerts.
AlertRootLayer* GameSeatLayerBase::getAlertRootLayer() const {
  auto* root = dynamic_cast<SceneRootLayer*>(&rootLayer_);
  return root ? root->getAlertRootLayer().get() : nullptr;
}

void GameSeatLayerBase::showLackingLayer(const pf::Table& params) {
  auto* alerts = getAlertRootLayer();
  // A picker that is already open stays as it is, so a repeated call does not throw away the
  // player's view of it.
  if (!alerts || alerts->getAlertLayerWithId(AlertId::kLacking)) return;
  alerts->popAllAlertLayer(false, true);
  auto picker = SeatLackPickerLayer::create(params);
  alerts->pushAlertLayer(picker);
  picker->setTarget(self());
}

bool GameSeatLayerBase::getIsShowLackingLayer() const {
  auto* alerts = getAlertRootLayer();
  return alerts && alerts->getAlertLayerWithId(AlertId::kLacking);
}

void GameSeatLayerBase::hideLackingLayer() {
  if (auto* alerts = getAlertRootLayer()) alerts->removeAlertLayerWithId(AlertId::kLacking);
}

void GameSeatLayerBase::lackPickerLayerDidSelected(AlertLayerBase& picker, std::optional<int> suit) {
  // Tests whether a suit was given, not its value, so suit 0 counts as a pick. Without a suit the
  // picker just closes and nothing is requested.
  if (suit) {
    managerPlayerLayer_->speak(getSelfUid(), std::string("dingque"));
    // The own pick shows at once, before the server confirms it.
    managerPlayerLayer_->showLack(kBottomIndex, *suit);
    gMgr().getSeatManager()->requestLack(getSelfUid(), *suit);
  }
  picker.hide(false);
}

// ---- winning tiles ----

void GameSeatLayerBase::handCardsNodeDidSelectedCard(BottomHandCardsNode& row, const CardNodePtr& view) {
  winningTiles_.handCardsNodeDidSelectedCard(row, view);
}

void GameSeatLayerBase::handCardsNodeDidClickedTing(BottomHandCardsNode& row) {
  winningTiles_.handCardsNodeDidClickedTing(row);
}

void GameSeatLayerBase::showTingGroup(const std::vector<std::shared_ptr<SeatWaitWinData>>& tiles, bool showPoints,
                                      bool toggle, bool isSingle) {
  winningTiles_.showTingGroup(tiles, showPoints, toggle, isSingle);
}

bool GameSeatLayerBase::isVisibleTingGroup() const { return winningTiles_.isVisibleTingGroup(); }

// ---- end of the hand ----

void GameSeatLayerBase::handleSeatEnd() {
  hideHostNode();
  hideGroupNode();
  hideActionMenu();
  // While the lucky package alert is open the whole stack of alerts is left in place, not just
  // that one.
  if (auto* alerts = getAlertRootLayer(); alerts && !alerts->getAlertLayerWithId(AlertId::kLuckyPackage)) {
    alerts->popAllAlertLayer(false, false);
  }
  stopActionTick();
  const auto seatData = getSeatData();
  // The menu, panels and timer are already closed at this point, so they do not linger when the
  // round is gone.
  if (!seatData) return;
  for (const auto& hand : seatData->getPlayerCardsDataArr()) {
    if (auto side = getPlayerCardsNode(hand->getDirection())) side->setHandCardFallState();
  }
  showSeatEndAnimate();
}

// Null until the seat manager has a round end that carries settlement data. Both the banner and
// the settle screen depend on it.
static SeatLocalSettleDataPtr localSettleData() {
  auto* end = gMgr().getSeatManager()->getRoundEnd();
  return end ? end->getLocalSettleData() : nullptr;
}

void GameSeatLayerBase::showSeatEndAnimate() {
  if (!getSeatData()) return;
  const auto settle = localSettleData();
  // Without settlement data the hand is announced as a tie.
  const int status = settle ? settle->getWinStatusWithDirection(kBottomIndex) : kTieStatus;
  auto banner = newSettleEndAlertLayer(status);
  if (auto* alerts = getAlertRootLayer()) alerts->pushAlertLayer(banner);
  banner->setTarget(self());
  // The banner can be closed during either wait. The weak pointer lets the callbacks notice this
  // and does not keep the banner alive.
  std::weak_ptr<SeatEndAlertLayerBase> weakBanner = banner;
  NodeHelpers::performWithDelay(*banner, [this, weakBanner] {
    auto shown = weakBanner.lock();
    if (!shown) return;
    // Read only after the first wait, so it takes the settle delay as it stands then. If the least
    // delay were 1 second, a settle delay of 2.5 would give 2.5 and one of 0.4 would give 1.
    const float delay = std::max(kLeastPlayDelay, managerPlayerLayer_->getSettleDelayTime());
    NodeHelpers::performWithDelay(*shown, [weakBanner] {
      if (auto playing = weakBanner.lock()) playing->play();
    }, delay);
  }, getSettleShowDelay());
}

// Any status other than win or lose gets the tie banner.
std::shared_ptr<SeatEndAlertLayerBase> GameSeatLayerBase::newSettleEndAlertLayer(int winStatus) {
  switch (winStatus) {
    case kWinStatus: return SeatEndAlertLayerBase::create<SeatEndWinAlertLayer>();
    case kLoseStatus: return SeatEndAlertLayerBase::create<SeatEndLoseAlertLayer>();
    default: return SeatEndAlertLayerBase::create<SeatEndTieAlertLayer>();
  }
}

void GameSeatLayerBase::settleEndAnimateDidFinished(SeatEndAlertLayerBase& banner) {
  // The settle screen is pushed before the banner goes, so the bare table does not show between
  // them.
  showSeatSettle();
  banner.hide(false);
}

void GameSeatLayerBase::showSeatSettle() {
  const auto settle = localSettleData();
  // Without settlement data no screen opens, although showSeatEndAnimate() has still shown its
  // banner.
  if (!getSeatData() || !settle) return;
  auto screen = newSettleLayer(settle);
  if (auto* alerts = getAlertRootLayer()) alerts->pushAlertLayer(screen);
  screen->setTarget(self());
  // Cleared only after the screen has been created, so the early return above leaves the mark
  // untouched.
  if (auto* end = gMgr().getSeatManager()->getRoundEnd()) end->setIsNeedShowSettleLayer(false);
}

std::shared_ptr<AlertLayerBase> GameSeatLayerBase::newSettleLayer(const SeatLocalSettleDataPtr& settleData) {
  return SettleLayer::create(pf::Table{{"settleCellName", settleCellName_}}, settleData);
}

void GameSeatLayerBase::settleLayerDidClickedShare(SettleLayer& /*screen*/) {
  // Does nothing when the controller cannot share the screen.
  if (auto share = getController().as<ScreenShareTarget>()) share->shareToWeChat();
}

void GameSeatLayerBase::settleLayerDidClickedContinue(SettleLayer& screen) {
  // The table is emptied here unless the manager says that its seat needs clearing. A missing
  // manager or an unset answer counts as no, so the table is emptied then too.
  if (!gameManager_ || !gameManager_->getIsNeedClearSeat().value_or(false)) clear();
  // The players stay in place only for a game that is kept alive for another round.
  if (gameManager_ && !gameManager_->getKeepalive()) gameManager_->clearPlayer();
  // The target hears of it while the settle screen is still up; hiding comes afterwards.
  if (auto target = std::dynamic_pointer_cast<SeatLayerCallback>(getTarget())) target->seatLayerDidShowedSettle(*this);
  screen.hide(true);
  AppToLaunch::autoShowUpdateAlert();
}

// Back does exactly the same as Continue; what follows is up to the callback target.
void GameSeatLayerBase::settleLayerDidClickedBack(SettleLayer& screen) { settleLayerDidClickedContinue(screen); }

}  // namespace mj
