/*
 * Starts the sides' deal animations and, when the first one reports its end, moves the round on.
 * dealCardAnim gives each side its tiles and its turn in the order, the sides report to
 * playerCardsNodeDidFinishedDealAction, and a flag lets one report through to dealDidFinished,
 * which picks the next step from the round's status.
 */
#include "ui/views/game/table/SeatDeal.h"

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NodeHelpers.h"
#include "table/games/GameManagerBase.h"
#include "table/seat/SeatData.h"
#include "ui/views/game/table/GameSeatLayerBase.h"

namespace mj {

void SeatDeal::dealCardAnim(const std::shared_ptr<SeatData>& seatData) {
  for (const auto& hand : seatData->getPlayerCardsDataArr()) seat_.getPlayerCardsNode(hand->getDirection());
  // A banker without a position counts as position 0.
  const int banker = seatData->getPositionWithUid(seatData->getBid()).value_or(0);
  const int count = seatData->getPlayerCount();
  const bool selfInSeat = seatData->getPlayerCardsDataWithUid(seat_.getSelfUid()) != nullptr;
  const bool pause = seat_.getIsPause();
  const auto& manager = seat_.getGameManager();
  const auto showUid = manager ? manager->getShowUid() : std::nullopt;
  for (const auto& hand : seatData->getPlayerCardsDataArr()) {
    const auto side = seat_.getPlayerCardsNode(hand->getDirection());
    if (!side) continue;
    side->setSelfInSeat(selfInSeat);
    side->setIsPause(pause);
    side->setShowUid(showUid);
    int order = seatData->getPositionWithUid(hand->getUid()).value_or(0) - banker;
    // Positions before the banker wrap round: with four players and the banker at 2, position 1
    // gives -1 + 4 = 3 and deals last.
    if (order < 0) order += count;
    side->playDealAction(hand->getUIHandCardDataArr(), order);
  }
}

// The guard runs on the seat layer, so it ends with the layer.
void SeatDeal::playerCardsNodeDidFinishedDealAction(PlayerCardsNodeBase& /*area*/) {
  if (dealFinishedGuard_) return;
  dealFinishedGuard_ = true;
  NodeHelpers::performWithDelay(seat_, [this] { dealFinishedGuard_ = false; }, kDealFinishedGuard);
  dealDidFinished();
}

void SeatDeal::dealDidFinished() {
  if (const auto seatData = seat_.getSeatData()) {
    if (seatData->getStatus() == kSeatLack) {
      const auto hand = seat_.getOwnHand();
      // Without a best suit the layer is given 0.
      if (hand) seat_.showLackingLayer(pf::Table{{"bestLack", hand->getBestLackCardType().value_or(0)}});
    } else if (seatData->getStatus() == kSeatPlaying && seatData->getLastActionData()) {
      seat_.resetActionTick(*seatData, *seatData->getLastActionData());
    }
    sendMsg(EVENT_START_GAMEAI);
  } else {
    printInfo("Warning: GameSeatLayerBase:dealDidFinished seatData == nil");
  }
  // The target hears of the end even when there is no round data.
  if (auto target = std::dynamic_pointer_cast<SeatLayerCallback>(seat_.getTarget())) {
    target->seatLayerDidFinishedDealAction(seat_);
  }
}

}  // namespace mj
