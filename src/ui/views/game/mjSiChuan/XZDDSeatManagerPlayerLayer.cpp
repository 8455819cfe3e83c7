/*
 * Extends the Sichuan overlay with one hidden flag per seat direction and with a check for the
 * two-player finish. Resetting the seat data gathers the hands by direction and shows or hides the
 * flags held in winEndFlagNodeMap_. The finish check is reached from two sides, the four win
 * actions and the confirm-lose message, because either can be the last condition to come true.
 * When it passes, it plays the centre effect and sends the directions of the remaining players
 * over the message bus.
 */
#include "ui/views/game/mjSiChuan/XZDDSeatManagerPlayerLayer.h"

#include <limits>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "services/utils/MsgManager.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/mjSiChuan/SeatWinEndFlagNode.h"
#include "ui/views/game/mjSiChuan/SiChuanXueZhanDaoDiAnim.h"

namespace mj {

namespace {
constexpr int kWinEndFlagRootZ = 1;
// A uid no seat has, so that no seat is left out of a count.
constexpr int kNoSeatUid = std::numeric_limits<int>::min();
}  // namespace

// The message handler holds a bare this, so the registration must also end here, in case the layer
// is destroyed without going through its exit transition.
XZDDSeatManagerPlayerLayer::~XZDDSeatManagerPlayerLayer() { unregAllMsg(this); }

void XZDDSeatManagerPlayerLayer::initLayout(const Params& params) {
  SiChuanSeatManagerPlayerLayer::initLayout(params);
  initWinEndFlagNode();
}

void XZDDSeatManagerPlayerLayer::onEnterTransitionFinish() {
  SiChuanSeatManagerPlayerLayer::onEnterTransitionFinish();
  // Registered on entering and dropped on exiting, so confirm-lose messages are handled only while
  // the layer is on stage.
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleConfirmLose(event); },
         EVENT_PUBLISH_CONFIRM_LOSE);
}

void XZDDSeatManagerPlayerLayer::onExitTransitionStart() {
  SiChuanSeatManagerPlayerLayer::onExitTransitionStart();
  unregAllMsg(this);
}

void XZDDSeatManagerPlayerLayer::setIsDealing(bool isDealing) {
  // An unchanged state returns before the base call, so neither the base work nor the hiding of
  // flags is repeated.
  if (getIsDealing() == isDealing) return;
  SiChuanSeatManagerPlayerLayer::setIsDealing(isDealing);
  if (isDealing) hideWinEndFlagNode();
}

void XZDDSeatManagerPlayerLayer::resetSeatData(const SeatDataPtr& seatData, bool isDealing) {
  // Tests the overlay's stored dealing state, not the isDealing argument. While it is set the
  // whole reset is skipped, the base part included, so flags hidden by setIsDealing stay hidden.
  if (getIsDealing()) return;
  SiChuanSeatManagerPlayerLayer::resetSeatData(seatData, isDealing);
  HandMap hands;
  if (seatData) {
    for (const auto& hand : seatData->getPlayerCardsDataArr()) {
      // Keyed by direction to match the flag map; null hands are skipped, and a later hand with
      // the same direction replaces the earlier one.
      if (hand) hands[hand->getDirection()] = hand;
    }
  }
  resetWinEndFlagNode(seatData, hands, seatData ? std::optional<int>(seatData->getStatus()) : std::nullopt);
}

// ---- win-end flags ----

void XZDDSeatManagerPlayerLayer::initWinEndFlagNode() {
  // Emptying the map first makes getWinEndFlagNode build new flags under the new root instead of
  // returning the old ones.
  winEndFlagNodeMap_.clear();
  winEndFlagRoot_ = pf::Node::create();
  addChild(winEndFlagRoot_, kWinEndFlagRootZ);
  for (int direction : getDirectionList()) getWinEndFlagNode(direction);
}

// Returns the cached flag of a direction or builds it on first request, placed, scaled and hidden.
// A flag that could not be created is not stored, so the result is null and the next request tries
// again.
std::shared_ptr<SeatWinEndFlagNode> XZDDSeatManagerPlayerLayer::getWinEndFlagNode(int direction) {
  if (auto found = winEndFlagNodeMap_.find(direction); found != winEndFlagNodeMap_.end()) return found->second;
  auto flag = newWinEndFlagNode(pf::Table{{"direction", direction}});
  if (!flag) return nullptr;
  const Place spot = getWinEndFlagNodeCenter(direction);
  flag->setPosition(spot.x, spot.y);
  flag->setScale(spot.scale);
  flag->hide();
  // Covers a request that arrives before initWinEndFlagNode has made the root.
  if (!winEndFlagRoot_) {
    winEndFlagRoot_ = pf::Node::create();
    addChild(winEndFlagRoot_, kWinEndFlagRootZ);
  }
  winEndFlagRoot_->addChild(flag);
  winEndFlagNodeMap_[direction] = flag;
  return flag;
}

void XZDDSeatManagerPlayerLayer::resetWinEndFlagNode(const SeatDataPtr&, const HandMap& hands, std::optional<int>) {
  for (const auto& [direction, flag] : winEndFlagNodeMap_) {
    // A direction without a hand counts as not finished. With null seat data the hand map is
    // empty, so every flag is hidden.
    const auto hand = findHand(hands, direction);
    if (hand && hand->getChargeStatus() == ChargeStatus::kWinEnd) flag->show();
    else flag->hide();
  }
}

void XZDDSeatManagerPlayerLayer::hideWinEndFlagNode() {
  for (const auto& [direction, flag] : winEndFlagNodeMap_) flag->hide();
}

// ---- the blood-battle moment ----

void XZDDSeatManagerPlayerLayer::playXueZhanDaoDiAnim() { addCenterEffect(SiChuanXueZhanDaoDiAnim::create()); }

XZDDSeatManagerPlayerLayer::SeatDataPtr XZDDSeatManagerPlayerLayer::getTargetSeatData() const {
  // The result is null when there is no target or when it is not a GameSeatLayerBase; callers must
  // check it.
  const auto seatLayer = std::dynamic_pointer_cast<GameSeatLayerBase>(getTarget());
  return seatLayer ? seatLayer->getSeatData() : nullptr;
}

void XZDDSeatManagerPlayerLayer::checkXueZhanDaoDiPlayers(SeatDataPtr seatData) {
  if (!seatData) seatData = getTargetSeatData();
  if (!seatData) return;
  // No seat is excluded: an impossible uid.
  const auto inPlay = seatData->getOtherNotWinAndPlayUids(kNoSeatUid);
  // Both conditions must hold: with three uids left, or with two while a confirmation is still
  // open, nothing happens, and a later win or confirm-lose message runs the check again.
  if (inPlay.size() != 2 || !seatData->getIsAllConfirmLose()) return;
  playXueZhanDaoDiAnim();
  pf::Table directions = pf::Table::array();
  for (int uid : inPlay) {
    // A uid without a direction is left out, so the list sent can be shorter than the two uids
    // counted.
    if (const auto direction = seatData->getDirectionWithUid(uid)) directions.push_back(*direction);
  }
  sendMsg(kShowHeadFireEvent, BusPayload(pf::Table{{"directions", directions}}));
}

// Only sends the message; putting the fire out is up to whoever listens for kHideHeadFireEvent.
void XZDDSeatManagerPlayerLayer::hideHeadFileEffect() { sendMsg(kHideHeadFireEvent); }

void XZDDSeatManagerPlayerLayer::handleConfirmLose(const BusPayload&) {
  const auto seatData = getTargetSeatData();
  if (!seatData || !seatData->getIsAllConfirmLose()) return;
  checkXueZhanDaoDiPlayers(seatData);
}

// ---- wins ----

void XZDDSeatManagerPlayerLayer::showDrawWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData,
                                                   int uid) {
  // The base shows the win first, and the finish check follows. The other three win actions keep
  // the same order.
  SiChuanSeatManagerPlayerLayer::showDrawWinAction(seatData, actionData, uid);
  checkXueZhanDaoDiPlayers(seatData);
}

void XZDDSeatManagerPlayerLayer::showQiangGangWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData,
                                                        int uid, int fromUid) {
  SiChuanSeatManagerPlayerLayer::showQiangGangWinAction(seatData, actionData, uid, fromUid);
  checkXueZhanDaoDiPlayers(seatData);
}

void XZDDSeatManagerPlayerLayer::showDiscardGangWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData,
                                                          int uid, int fromUid) {
  SiChuanSeatManagerPlayerLayer::showDiscardGangWinAction(seatData, actionData, uid, fromUid);
  checkXueZhanDaoDiPlayers(seatData);
}

void XZDDSeatManagerPlayerLayer::showChowWinAction(const SeatDataPtr& seatData, const ActionPtr& actionData, int uid,
                                                   int fromUid) {
  SiChuanSeatManagerPlayerLayer::showChowWinAction(seatData, actionData, uid, fromUid);
  checkXueZhanDaoDiPlayers(seatData);
}

}  // namespace mj
