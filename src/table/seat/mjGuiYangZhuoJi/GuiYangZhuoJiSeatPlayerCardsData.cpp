/*
 * Wraps the base seat hand with the Guiyang rules, mostly by running a check or a record step
 * around the matching base call. Discards, melds and passes feed the passed and made kong lists,
 * which later decide the kong flags and when a plain hand may win. The charging chicken is shared:
 * the round keeps whether it has been taken and the seats keep who holds it, so moving it touches
 * two seats. setSeatData must come first, since without a round the discard and meld steps for the
 * chicken do nothing.
 */
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"

#include <algorithm>

#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/TileField.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjData.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjHandData.h"
#include "services/utils/Log.h"

namespace mj {

namespace {

namespace A = MjAction;
namespace S = MjDiscardStatus;

int cardId(const CardDataPtr& card) { return card ? card->getId() : 0; }
int pairId(const PairDataPtr& pair) { return pair ? cardId(pair->getCardData()) : 0; }

pf::Table meldList(const PairDataArr& pairs) {
  pf::Table list = pf::Table::array();
  for (const auto& pair : pairs) list.push_back(pair->toTable());
  return list;
}

}  // namespace

std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData> GuiYangZhuoJiSeatPlayerCardsData::create(const pf::Table& table) {
  return read(table).valueOr(nullptr);
}

pf::Result<std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData>> GuiYangZhuoJiSeatPlayerCardsData::read(
    const pf::Table& table) {
  static const char* kName = "GuiYangZhuoJiSeatPlayerCardsData";
  auto cards = pf::TableReader::build<GuiYangZhuoJiSeatPlayerCardsData>(table, kName);
  // A refused table keeps the base error, and an absent one stays a success holding none; neither
  // reaches the Guiyang keys, which need a record to fill.
  if (!cards || !cards.value()) return cards;
  pf::TableReader reader(table, kName);
  cards.value()->readGuiYangTable(reader);
  if (reader.ok()) return cards;
  return pf::Result<std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData>>::failure(reader.error());
}

void GuiYangZhuoJiSeatPlayerCardsData::readGuiYangTable(pf::TableReader& reader) {
  // The passed and kong lists keep whatever action their entries carry.
  passGangArr_ = readMeldList(reader, "passGangArr", false).value_or(PairDataArr{});
  passCardArr_ = readMeldList(reader, "passCardArr", false).value_or(PairDataArr{});
  gangPairArr_ = readMeldList(reader, "gangPairArr", false).value_or(PairDataArr{});
  isHasCFJ_ = reader.boolean("isHasCFJ");
  cfjFromUid_ = reader.integer("cfjFromUid");
  isJiaoZui_ = reader.boolean("isJiaoZui");
  isCalculateJi_ = reader.boolean("isCalculateJi", true);
  canTingMaxPoint_ = reader.integer("canTingMaxPoint");
  isPassHu_ = reader.boolean("isPassHu");
  isWin_ = reader.boolean("isWin");
}

pf::Table GuiYangZhuoJiSeatPlayerCardsData::toTable() const {
  pf::Table out = SeatPlayerCardsData::toTable();
  // The variant has no doubling and no tasks.
  out.erase("double");
  out.erase("doneTask");
  out.erase("maxDouble");
  out["passGangArr"] = meldList(passGangArr_);
  out["passCardArr"] = meldList(passCardArr_);
  out["gangPairArr"] = meldList(gangPairArr_);
  out["isHasCFJ"] = isHasCFJ_;
  out["cfjFromUid"] = cfjFromUid_;
  out["isJiaoZui"] = isJiaoZui_;
  out["isCalculateJi"] = isCalculateJi_;
  out["canTingMaxPoint"] = canTingMaxPoint_;
  out["isPassHu"] = isPassHu_;
  out["isBeWin"] = getIsBeWin();
  out["isWin"] = isWin_;
  return out;
}

// Matches on the tile id alone, so a kong passed up as one kind also marks a later kong of another
// kind with the same tile.
bool GuiYangZhuoJiSeatPlayerCardsData::isExistInPassGangArr(int id) const {
  return std::any_of(passGangArr_.begin(), passGangArr_.end(),
                     [id](const PairDataPtr& pair) { return pairId(pair) == id; });
}

MjHandDataExPtr GuiYangZhuoJiSeatPlayerCardsData::newHandData(const CardDataArr& cards) const {
  return MjHandDataEx::create<GuiYangZhuoJiMjHandData>(cards);
}

// ---- kong options and their marks ----

std::optional<PairDataArr> GuiYangZhuoJiSeatPlayerCardsData::getChowArr(const CardDataPtr&) const {
  return std::nullopt;
}

PairDataPtr GuiYangZhuoJiSeatPlayerCardsData::getChowGang(const CardDataPtr& card) const {
  PairDataPtr gang = SeatPlayerCardsData::getChowGang(card);
  if (gang) gang->setGyzjFlag("#table_icon_ddou.png");
  return gang;
}

PairDataPtr GuiYangZhuoJiSeatPlayerCardsData::getMingGang(const CardDataPtr& card) const {
  PairDataPtr gang = SeatPlayerCardsData::getMingGang(card);
  // The flag tells apart a kong that was passed up earlier; shang makes the same test and leaves
  // such a kong out of gangPairArr_.
  if (gang) gang->setGyzjFlag(isExistInPassGangArr(card->getId()) ? "#table_icon_zheng.png" : "#table_icon_zdou.png");
  return gang;
}

std::optional<PairDataArr> GuiYangZhuoJiSeatPlayerCardsData::getAnGangArr() const {
  std::optional<PairDataArr> gangs = SeatPlayerCardsData::getAnGangArr();
  if (!gangs) return gangs;
  for (const auto& gang : *gangs) {
    gang->setGyzjFlag(isExistInPassGangArr(pairId(gang)) ? "#table_icon_zheng.png" : "#table_icon_mdou.png");
  }
  return gangs;
}

bool GuiYangZhuoJiSeatPlayerCardsData::getEnableRequestTing() const {
  return getOutDataCount() == 0 && getPairDataArr().empty();
}

// ---- winning ----

bool GuiYangZhuoJiSeatPlayerCardsData::waitsOn(const CardDataPtr& card) {
  // The base test: the developer's forced flow, a missing tile (logged) and the waits.
  return SeatPlayerCardsData::getCanWin(card, A::kUnkown);
}

// Robbing a kong needs only the wait: neither an earlier pass nor the value of the hand is looked
// at, unlike in getCanWin.
bool GuiYangZhuoJiSeatPlayerCardsData::getCanQiangGangWin(const CardDataPtr& card) { return waitsOn(card); }

bool GuiYangZhuoJiSeatPlayerCardsData::getCanWin(const CardDataPtr& card, int action) {
  if (!waitsOn(card)) return false;
  // Compares the tile object, not its id, so another seat's discard of the same kind as the drawn
  // tile is not taken for a self-draw. No tile at all counts as one.
  if (!card || (drawCardData_ && card == drawCardData_)) return true;  // a self-draw
  // A kong made is the pass to win on any discard with any hand.
  if (!passCardArr_.empty() || getTing() || getOutDataCount() == 0) return !isPassHu_;
  const int status = card->getDiscardStatus();
  // A discard made after a kong draw carries kGang, so it is not plain and a small hand may win on
  // it; the same tile without kGang or kTing goes on to the pass check and the big-hand test.
  const bool plainDiscard = action == A::kUnkown || (action == A::kDiscard && !S::hasFlag(status, S::kGang) &&
                                                     !S::hasFlag(status, S::kTing));
  // After a kong draw, on the ting discard and when robbing, every winning hand may win.
  if (!plainDiscard) return true;
  if (isPassHu_) return false;
  return GuiYangZhuoJiMjData().getIsBigPoint(card, getWaitingHand(), getPairDataArr());
}

bool GuiYangZhuoJiSeatPlayerCardsData::isEnableWin(int, const CardDataPtr& card, int action) {
  if (getChargeStatus() != ChargeStatus::kInit) return false;
  return action == A::kMingGang ? getCanQiangGangWin(card) : getCanWin(card, action);
}

bool GuiYangZhuoJiSeatPlayerCardsData::getCanWinAllChow(const CardDataPtr& card) {
  const CardDataPtr tile = card ? card : drawCardData_;
  if (!waitsOn(tile) || getTing() || getOutDataCount() == 0) return false;
  return !GuiYangZhuoJiMjData().getIsBigPoint(tile, getWaitingHand(), getPairDataArr());
}

int GuiYangZhuoJiSeatPlayerCardsData::getWinCardPoint(const CardDataPtr& card) const {
  if (!card) return 0;
  return GuiYangZhuoJiMjData().getWinPoint(card, getWaitingHand(), getPairDataArr());
}

CardDataArr GuiYangZhuoJiSeatPlayerCardsData::getWaitingHand() const {
  CardDataArr hand = getHandCardDataArr().value_or(CardDataArr{});
  // With 14 tiles, 14 % 3 is 2, so the drawn tile is taken out and 13 are left; 13 gives 1 and
  // stays whole. The removal works on a local list; without it the winning tile would be added to
  // an already full hand.
  if (hand.size() % 3 == 2 && drawCardData_) drawCardData_->removeFromArr(hand);
  return hand;
}

bool GuiYangZhuoJiSeatPlayerCardsData::chaJiaoZui(bool withBest) {
  const CardDataArr waits = getEnableWinCardDataArr();
  isJiaoZui_ = !waits.empty();
  if (!isJiaoZui_) {
    // Only the not-ready outcome touches this flag: a ready result leaves it as it was, so a seat
    // that lost its count earlier does not get it back here.
    isCalculateJi_ = false;
    if (withBest) canTingMaxPoint_ = 0;
    return false;
  }
  if (withBest) {
    // Waits worth 2, 6 and 4 leave 6. Without withBest the stored value is left alone in either
    // outcome.
    int best = 0;
    for (const auto& wait : waits) best = std::max(best, getWinCardPoint(wait));
    canTingMaxPoint_ = best;
  }
  return true;
}

// ---- the round's charging chicken ----

bool GuiYangZhuoJiSeatPlayerCardsData::getIsDiscardCFJ() const { return seatData_ && seatData_->getIsDiscardCFJ(); }

void GuiYangZhuoJiSeatPlayerCardsData::setIsDiscardCFJ() {
  if (seatData_) seatData_->setIsDiscardCFJ(true);
}

void GuiYangZhuoJiSeatPlayerCardsData::takeChargingChickenOnDiscard(const CardDataPtr& card, int plainStatus,
                                                                     int afterGangStatus) {
  if (!seatData_ || cardId(card) != kChickenTile || getIsDiscardCFJ()) return;
  const int status = card->getDiscardStatus();
  if (status != plainStatus && status != afterGangStatus) return;
  // The status has just matched one of two exact values, so the sum adds the mark once and keeps
  // the kong or ting flag.
  card->setDiscardStatus(status + S::kChongFengJi);
  setIsDiscardCFJ();
  isHasCFJ_ = true;
  cfjFromUid_ = 0;
}

// Must run while the round's last action is still the answered discard, because the mark is read
// from that action's first tile. A concealed kong answers nobody: one of bamboo-ones takes the
// chicken itself if the round has none yet. For other melds the chicken moves from the discarder
// to this seat.
void GuiYangZhuoJiSeatPlayerCardsData::takeChargingChickenOnMeld(const PairDataPtr& pair) {
  if (!seatData_ || !pair) return;
  if (pair->getAction() == MjPairType::kAnGang) {
    if (pairId(pair) == kChickenTile && !getIsDiscardCFJ()) {
      setIsDiscardCFJ();
      isHasCFJ_ = true;
    }
    return;
  }
  const SeatActionDataPtr& last = seatData_->getLastActionData();
  const CardDataPtr answered = last ? last->getFirstCard() : nullptr;
  if (!answered || (answered->getDiscardStatus() & S::kChongFengJi) == 0) return;
  if (pair->getFromUid() == 0 || !getIsDiscardCFJ()) return;
  isHasCFJ_ = true;
  cfjFromUid_ = pair->getFromUid();
  auto source = seatData_->getPlayerCardsDataWithUid(pair->getFromUid());
  if (auto discarder = std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(source)) {
    discarder->setIsHasCFJ(false);
  }
}

// ---- applying actions ----

void GuiYangZhuoJiSeatPlayerCardsData::passOpenGangs(int leaving) {
  const std::optional<PairDataArr> gangs = getGangArr(nullptr);
  if (!gangs) return;
  for (const auto& gang : *gangs) {
    const int id = pairId(gang);
    // Counted before the tile is removed, hence the subtraction. Discarding one of four leaves 4 -
    // 1 = 3, so that concealed kong is broken up, not passed; discarding a different tile leaves 4
    // and records it. The other kinds need at least one copy to remain.
    const int left = getCardCountWithId(id) - (id == leaving ? 1 : 0);
    const bool stillAllowed = gang->getAction() == MjPairType::kAnGang ? left == 4 : left > 0;
    if (stillAllowed && !isExistInPassGangArr(id)) addPassGangArr(gang);
  }
}

bool GuiYangZhuoJiSeatPlayerCardsData::discard(const CardDataPtr& card) {
  if (!card || !isHasHandCardWithId(card->getId())) {
    printInfo("出牌失败");
    return false;
  }
  // Open kongs and the chicken mark are handled before the base discard, while the tile is still
  // in hand and so that it already carries its mark when the base receives it.
  if (getEnableGang()) passOpenGangs(card->getId());
  takeChargingChickenOnDiscard(card, S::kNormal, S::kGang);
  // A pass to win lasts until the seat's own next discard.
  isPassHu_ = false;
  return SeatPlayerCardsData::discard(card);
}

bool GuiYangZhuoJiSeatPlayerCardsData::ting(const CardDataPtr& card) {
  if (!card || !isHasHandCardWithId(card->getId())) {
    printInfo("听牌失败");
    return false;
  }
  if (getEnableGang()) passOpenGangs(card->getId());
  takeChargingChickenOnDiscard(card, S::kTing, S::kGang + S::kTing);
  isPassHu_ = false;
  return SeatPlayerCardsData::ting(card);
}

bool GuiYangZhuoJiSeatPlayerCardsData::shang(const PairDataPtr& pair) {
  const bool made = SeatPlayerCardsData::shang(pair);
  if (made) {
    const int id = pairId(pair);
    switch (pair->getAction()) {
      case MjPairType::kPeng:
        // A pung made with the fourth tile in hand passes up that kong.
        if (isHasHandCardWithId(id) && !isExistInPassGangArr(id)) addPassGangArr(pair);
        break;
      case MjPairType::kMingGang:
      case MjPairType::kAnGang:
        // A kong passed up before stays out of gangPairArr_ but still goes into passCardArr_, so
        // it is not listed as a made kong yet frees the seat from the big-hand test in getCanWin.
        if (!isExistInPassGangArr(id)) addGangPair(pair);
        addPassCard(pair);
        break;
      case MjPairType::kChowGang:
        addGangPair(pair);
        addPassCard(pair);
        break;
      default:
        break;
    }
  }
  takeChargingChickenOnMeld(pair);
  return made;
}

bool GuiYangZhuoJiSeatPlayerCardsData::pass() {
  // Both option tests read the state before the base pass is made. Passing on a win counts only
  // when the seat cannot draw; passing with a discard open records the kongs, with 0 since no tile
  // leaves.
  if (!getEnableDraw() && getEnableWin()) isPassHu_ = true;
  if (getEnableGang() && getEnableDiscard()) passOpenGangs(0);
  return SeatPlayerCardsData::pass();
}

bool GuiYangZhuoJiSeatPlayerCardsData::win(const CardDataPtr& card, int action, const SeatActionData* previous) {
  const bool won = SeatPlayerCardsData::win(card, action, previous);
  // The winner takes the marked chicken here and beWin clears it on the discarder, so both calls
  // are needed for a single seat to hold it.
  if (won && previous && previous->getAction() == A::kDiscard) {
    const CardDataPtr tile = previous->getFirstCard();
    if (tile && tile->getDiscardStatus() == S::kChongFengJi) {
      isHasCFJ_ = true;
      cfjFromUid_ = previous->getUid();
    }
  }
  isWin_ = true;
  return won;
}

bool GuiYangZhuoJiSeatPlayerCardsData::beWin(const CardDataPtr& card, const SeatActionData* previous) {
  const bool marked = SeatPlayerCardsData::beWin(card, previous);
  const int previousKind = previous ? previous->getAction() : A::kUnkown;
  const CardDataPtr tile = previous ? previous->getFirstCard() : nullptr;
  if (marked && previousKind == A::kDiscard && tile && tile->getDiscardStatus() == S::kChongFengJi) {
    isHasCFJ_ = false;
    cfjFromUid_ = 0;
  }
  // A robbed kong no longer scores, whether or not the seat had a discard to mark.
  if (previousKind == A::kMingGang && tile) {
    const int robbed = tile->getId();
    std::erase_if(gangPairArr_, [robbed](const PairDataPtr& pair) { return pairId(pair) == robbed; });
  }
  setIsBeWin(true);
  return marked;
}

}  // namespace mj
