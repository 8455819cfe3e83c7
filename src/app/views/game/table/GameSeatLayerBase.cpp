/*
 * Draws the four sides of a table from the round model and paces how often that happens. Requests
 * enter through reloadData, which runs immediateReloadData at once or puts it on a short timer;
 * that call fetches the seat data anew, clears the table when there is none, and otherwise refills
 * the sides, directly or through finishDeal. Side views are built on first use and kept by
 * direction. The flags for exit, a pending reload and a running throw decide whether a reload goes
 * through. initLayout has to run first, since the timer node and the sub-layers come from it.
 */
#include "app/views/game/table/GameSeatLayerBase.h"

#include "app/AppInit.h"
#include "app/configs/IdConfig.h"
#include "app/extensions/NodeHelpers.h"
#include "app/models/base/GameManagerBase.h"
#include "app/models/seat/SeatData.h"
#include "app/views/game/seat/bottom/BottomHandNode.h"
#include "app/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "app/views/game/seat/left/LeftHandNode.h"
#include "app/views/game/seat/left/LeftPlayerCardsNode.h"
#include "app/views/game/seat/right/RightHandNode.h"
#include "app/views/game/seat/right/RightPlayerCardsNode.h"
#include "app/views/game/seat/top/TopHandNode.h"
#include "app/views/game/seat/top/TopPlayerCardsNode.h"
#include "app/views/game/table/GameTableZorder.h"

namespace mj {
namespace {

// Stacking of the sides on the bottom layer: the own side in front, the animated hands above all.
constexpr int kTopSideZ = 7, kLeftSideZ = 8, kRightSideZ = 9, kBottomSideZ = 10, kHandZ = 15;

}  // namespace

// The root layer is kept as a plain reference, so it must outlive this object. Nodes are left to
// initLayout, because a virtual call made in a constructor would not reach a derived class.
GameSeatLayerBase::GameSeatLayerBase(pf::Node& rootLayer, std::shared_ptr<GameManagerBase> gameManager,
                                     std::string settleCellName)
    : rootLayer_(rootLayer), gameManager_(std::move(gameManager)), settleCellName_(std::move(settleCellName)) {}

void GameSeatLayerBase::initLayout() {
  bottomLayer_ = pf::Node::create();
  middleLayer_ = pf::Node::create();
  topLayer_ = pf::Node::create();
  rootLayer_.addChild(bottomLayer_, kGameSeatZorderBottom);
  rootLayer_.addChild(middleLayer_, kGameSeatZorderMiddle);
  rootLayer_.addChild(topLayer_, kGameSeatZorderTop);
  // The delay runs on a node of its own, so that stopping all its actions cancels a waiting reload
  // and leaves actions on this layer, such as the one in finishDeal, alone.
  reloadTimer_ = pf::Node::create();
  addChild(reloadTimer_);
}

std::shared_ptr<SeatData> GameSeatLayerBase::getSeatData() const {
  return gameManager_ ? gameManager_->getSeatData() : nullptr;
}
bool GameSeatLayerBase::getIsPause() const { return gameManager_ && gameManager_->getIsPause(); }
int GameSeatLayerBase::getSelfUid() const { return gameManager_ ? gameManager_->getSelfUid() : 0; }

void GameSeatLayerBase::reloadData(bool isDealing) {
  if (exited_) return;
  if (isDealing || !getSeatData()) {
    immediateReloadData(isDealing);
    return;
  }
  // The first request arms the timer and later ones ride along: calls at 0, 10 and 20 ms give one
  // reload about 33 ms after the first, drawn from the model as it stands then.
  if (reloadPending_) return;
  reloadPending_ = true;
  NodeHelpers::performWithDelay(*reloadTimer_, [this] {
    reloadPending_ = false;
    immediateReloadData(false);
  }, kReloadDelay);
}

void GameSeatLayerBase::immediateReloadData(bool isDealing) {
  if (exited_ || outCardAnimating_) return;
  // This reload makes a waiting one redundant. Flag and timer are cleared together: with the timer
  // stopped but the flag left set, reloadData would turn away every later delayed request.
  reloadPending_ = false;
  reloadTimer_->stopAllActions();
  ++immediateReloads_;
  const auto seatData = getSeatData();
  resetSeatData(seatData, isDealing);
  if (!seatData) return;
  if (!isDealing) {
    updateSeatPlayerCards(seatData);
    return;
  }
  finishDeal();
}

// Hook for derived layers, run before the sides are filled. The base acts only on missing data.
void GameSeatLayerBase::resetSeatData(const std::shared_ptr<SeatData>& seatData, bool /*isDealing*/) {
  if (exited_) return;
  if (!seatData) clear();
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
  const bool selfInSeat = seatData->getPlayerCardsDataWithUid(self) != nullptr;
  for (const auto& hand : seatData->getPlayerCardsDataArr()) {
    const auto side = getPlayerCardsNode(hand->getDirection());
    // A hand without a direction, or with one outside the four, has no side and is skipped.
    if (!side) continue;
    side->setSelfInSeat(selfInSeat);
    side->setShowUid(showUid);
    side->setIsPause(pause);
    side->setSelfTinged(tinged);
    // The flags above are set first, so they already hold the new values when the side takes its
    // hand.
    side->resetData(hand);
  }
}

void GameSeatLayerBase::finishDeal() {
  // Until the deal is animated, the dealt hands show at once and the deal ends on the next frame.
  updateSeatPlayerCards(getSeatData());
  // Runs on this node and not on reloadTimer_, because another immediate reload stops the timer's
  // actions and would take the end of the deal with them.
  NodeHelpers::performWithDelay(*this, [this] {
    if (exited_) return;
    if (auto target = std::dynamic_pointer_cast<SeatLayerCallback>(getTarget())) {
      target->seatLayerDidFinishedDealAction(*this);
    }
  }, 0);
}

// Puts a side's animated hand just outside its table edge: its centre on the edge's middle, moved
// out by half its own size.
static void placeHand(pf::Node& hand, int direction) {
  const pf::Size size = hand.getContentSize();
  const pf::Vec2 anchor = hand.getAnchorPoint();
  const float cx = static_cast<float>(displayTable.cx), cy = static_cast<float>(displayTable.cy);
  pf::Vec2 centre;
  switch (direction) {
    case kBottomIndex: centre = {cx, static_cast<float>(displayTable.bottom) - size.height / 2}; break;
    case kRightIndex: centre = {static_cast<float>(displayTable.right) + size.width / 2, cy}; break;
    case kTopIndex: centre = {cx, static_cast<float>(displayTable.top) + size.height / 2}; break;
    default: centre = {static_cast<float>(displayTable.left) - size.width / 2, cy}; break;
  }
  // setPosition places the anchor point, not the centre, so the difference is taken off. With a
  // width of 100 and an anchor x of 0, x becomes centre.x - 50; with an anchor of 0.5 nothing
  // shifts.
  hand.setPosition(centre.x - (0.5f - anchor.x) * size.width, centre.y - (0.5f - anchor.y) * size.height);
}

// Builds a side and its animated hand as siblings on the bottom layer, so the hand's z of 15 lifts
// it above every side and not just its own. shared_from_this requires that a shared_ptr already
// owns this layer.
template <class Side, class Hand>
std::shared_ptr<PlayerCardsNodeBase> GameSeatLayerBase::makeSide(int zorder) {
  auto side = PlayerCardsNodeBase::create<Side>();
  side->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  auto hand = HandNodeBase::create<Hand>(HandNodeBase::Options{.id = 1});
  placeHand(*hand, side->getDirection());
  side->setHandNode(hand);
  bottomLayer_->addChild(side, zorder);
  bottomLayer_->addChild(hand, kHandZ);
  return side;
}

std::shared_ptr<PlayerCardsNodeBase> GameSeatLayerBase::getPlayerCardsNode(std::optional<int> direction) {
  if (!direction) return nullptr;
  if (auto found = sides_.find(*direction); found != sides_.end()) return found->second;
  std::shared_ptr<PlayerCardsNodeBase> side;
  switch (*direction) {
    case kBottomIndex: side = makeSide<BottomPlayerCardsNode, BottomHandNode>(kBottomSideZ); break;
    case kRightIndex: side = makeSide<RightPlayerCardsNode, RightHandNode>(kRightSideZ); break;
    case kTopIndex: side = makeSide<TopPlayerCardsNode, TopHandNode>(kTopSideZ); break;
    case kLeftIndex: side = makeSide<LeftPlayerCardsNode, LeftHandNode>(kLeftSideZ); break;
    default: return nullptr;
  }
  // Stored only after a known direction was built, so the map never holds a null side.
  sides_[*direction] = side;
  return side;
}

void GameSeatLayerBase::playOutCardAnim(int direction, const CardDataPtr& tile) {
  const auto side = getPlayerCardsNode(direction);
  // Without a tile no throw starts and no end would come.
  if (!side || !tile) return;
  // Set before the throw starts: if the end callback came at once, setting it afterwards would
  // leave the flag on and block all reloads.
  outCardAnimating_ = true;
  side->playHandOutCardAnim(tile, [this] {
    // Must fall before the reload, which returns at once while the flag is set.
    outCardAnimating_ = false;
    immediateReloadData(false);
  });
}

void GameSeatLayerBase::playerCardsNodeDidOutCardAnim(PlayerCardsNodeBase& area) {
  for (const auto& [direction, side] : sides_) {
    if (side.get() != &area) side->hideOutFlag();
  }
}

void GameSeatLayerBase::clear() {
  // Asks through getPlayerCardsNode, so a side that does not exist yet is created here and then
  // cleared.
  for (int direction : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
    if (auto side = getPlayerCardsNode(direction)) side->clear();
  }
}

void GameSeatLayerBase::clearLayer() {
  for (const auto& layer : {bottomLayer_, middleLayer_, topLayer_}) {
    if (layer) layer->removeFromParent();
  }
}

void GameSeatLayerBase::onExitTransitionStart() {
  // Stopping the timer does not reach the callback of a running throw; this flag makes the reload
  // at its end do nothing.
  exited_ = true;
  reloadTimer_->stopAllActions();
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
