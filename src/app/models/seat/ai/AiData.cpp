/*
 * Decides what a robot or auto-played seat does next and returns it as a will action.
 * getAiActionWithUid picks the parameters for the hand's phase and builds an AiData, whose
 * getAiAction first checks that this client should answer at all. It then tries doubling, winning,
 * the ready hand, claims, discarding and drawing in that order, and the first step that yields a
 * result wins. Discards and chow choices rest on a score of how well a tile fits the others.
 * beChowCardIdList_ is refilled for each decision and read by the scoring and ready-hand steps.
 */
#include "app/models/seat/ai/AiData.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/models/seat/ChargeStatusConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatWillAction.h"
#include "app/models/seat/mahjongLogic/MjAction.h"
#include "app/models/seat/mahjongLogic/MjCardId.h"
#include "app/utils/Log.h"
#include "platform/base/Random.h"

namespace mj {

namespace {

// The display name of each AI level; any other level decides as the base, named as normal.
std::string levelName(int level) {
  switch (level) {
    case 1: return "极好";
    case 2: return "较好";
    case 4: return "笨笨";
    default: return "普通";
  }
}

// The bamboo one, the chicken tile of the Guiyang rules.
constexpr int kChickenTileId = SUO_1;

// The list must not be empty, since the upper bound is its last index; callers check this, or pass
// a list that holds at least the minimum found.
template <class T>
const T& pickRandom(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(pf::random().next(0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

AiData::AiData(KParamsDataPtr data, std::string name) : data_(std::move(data)), name_(std::move(name)) {}

// No row means level 3 and a null data_, which turns off the avoidance of dangerous discards and
// makes getDoubleAction prefer winning to a random double. The level is read before the row is
// moved.
AiDataPtr AiData::create(KParamsDataPtr row) {
  const int level = row ? row->getAiLevel() : 3;
  return AiDataPtr(new AiData(std::move(row), levelName(level)));
}

// Takes the afterTing or beforeTing row and copies in the three values that sit one level up,
// shared by both phases. Null, for missing or malformed parameters, leads create to its defaults.
KParamsDataPtr AiData::getSeatKParams(SeatPlayerCardsData& hand) {
  const auto& params = hand.getAiParams();
  if (!params || !params->is_object()) return nullptr;
  const char* key = hand.getIsXiaJiao() ? "afterTing" : "beforeTing";
  if (!params->contains(key) || !(*params)[key].is_object()) return nullptr;
  pf::Table row = (*params)[key];
  row["aiLevel"] = kRowInt(*params, "level");
  row["bestDrawPro"] = kRowInt(*params, "bestDrawPro");
  row["bestDrawWinPro"] = kRowInt(*params, "bestDrawWinPro");
  return KParamsData::create(row);
}

// A new AiData is built for each decision, so the parameters follow the hand when it passes from
// one phase to the other.
SeatActionDataPtr AiData::getAiActionWithUid(SeatData& round, int uid) {
  auto hand = round.getPlayerCardsDataWithUid(uid);
  if (!hand) return nullptr;
  return create(getSeatKParams(*hand))->getAiAction(round, uid);
}

// ---- whether to answer ----

bool AiData::getIsNeedAIAction(SeatData& round, int uid) const {
  auto hand = round.getPlayerCardsDataWithUid(uid);
  if (!hand || hand->getChargeStatus() != ChargeStatus::kInit) return false;
  const SeatPlayerCardsData& h = *hand;
  const bool draw = h.getEnableDraw();
  const bool gangDraw = h.getEnableGangDraw();
  const bool claim = h.getEnableChow() || h.getEnablePeng() || h.getEnableGang() || h.getEnableTing() ||
                     h.getEnableDouble() || h.getEnableWin();
  if (uid == round.getSelfUid()) {
    // The own seat's win is taken automatically when a lack suit is set and the hand can no longer
    // be controlled, even without auto-play.
    if (h.getLack().value_or(0) > 0 && !h.getEnableControlHandCard() && h.getEnableWin()) return true;
    // Without auto-play, an open claim is left to the player. So is a turn with neither a draw nor
    // an automatic discard due.
    if (!h.getHost() && (claim || (!draw && !gangDraw && !h.getNeedAutoDiscard()))) {
      printInfo("         hasShangAction");
      return false;
    }
  } else {
    auto player = round.getPlayerDataWithUid(uid);
    if (!player || !player->getRobot()) {
      printInfo("not robot");
      return false;
    }
    // Only the client whose own uid is the helper's acts for robots, so several clients do not
    // answer for the same one.
    if (round.getHelpRobotUid() != round.getSelfUid()) {
      printInfo("robot - needHelpRobot");
      return false;
    }
  }
  return draw || gangDraw || h.getEnableDiscard() || claim || h.getNeedSendPass();
}

// Cleared on every call, so ids from an earlier decision cannot affect this one. For the own seat,
// or when no discard is due, it stays empty and no tile counts as dangerous.
void AiData::fillBeChowCardIdList(SeatData& round, int uid, SeatPlayerCardsData& hand) {
  beChowCardIdList_.clear();
  if (!hand.getEnableDiscard() || uid == round.getSelfUid()) return;
  beChowCardIdList_ = round.ai_beChowWinCardIdList(hand);
}

// ---- the decision order ----

SeatActionDataPtr AiData::getAiAction(SeatData& round, int uid) {
  auto handPtr = round.getPlayerCardsDataWithUid(uid);
  if (!handPtr || !getIsNeedAIAction(round, uid)) {
    printInfo("AiData:getAiAction no answer uid:%d", uid);
    return nullptr;
  }
  SeatPlayerCardsData& hand = *handPtr;
  // Must run before the steps below, because the ready-hand choice and the tile scores consult the
  // list.
  fillBeChowCardIdList(round, uid, hand);
  // Doubling is settled apart from the other steps, as getDoubleAction itself weighs it against
  // winning.
  if (hand.getEnableDouble()) return getDoubleAction(round, hand);

  std::optional<int> kind;
  CardDataPtr card;
  PairDataPtr pair;
  bool decided = false;
  if (hand.getEnableWin()) {
    kind = MjAction::kWin;
    if (auto win = getWinAction(round, hand)) {
      kind = *win;
      decided = true;
    }
  }
  if (!decided && hand.getEnableTing()) {
    TingChoice ting = getTingAction(round, hand);
    // The kind is set even when no tile or meld is found; since decided stays false, any later
    // allowed step can replace it.
    kind = MjAction::kTing;
    if (ting.card || ting.pair) {
      kind = ting.kind;
      card = ting.card;
      pair = ting.pair;
      decided = true;
    }
  }
  struct Step {
    bool allowed;
    int kind;
    bool isCard;
    std::function<PairDataPtr()> meld;
    std::function<CardDataPtr()> tile;
  };
  // The order is the priority: kong, pung, chow, discard, draw, kong draw. If a pung is allowed
  // but getPengPairData returns null, the chow is tried next.
  const std::vector<Step> steps = {
      {hand.getEnableGang(), MjAction::kGang, false, [&] { return getGangPairData(round, hand); }, nullptr},
      {hand.getEnablePeng(), MjAction::kPeng, false, [&] { return getPengPairData(round, hand); }, nullptr},
      {hand.getEnableChow(), MjAction::kChow, false, [&] { return getChowPairData(round, hand); }, nullptr},
      {hand.getEnableDiscard(), MjAction::kDiscard, true, nullptr, [&] { return getDiscardCardData(round, hand); }},
      {hand.getEnableDraw(), MjAction::kDraw, true, nullptr, [&] { return getDrawCardData(round, hand); }},
      {hand.getEnableGangDraw(), MjAction::kGangDraw, true, nullptr, [&] { return getDrawCardData(round, hand); }},
  };
  for (const Step& step : steps) {
    if (decided || !step.allowed) continue;
    kind = step.kind;
    if (step.isCard) {
      card = step.tile();
      decided = card != nullptr;
    } else {
      pair = step.meld();
      decided = pair != nullptr;
    }
  }
  // A pass replaces an undecided kind only when one has to be sent. Otherwise the last kind tried
  // goes on without its tile or meld.
  if (!decided && hand.getNeedSendPass()) kind = MjAction::kPass;
  if (!kind) return nullptr;

  // A tile that completes an exposed pung becomes that kong.
  if ((*kind == MjAction::kDiscard || *kind == MjAction::kTing) && hand.getEnableGang() && card) {
    if (PairDataPtr added = hand.getMingGang(card)) {
      kind = MjAction::kGang;
      pair = added;
    }
  }
  // A choice that cannot be made into an action falls back to a pass.
  if (auto answer = SeatWillAction::createWillAction(&round, uid, *kind, card, pair)) return answer;
  return SeatWillAction::createWillAction(&round, uid, MjAction::kPass, nullptr, nullptr);
}

// ---- doubling and winning ----

SeatActionDataPtr AiData::getDoubleAction(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getDoubleAction");
  const int uid = hand.getUid();
  if (!hand.getEnableWin()) return SeatWillAction::createWillAction(&round, uid, MjAction::kDouble, nullptr, nullptr);
  SeatActionDataPtr win = SeatWillAction::createWillAction(&round, uid, MjAction::kWin, nullptr, nullptr);
  if (!win) return nullptr;
  if (getRemainWinCardCount(round, uid) == 0) return win;
  const SeatWinDataPtr& winData = win->getWinData();
  if (!winData) return nullptr;
  // The points are what winning now would bring: 8 points with two doublings make 8 * 4 = 32, and
  // a done task with a factor of 2 makes 64.
  double points = winData->getAllPoint() * std::pow(2.0, hand.getDouble());
  if ((hand.getDoneTask() || win->getDoneTask()) && round.getTaskData()) points *= round.getTaskData()->getDouble();
  const pf::Table& room = round.getRoom();
  if (room.is_object() && !room.empty()) {
    const double base = kRowInt(room, "base") > 0 ? kRowInt(room, "base") : 1;
    const double stake = points * base;
    // Only the first player other than uid is checked. With 64 points and a base of 100 the stake
    // is 6400, so an opponent holding 7000 keeps 600, and a room minimum of 1000 means winning
    // now.
    for (const SeatPlayerDataPtr& player : round.getPlayerDataArr()) {
      if (player->getUid() == uid) continue;
      if (static_cast<double>(player->getGold()) - stake < kRowInt(room, "min")) return win;
      break;
    }
  }
  if (!data_ || !data_->getDoubleRandom(points)) return win;
  return SeatWillAction::createWillAction(&round, uid, MjAction::kDouble, nullptr, nullptr);
}

std::optional<int> AiData::getWinAction(SeatData&, SeatPlayerCardsData&) { return MjAction::kWin; }

// ---- ready hand ----

std::pair<int, CardDataPtr> AiData::getMaxCountWaitWinTingCardData(SeatData& round, SeatPlayerCardsData& hand) const {
  // The ting table scores each wait with the discard taken out of the hand for a moment; the
  // unseen tiles are counted first, with the whole hand, so that no count is built from that moment.
  round.getRemainCount();
  const auto ting = round.getPlayerCardsTingDictWithUid(hand.getUid(), false);
  int best = 0;
  CardDataPtr bestCard;
  if (!ting) return {best, bestCard};
  for (const auto& [discardId, waits] : *ting) {
    // With the avoidance on, a discard that could feed another player's win is not considered,
    // however many tiles it would wait for.
    if (isNotBeChowWin() && isBeChowWin(discardId)) continue;
    int count = 0;
    for (const auto& wait : waits) count += wait->getCount();
    // The first discard is taken even with a count of 0, so a ready hand always has a candidate
    // unless all were skipped; on a tie the earlier one stays.
    if (!bestCard || count > best) {
      best = count;
      bestCard = CardData::create(discardId);
    }
  }
  return {best, bestCard};
}

// Returns an empty choice when no discard qualifies, which callers take as undecided. A kong comes
// back with a meld and no tile, so getDiscardCardData, which reads only the tile, goes on to its
// scoring.
AiData::TingChoice AiData::getTingAction(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getTingAction");
  const auto [count, card] = getMaxCountWaitWinTingCardData(round, hand);
  if (!card) return {};
  if (hand.getEnableGang()) {
    if (PairDataPtr added = hand.getMingGang(card)) return {MjAction::kGang, nullptr, added};
  }
  // Four or more unseen winning copies are worth locking the hand for.
  return {count >= 4 ? MjAction::kTing : MjAction::kDiscard, card, nullptr};
}

// ---- claims ----

PairDataPtr AiData::getChowPairData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getChowPairData");
  const SeatActionDataPtr& last = round.getLastActionData();
  // A ready hand does not chow, and without a last action there is no tile to claim.
  if (hand.getIsXiaJiao() || !last) return nullptr;
  const auto candidates = hand.getChowArr(last->getFirstCard());
  if (!candidates || candidates->empty()) return nullptr;
  if (candidates->size() == 1) return candidates->front();
  const CardDataArr current = hand.getHandCardDataArr().value_or(CardDataArr{});
  PairDataPtr best;
  double bestSum = 0;
  for (const PairDataPtr& candidate : *candidates) {
    double sum = 0;
    // Each candidate's tiles are scored against the current hand, not against each other. The
    // lowest sum wins, so the chow uses the tiles that fit the rest least.
    for (double v : getHandCardEvaluation(round, candidate->getAllCardData(), hand.getLack(), &current)) sum += v;
    if (!best || sum < bestSum) {
      best = candidate;
      bestSum = sum;
    }
  }
  return best;
}

PairDataPtr AiData::getPengPairData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getPengPairData");
  const SeatActionDataPtr& last = round.getLastActionData();
  if (hand.getIsXiaJiao() || !last) return nullptr;
  return hand.getPeng(last->getFirstCard());
}

PairDataPtr AiData::getGangPairData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getGangPairData");
  const SeatActionDataPtr& last = round.getLastActionData();
  if (!last) return nullptr;
  const auto candidates = hand.getGangArr(last->getFirstCard());
  if (!candidates || candidates->empty()) return nullptr;
  return pickRandom(*candidates);
}

// ---- discarding ----

CardDataPtr AiData::getDiscardCardData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getDiscardCardData uid:%d", hand.getUid());
  if (hand.getOnlyEnableDiscardDrawCard()) return hand.getDrawCardData();
  if (auto lackCards = getLackCardData(hand); lackCards && !lackCards->empty()) return pickRandom(*lackCards);
  if (CardDataPtr ting = getTingAction(round, hand).card) return ting;
  const CardDataArr cards = hand.getHandCardDataArr().value_or(CardDataArr{});
  if (cards.empty()) return nullptr;
  const std::vector<double> values = getHandCardEvaluation(round, cards, hand.getLack());
  const double lowest = *std::min_element(values.begin(), values.end());
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Exact comparison works here because lowest is a copy of one of these values, so at least one
    // position is found.
    if (values[i] == lowest) positions.push_back(i);
  }
  return cards[pickRandom(positions)];
}

// Without compare the tiles are scored against their own list, as for a discard; the results keep
// the order of cards, which lets positions index both.
std::vector<double> AiData::getHandCardEvaluation(SeatData& round, const CardDataArr& cards, std::optional<int> lack,
                                                  const CardDataArr* compare) const {
  std::vector<double> values;
  values.reserve(cards.size());
  const CardDataArr& against = compare ? *compare : cards;
  for (const CardDataPtr& card : cards) values.push_back(getEvaluation(round, against, lack, card));
  return values;
}

// A higher score means more reason to keep the tile. Beside another 5, a 6, a 7 and a 9 of its
// suit, a 5 scores 2 + 2 + 1 + 0.1 = 5.1.
double AiData::getEvaluation(SeatData& round, const CardDataArr& compare, std::optional<int> lack,
                             const CardDataPtr& card) const {
  if (!card || compare.empty()) return 0;
  // A tile of the lack suit scores 0 and goes first. This check precedes the danger check, so it
  // holds even for a tile that could feed a win.
  if (lack && card->getType() == *lack) return 0;
  // 100 lies far above what neighbours add up to, so a dangerous tile is discarded only when
  // nothing lower is there.
  if (isNotBeChowWin() && isBeChowWin(card->getId())) return 100;
  double value = 0;
  for (const CardDataPtr& other : compare) {
    // The tile is skipped by identity, not by value, so a second copy of it still counts as a
    // pair.
    if (other == card || other->getType() != card->getType()) continue;
    const int gap = std::abs(other->getNum() - card->getNum());
    if (gap == 0) {
      value += 2;
    } else if (card->getType() == kZiType) {
      continue;
    } else if (gap == 1) {
      // A neighbour pair touching 1 or 9 can be completed from one side only: 8 and 9 need a 7,
      // while 5 and 6 take a 4 or a 7.
      const bool edge = card->getNum() == 1 || card->getNum() == 9 || other->getNum() == 1 || other->getNum() == 9;
      value += edge ? 1 : 2;
    } else if (gap == 2) {
      value += 1;
    } else {
      value += 0.1;
    }
  }
  if (round.getIsGuiYangZhuoJiGame() && card->getId() == kChickenTileId) value += 2;
  return value;
}

// ---- drawing and counts ----

CardDataPtr AiData::getDrawCardData(SeatData& round, SeatPlayerCardsData&) {
  // Every tile still unseen is equally likely (draw level 5).
  const std::optional<int> id = round.getOneRemainCardId(0);
  return id ? CardData::create(*id) : nullptr;
}

// Counts unseen copies over all waits; no wait list gives 0, on which getDoubleAction wins at
// once.
int AiData::getRemainWinCardCount(SeatData& round, int uid) const {
  int count = 0;
  if (const auto waits = round.getPlayerCardsWaitWinArrWithUid(uid)) {
    for (const auto& wait : *waits) count += wait->getCount();
  }
  return count;
}

// None means that no lack suit is set, an empty list that its tiles are already gone;
// getDiscardCardData moves on to its next rule in both cases.
std::optional<CardDataArr> AiData::getLackCardData(SeatPlayerCardsData& hand) const {
  const int lack = hand.getLack().value_or(0);
  if (lack == 0) return std::nullopt;
  CardDataArr cards;
  for (const CardDataPtr& card : hand.getHandCardDataArr().value_or(CardDataArr{})) {
    if (card->getType() == lack) cards.push_back(card);
  }
  return cards;
}

bool AiData::isBeChowWin(int id) const {
  return std::find(beChowCardIdList_.begin(), beChowCardIdList_.end(), id) != beChowCardIdList_.end();
}

// Without parameters the avoidance is off, and the list of dangerous ids then has no effect.
bool AiData::isNotBeChowWin() const { return data_ && data_->getNotBeChowWin() == 1; }

}  // namespace mj
