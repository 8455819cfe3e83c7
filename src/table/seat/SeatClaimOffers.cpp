/*
 * Turns each action the round applies into flags for what one seat may do next, and turns those
 * flags into buttons and auto-play decisions. didAction clears the flags, then sets them through
 * the offer helpers, which put most of their tests to the seat so that a seat type can narrow
 * them. The button and pass queries read the flags as the last didAction or pass left them. The
 * meld and win tests further down look at held tiles, the drawn tile and the laid-out melds, and
 * change no flag.
 */
#include "table/seat/SeatClaimOffers.h"

#include <algorithm>

#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatHand.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

namespace A = MjAction;

// Developer builds can end every round without a winner.
bool isFlowForced() {
  if (kIsRelease) return false;
  const pf::Table& data = VKData();
  if (!data.is_object()) return false;
  auto it = data.find("debugFlowOpen");
  if (it == data.end()) return false;
  // The switch is on for true or a non-zero number; another type, such as a string, leaves it off.
  return it->is_boolean() ? it->get<bool>() : it->is_number() && it->get<double>() != 0;
}

// Id 0 stands for no card; tile ids start at 1, so it matches no real tile.
int cardId(const CardDataPtr& card) { return card ? card->getId() : 0; }

}  // namespace

// ---------------------------------------------------------------- the offers

void SeatClaimOffers::clearEnableFlags() {
  enableDiscard_ = enableDraw_ = enableGangDraw_ = false;
  enableChow_ = enablePeng_ = enableGang_ = enableTing_ = enableDouble_ = enableWin_ = false;
}

void SeatClaimOffers::pass() {
  enableChow_ = enablePeng_ = enableGang_ = enableTing_ = enableDouble_ = enableWin_ = false;
}

bool SeatClaimOffers::anyOfferSet() const {
  return enableChow_ || enablePeng_ || enableGang_ || enableTing_ || enableDouble_ || enableWin_;
}

// Doubling is offered only together with a win. A negative cap means no limit; with a cap of 3, a
// seat whose getDouble is 2 may double again and one at 3 may not.
void SeatClaimOffers::offerWin() {
  enableWin_ = true;
  const int cap = seat_.getMaxDouble();
  if (seat_.getEnableRequestDouble() && (cap < 0 || seat_.getDouble() < cap)) enableDouble_ = true;
}

void SeatClaimOffers::offerTing() {
  if (seat_.getEnableRequestTing() && !seat_.getTing() && !seat_.getTingDict().empty()) enableTing_ = true;
}

void SeatClaimOffers::offerClaims(const CardDataPtr& card, int discarderUid) {
  auto chows = seat_.getChowArr(card);
  // A chow is open only to the seat whose left neighbour let the tile go, while the pung and kong
  // below may come from any seat.
  if (seat_.getEnableRequestChow() && seat_.isLeftUid(discarderUid) && chows && !chows->empty()) enableChow_ = true;
  if (seat_.getPeng(card)) enablePeng_ = true;
  auto gangs = getGangArr(card);
  if (gangs && !gangs->empty()) enableGang_ = true;
}

void SeatClaimOffers::offerOwnGang(const CardDataPtr& card) {
  auto gangs = getGangArr(card);
  if (gangs && !gangs->empty()) enableGang_ = true;
}

void SeatClaimOffers::didAction(SeatActionData& action, bool clearOnly) {
  // Clearing comes before the early returns, so an action that does not concern this seat cannot
  // leave an earlier offer standing.
  clearEnableFlags();
  if (clearOnly) return;
  if (seat_.getSeatStatus() != kSeatPlaying || seat_.getChargeStatus() != ChargeStatus::kInit) return;
  const std::vector<int>& next = action.getNextUids();
  if (!seat_.isInNextUids(next)) {
    printInfo("not isInNextUids");
    return;
  }

  const int uid = seat_.getUid();
  const bool host = seat_.getHost();
  int kind = action.getAction();
  // The start flag must be taken before the next line rewrites a start as a draw; in the other
  // order it would be false for every action.
  seat_.setIsStart(kind == A::kGameStart);
  if (kind == A::kGameStart) kind = A::kDraw;
  if (action.isWinAction()) {
    // After a win only the first of the next uids draws, even when the list names several seats.
    if (!next.empty() && next.front() == uid) enableDraw_ = true;
    return;
  }

  const CardDataPtr tile = action.getFirstCard();
  const bool self = action.getUid() == uid;
  switch (kind) {
    case A::kDraw:
    case A::kGangDraw:
      if (!self) return;
      enableDiscard_ = true;
      // A seat on auto-play gets no ting or kong offer but may still get the win offer, and that
      // offer keeps getNeedAutoDiscard false.
      if (!host) {
        offerTing();
        offerOwnGang(tile);
      }
      // With a null card the base getCanWin tests the drawn tile.
      if (seat_.getCanWin(nullptr, kind)) offerWin();
      return;
    case A::kChow:
    case A::kPeng:
      if (!self) return;
      enableDiscard_ = true;
      if (!host) offerTing();
      return;
    case A::kChowGang:
    case A::kMingGang:
    case A::kAnGang:
      if (self) {
        // The seat that made the kong draws its replacement tile. For the others only kMingGang, a
        // pung raised to a kong, leaves a chance to win on the added tile.
        enableGangDraw_ = true;
      } else if (kind == A::kMingGang && seat_.getCanQiangGangWin(tile)) {
        offerWin();
      }
      return;
    case A::kDouble: {
      if (!self) return;
      const int from = action.getFromUid();
      // With no source or the seat itself as source, the doubling came on its own turn, so it
      // still owes a discard. Otherwise the tile came from another seat, and its draw and claims
      // are worked out as for that seat's discard, but without a new win offer.
      if (from == 0 || from == uid) {
        enableDiscard_ = true;
        if (!host) {
          offerTing();
          offerOwnGang(tile);
        }
      } else {
        enableDraw_ = seat_.isLeftUid(from);
        if (!host) offerClaims(tile, from);
      }
      return;
    }
    case A::kDiscard:
    case A::kTing:
      if (self) return;
      enableDraw_ = seat_.isLeftUid(action.getUid());
      if (!host) offerClaims(tile, action.getUid());
      if (seat_.getCanWin(tile, kind)) offerWin();
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------- what the seat may press

std::vector<int> SeatClaimOffers::getEnableActionArr() const {
  std::vector<int> buttons;
  if (seat_.getChargeStatus() != ChargeStatus::kInit || seat_.getHost() || seat_.getWillActionNumber() > 0) {
    return buttons;
  }
  if (enableChow_) buttons.push_back(A::kChow);
  if (enablePeng_) buttons.push_back(A::kPeng);
  // One button stands for every kind of kong, and kDrawWin below for every kind of win, so the
  // number pushed here does not tell which kind applies.
  if (enableGang_) buttons.push_back(A::kAnGang);
  if (enableTing_) buttons.push_back(A::kTing);
  if (enableDouble_) buttons.push_back(A::kDouble);
  if (enableWin_) buttons.push_back(A::kDrawWin);
  if (!buttons.empty()) buttons.push_back(A::kPass);
  return buttons;
}

bool SeatClaimOffers::getEnableClickDiscard() const { return enableDiscard_ && seat_.getEnableControlHandCard(); }

bool SeatClaimOffers::getNeedAutoDiscard() const {
  // True when a discard is due, the player cannot choose the tile and no offer waits for a
  // decision.
  return enableDiscard_ && !seat_.getEnableControlHandCard() && !anyOfferSet();
}

// pass() drops the offers and so makes this false; read it before calling pass().
bool SeatClaimOffers::getNeedSendPass() const { return !enableDiscard_ && anyOfferSet(); }

// ---------------------------------------------------------------- claim tests

std::optional<PairDataArr> SeatClaimOffers::getChowArr(const CardDataPtr& card) const {
  // No value means the test does not apply to this seat now, while an empty list means it was made
  // and found nothing.
  if (!seat_.getEnableControlHandCard() || !card) return std::nullopt;
  PairDataArr chows;
  if (!card->isOrdinalCard()) return chows;
  const int t = card->getId();
  auto held = [&](int id) { return hand_.getCardCountWithId(id) > 0; };
  // Tile ids run on from one suit into the next; the chow maker refuses a middle tile outside
  // 2..8 of a suit, which keeps every chow inside one suit.
  const struct {
    int low, high, middle;
  } shapes[] = {{t - 2, t - 1, t - 1}, {t - 1, t + 1, t}, {t + 1, t + 2, t + 1}};
  // For a 5 the held pairs tried are 3-4, 4-6 and 6-7, with middle tiles 4, 5 and 6.
  for (const auto& shape : shapes) {
    if (!held(shape.low) || !held(shape.high)) continue;
    if (auto chow = PairData::createChow(shape.middle, t)) chows.push_back(chow);
  }
  return chows;
}

PairDataPtr SeatClaimOffers::getPeng(const CardDataPtr& card) const {
  if (!card || !seat_.getEnableControlHandCard()) return nullptr;
  // Two held tiles plus the claimed one make the pung; getChowGang needs three in the same way.
  if (hand_.getCardCountWithId(card->getId()) < 2) return nullptr;
  return PairData::createPeng(card->getId());
}

PairDataPtr SeatClaimOffers::getChowGang(const CardDataPtr& card) const {
  if (!card || !seat_.getEnableControlHandCard()) return nullptr;
  if (hand_.getCardCountWithId(card->getId()) < 3) return nullptr;
  return PairData::createChowGang(card->getId());
}

PairDataPtr SeatClaimOffers::getMingGang(const CardDataPtr& card) const {
  if (!card || !hand_.peekPairDataArr()) return nullptr;
  for (const auto& pair : *hand_.peekPairDataArr()) {
    // Only the melds are searched here; whether the hand holds the fourth tile is tested in
    // getMingGangArr instead.
    if (pair->getAction() == MjPairType::kPeng && cardId(pair->getCardData()) == card->getId()) {
      return PairData::createMingGang(card->getId());
    }
  }
  return nullptr;
}

std::optional<PairDataArr> SeatClaimOffers::getMingGangArr() {
  const CardDataPtr& drawn = hand_.getDrawCardData();
  if (!drawn) return std::nullopt;
  PairDataArr gangs;
  if (!hand_.peekPairDataArr()) return gangs;
  const bool control = seat_.getEnableControlHandCard();
  for (const auto& pair : *hand_.peekPairDataArr()) {
    const int id = cardId(pair->getCardData());
    if (pair->getAction() != MjPairType::kPeng || hand_.getCardCountWithId(id) == 0) continue;
    // A seat that cannot control its hand may add only the tile it has just drawn, not a matching
    // tile it already held.
    if (!control && id != drawn->getId()) continue;
    printInfo("minggang cardId = %d", id);
    if (auto gang = PairData::createMingGang(id)) gangs.push_back(gang);
  }
  return gangs;
}

std::optional<PairDataArr> SeatClaimOffers::getAnGangArr() const {
  if (!seat_.getEnableControlHandCard()) return std::nullopt;
  PairDataArr gangs;
  const SeatHand::CardCountDict& counts = hand_.getCardCountDict();
  for (int id = 1; id <= kMaxCardId; ++id) {
    if (counts[static_cast<std::size_t>(id)] == 4) gangs.push_back(PairData::createAnGang(id));
  }
  return gangs;
}

std::optional<PairDataArr> SeatClaimOffers::getGangArr(const CardDataPtr& card) {
  // A drawn tile means the seat's own turn: the card argument is ignored and concealed and added
  // kongs are listed together, possibly as an empty list. Without one, the card is a claimed tile
  // and needs three in hand.
  if (hand_.getDrawCardData()) {
    PairDataArr gangs = seat_.getAnGangArr().value_or(PairDataArr{});
    const PairDataArr added = getMingGangArr().value_or(PairDataArr{});
    gangs.insert(gangs.end(), added.begin(), added.end());
    return gangs;
  }
  if (auto gang = seat_.getChowGang(card)) return PairDataArr{gang};
  return std::nullopt;
}

bool SeatClaimOffers::getCanWin(const CardDataPtr& card) {
  // The drawn tile stands in for a missing card; with neither there is nothing to win on.
  const CardDataPtr& tile = card ? card : hand_.getDrawCardData();
  if (!tile) {
    printInfo("getCanWin without a tile, uid:%d", seat_.getUid());
    return false;
  }
  if (isFlowForced()) return false;
  const CardDataArr& waits = hand_.getEnableWinCardDataArr();
  return std::any_of(waits.begin(), waits.end(),
                     [&](const CardDataPtr& wait) { return wait->getId() == tile->getId(); });
}

bool SeatClaimOffers::getCanQiangGangWin(const CardDataPtr& card) { return seat_.getCanWin(card, A::kMingGang); }

bool SeatClaimOffers::isEnableWin(const CardDataPtr& card, int action) {
  if (isFlowForced() || seat_.getChargeStatus() != ChargeStatus::kInit) return false;
  return seat_.getCanWin(card, action);
}

bool SeatClaimOffers::isEnableShang(int uid, int lastActionKind, const CardDataPtr& card, std::optional<int> kind) {
  if (!seat_.getIsPlaying()) return false;
  // Without a kind, any use of the tile counts, even the left neighbour's plain draw. A draw or
  // chow leaves pung, kong and win; a pung or stronger kind leaves only the win.
  if (!kind) {
    return seat_.isLeftUid(uid) || seat_.getPeng(card) || seat_.getChowGang(card) ||
           seat_.getCanWin(card, A::kDiscard);
  }
  switch (*kind) {
    case A::kDraw:
    case A::kGangDraw:
    case A::kChow:
      return seat_.getPeng(card) || seat_.getChowGang(card) || seat_.getCanWin(card, lastActionKind);
    case A::kPeng:
    case A::kChowGang:
    case A::kChowWin:
    case A::kQiangGangWin:
    case A::kDiscardGangWin:
      return seat_.getCanWin(card, lastActionKind);
    default:
      return false;
  }
}

}  // namespace mj
