/*
 * Carries a choice from the claim menu to the seat manager as a numbered request. The menu handler
 * reads the round's last action and the own hand, then either sends through sendClaim or goes by
 * chooseMeld, which may wait for the meld panel. The helper keeps only a reference to the seat
 * layer, so a panel callback builds a fresh helper and reads the round data anew.
 */
#include "ui/views/game/table/SeatClaims.h"

#include "services/ManagerRegistry.h"
#include "rules/mahjongLogic/MjAction.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatWillAction.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/SeatPairGroupNode.h"

namespace mj {

// The menu closes before any check, so it is gone even when there is no hand or last action and
// nothing is sent.
void SeatClaims::actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, int action) {
  menu.hide();
  const auto seatData = seat_.getSeatData();
  const auto hand = seat_.getOwnHand();
  const SeatActionDataPtr last = seatData ? seatData->getLastActionData() : nullptr;
  if (!hand || !last) return;
  const int self = seat_.getSelfUid();
  // A choice made by hand ends the seat's auto-play first, a pass included.
  if (seatData->getIsHostWithUid(self)) seat_.seatCancelHost();
  auto* own = seat_.getOwnSide();
  if (own) own->setSelectedCardNode(nullptr);
  const CardDataPtr tile = last->getFirstCard();
  // The request carries the number after the last action's: with 7 as the last, the claim goes out
  // as 8.
  const int number = last->getNumber() + 1;
  switch (action) {
    case MjAction::kChow: return chooseMeld(MjAction::kChow, hand->getChowArr(tile), number);
    case MjAction::kAnGang:
      // The own side is choosing a kong until one goes out or the choice is cancelled.
      if (own) own->setIsWillGang(true);
      return chooseMeld(MjAction::kGang, hand->getGangArr(tile), number);
    case MjAction::kDrawWin:
      seat_.hideGroupNode();
      return sendClaim(MjAction::kWin, nullptr, number);
    case MjAction::kDouble: return sendClaim(MjAction::kDouble, nullptr, number);
    case MjAction::kPeng: return sendClaim(MjAction::kPeng, hand->getPeng(tile), number);
    case MjAction::kPass: {
      const SeatActionDataPtr pass = SeatWillAction::createWillPass(seatData.get(), self);
      if (pass) gMgr().getSeatManager()->requestAction(pass, number);
      return;
    }
    // Ready sends no request here: the panel opens with no melds and no choice callback, just a
    // cancel that restores the hand tiles and the menu.
    case MjAction::kTing: {
      if (!own) return;
      own->showTingTips();
      GameSeatLayerBase* seat = &seat_;
      seat_.getPairGroupNode()->showGroup({}, nullptr, [seat] {
        if (auto* side = seat->getOwnSide()) side->setHandCardsNormalState();
        SeatClaims(*seat).reopenActionMenu();
      });
      return;
    }
    default: return sendClaim(action, nullptr, number);
  }
}

// The panel's answers come later: they reach the seat layer, not this short-lived helper.
void SeatClaims::chooseMeld(int kind, const std::optional<PairDataArr>& choices, int number) {
  // No list or an empty one sends nothing, one meld goes out without asking, and two or more wait
  // for the panel.
  if (!choices || choices->size() <= 1) {
    endKongChoice();
    if (choices && !choices->empty()) sendClaim(kind, choices->front(), number);
    return;
  }
  GameSeatLayerBase* seat = &seat_;
  seat_.getPairGroupNode()->showGroup(
      *choices,
      [seat, kind, number](const PairDataPtr& pair) {
        SeatClaims claims(*seat);
        claims.endKongChoice();
        claims.sendClaim(kind, pair, number);
      },
      [seat] {
        SeatClaims claims(*seat);
        claims.endKongChoice();
        claims.reopenActionMenu();
      });
}

void SeatClaims::endKongChoice() {
  if (auto* own = seat_.getOwnSide()) own->setIsWillGang(false);
}

void SeatClaims::reopenActionMenu() {
  auto* own = seat_.getOwnSide();
  const auto& hand = own ? own->getData() : nullptr;
  if (!hand) return;
  // The hand is asked again, so the menu offers what is allowed at the moment of the cancel.
  const auto actions = hand->getEnableActionArr();
  if (!actions.empty()) seat_.getActionMenuNode()->show(actions);
}

void SeatClaims::sendClaim(int kind, const PairDataPtr& pair, int number) {
  const auto seatData = seat_.getSeatData();
  if (!seatData) return;
  const SeatActionDataPtr record =
      SeatWillAction::createWillAction(seatData.get(), seat_.getSelfUid(), kind, nullptr, pair);
  if (record) gMgr().getSeatManager()->requestAction(record, number);
}

}  // namespace mj
