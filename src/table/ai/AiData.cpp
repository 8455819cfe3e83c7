/*
 * Decides the next action of a seat that the program plays and builds it. getAiActionWithUid picks
 * the seat's parameter row, create turns it into a playing strength, and getAiAction asks the
 * choices in a fixed order: double, win, ting, kong, pung, chow, discard, draw. Discards go by
 * getEvaluation, where the lowest value leaves the hand; draws go by getCardEvaluation, which
 * weighs a remaining tile for the drawer and for the other seats. The list of tiles that others
 * could win on is filled at the start of a decision and read by both the ting and the discard
 * choice.
 */
#include "table/ai/AiData.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatWillAction.h"
#include "table/ai/AiKParamsManager.h"
#include "table/ai/BadAiData.h"
#include "table/ai/BestAiData.h"
#include "table/ai/GoodAiData.h"
#include "table/ai/NormalAiData.h"
#include "table/ai/AiSeatHand.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "services/ScreenHost.h"
#include "services/models/room/RoomData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/LogFormat.h"
#include "services/utils/VKData.h"
#include "platform/base/Random.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

constexpr float kDrawToastTime = 4;

// The names of the draw levels 1-4; every other level draws at random.
std::string drawLevelName(int level) {
  static const char* const names[] = {"极好牌", "好牌", "中牌", "差牌"};
  return level >= 1 && level <= 4 ? names[level - 1] : "随机牌";
}

bool isSwitchOn(const char* key) {
  const pf::Table& data = VKData();
  // A switch counts as on for true or for a number other than 0. A missing key or a value of
  // another kind, such as a string, is off.
  if (!data.is_object() || !data.contains(key)) return false;
  const pf::Table& value = data[key];
  return value.is_boolean() ? value.get<bool>() : value.is_number() && value.get<double>() != 0;
}

// The bamboo one, the chicken tile of the Guiyang rules.
constexpr int kChickenTileId = SUO_1;

template <class T>
const T& pickRandom(const std::vector<T>& list) {
  // The list must hold at least one element, since an empty one would ask for the range 0 to -1.
  // The result refers into the list, so the list has to outlive its use.
  return list[static_cast<std::size_t>(pf::random().next(0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

AiData::AiData(KParamsDataPtr data, std::string name) : data_(std::move(data)), name_(std::move(name)) {}

AiDataPtr AiData::create(KParamsDataPtr row) {
  // The robots play at the strength of their row's AI level; any other level, the own seat's 0
  // among them, keeps the base play. A seat without a row (a server-run table) plays at the
  // normal level.
  if (!row) return std::make_shared<NormalAiData>(nullptr);
  switch (row->getAiLevel()) {
    case 1: return std::make_shared<BestAiData>(std::move(row));
    case 2: return std::make_shared<GoodAiData>(std::move(row));
    case 3: return std::make_shared<NormalAiData>(std::move(row));
    case 4: return std::make_shared<BadAiData>(std::move(row));
    default: return AiDataPtr(new AiData(std::move(row), "普通"));
  }
}

KParamsDataPtr AiData::getSeatKParams(SeatPlayerCardsData& hand) {
  // A seat has two rows, one for the time before its hand is declared ready and one for after.
  // Without parameters the answer is null, which create plays at the normal level.
  const AiParamsDataPtr& params = hand.getAiParamsData();
  if (!params) {
    print_ai("AiData: seat %d has no AI parameters", hand.getUid());
    return nullptr;
  }
  return hand.getIsXiaJiao() ? params->getAfterTingKParamsData() : params->getBeforeTingKParamsData();
}

SeatActionDataPtr AiData::getAiActionWithUid(SeatData& round, int uid) {
  auto hand = round.getPlayerCardsDataWithUid(uid);
  if (!hand) return nullptr;
  // A new object is made for each decision, so a hand that has just been declared ready switches
  // to its other row the next time it is asked.
  return create(getSeatKParams(*hand))->getAiAction(round, uid);
}

// ---- whether to answer ----

bool AiData::getIsNeedAIAction(SeatData& round, int uid) const {
  auto hand = round.getPlayerCardsDataWithUid(uid);
  // A seat whose charge status has left kInit gets no answer, whatever else it is allowed to do.
  if (!hand || hand->getChargeStatus() != ChargeStatus::kInit) return false;
  const SeatPlayerCardsData& h = *hand;
  const bool draw = h.getEnableDraw();
  const bool gangDraw = h.getEnableGangDraw();
  const bool claim = h.getEnableChow() || h.getEnablePeng() || h.getEnableGang() || h.getEnableTing() ||
                     h.getEnableDouble() || h.getEnableWin();
  if (uid == round.getSelfUid()) {
    // This case comes before the test below, which would hold the own seat back because a win is
    // on offer.
    if (h.getLack().value_or(0) > 0 && !h.getEnableControlHandCard() && h.getEnableWin()) return true;
    // Without host play the own seat is answered only for a draw or a due automatic discard, and
    // only while no claim is open. A draw alone goes on; a draw together with a possible win does
    // not.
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
    // Robots are moved only where the round names the own seat as their helper.
    if (round.getHelpRobotUid() != round.getSelfUid()) {
      printInfo("robot - needHelpRobot");
      return false;
    }
  }
  // With nothing enabled and no pass owed there is nothing to answer.
  return draw || gangDraw || h.getEnableDiscard() || claim || h.getNeedSendPass();
}

void AiData::fillBeChowCardIdList(SeatData& round, int uid, SeatPlayerCardsData& hand) {
  // Cleared first, so an early return leaves an empty list and isBeChowWin then holds for no tile.
  // That is the case for the own seat and for a turn without a discard.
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
  // Has to run before the choices below, because ting and discard read the list it fills.
  fillBeChowCardIdList(round, uid, hand);
  // Doubling is settled first and alone. When a win is open too, getDoubleAction chooses between
  // the two, and a null from it ends the decision without a pass.
  if (hand.getEnableDouble()) return getDoubleAction(round, hand);

  // The kind records the last choice that was tried, even if it produced nothing, while decided
  // stops the later ones. If pung and chow are both open and both come back empty, the kind is
  // chow unless a pass is owed.
  std::optional<int> kind;
  CardDataPtr card;
  PairDataPtr pair;
  bool decided = false;
  if (hand.getEnableWin()) {
    kind = MjAction::kWin;
    // An empty answer declines the win and lets the later choices be tried; the kind stays a win
    // until one of them or the pass replaces it.
    if (auto win = getWinAction(round, hand)) {
      kind = *win;
      decided = true;
    }
  }
  if (!decided && hand.getEnableTing()) {
    TingChoice ting = getTingAction(round, hand);
    kind = MjAction::kTing;
    // The choice may come back as a plain discard or a kong instead of a ting, so its own kind is
    // taken over. An empty choice leaves the steps below open.
    if (ting.card || ting.pair) {
      kind = ting.kind;
      card = ting.card;
      pair = ting.pair;
      decided = true;
    }
  }
  // A step fills either meld or tile, and isCard tells which of the two may be called; the other
  // one is null.
  struct Step {
    bool allowed;
    int kind;
    bool isCard;
    std::function<PairDataPtr()> meld;
    std::function<CardDataPtr()> tile;
  };
  // The order of the list is the priority: melds before the discard, the kong first among them,
  // and draws last. The lambdas hold references to round and hand, so the list must not outlive
  // this call.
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
  // The pass replaces a kind that was tried without result, but never a decided one.
  if (!decided && hand.getNeedSendPass()) kind = MjAction::kPass;
  if (!kind) return nullptr;

  // A tile that completes an exposed pung becomes that kong.
  if ((*kind == MjAction::kDiscard || *kind == MjAction::kTing) && hand.getEnableGang() && card) {
    // Example: the hand shows a pung of a tile and the fourth copy was picked for discarding.
    // Adding it to the pung is preferred to giving it away.
    if (PairDataPtr added = hand.getMingGang(card)) {
      kind = MjAction::kGang;
      pair = added;
    }
  }
  // If no action can be built from the choice, the seat tries to pass, so a rejected meld does not
  // leave the decision there.
  if (auto answer = SeatWillAction::createWillAction(&round, uid, *kind, card, pair)) return answer;
  return SeatWillAction::createWillAction(&round, uid, MjAction::kPass, nullptr, nullptr);
}

// ---- doubling and winning ----

SeatActionDataPtr AiData::getDoubleAction(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getDoubleAction");
  const int uid = hand.getUid();
  // With no win on offer there is nothing to weigh against, and the double is answered at once.
  if (!hand.getEnableWin()) return doubleAction(round, hand);
  SeatActionDataPtr win = SeatWillAction::createWillAction(&round, uid, MjAction::kWin, nullptr, nullptr);
  if (!win) return nullptr;
  // No winning tile is left to hope for, so playing on could not bring another win.
  if (getRemainWinCardCount(round, uid) == 0) return win;
  const std::optional<double> points = getWinPoints(round, hand, win);
  // Without win data the points cannot be worked out, and neither the win nor the double is
  // answered.
  if (!points) return nullptr;
  if (const RoomData* room = round.getRoomData()) {
    // A base of 0 or less counts as 1, so that the stake does not vanish or turn negative.
    const double base = room->getBase() > 0 ? static_cast<double>(room->getBase()) : 1;
    // With 8 points and a base of 100 the stake is 800. An opponent compared below with 1000 gold
    // would keep 200, which is under a room minimum of 300, so the win is taken instead of a
    // double.
    const double stake = *points * base;
    for (const SeatPlayerDataPtr& player : round.getPlayerDataArr()) {
      if (player->getUid() == uid) continue;
      if (static_cast<double>(player->getGold()) - stake < static_cast<double>(room->getMin())) return win;
      break;
    }
  }
  return getDoubleChoice(hand, *points) ? doubleAction(round, hand) : win;
}

SeatActionDataPtr AiData::doubleAction(SeatData& round, SeatPlayerCardsData& hand) const {
  return SeatWillAction::createWillAction(&round, hand.getUid(), MjAction::kDouble, nullptr, nullptr);
}

std::optional<double> AiData::getWinPoints(SeatData& round, SeatPlayerCardsData& hand,
                                           const SeatActionDataPtr& win) const {
  const SeatWinDataPtr& winData = win->getWinData();
  if (!winData) return std::nullopt;
  // Each double of the hand multiplies by two: 2 points with 3 doubles make 16. A finished task
  // then multiplies by its own factor, so a factor of 2 makes 32.
  double points = winData->getAllPoint() * std::pow(2.0, hand.getDouble());
  if ((hand.getDoneTask() || win->getDoneTask()) && round.getTaskData()) points *= round.getTaskData()->getDouble();
  return points;
}

bool AiData::getDoubleChoice(SeatPlayerCardsData&, double points) const {
  // Without a parameter row the seat does not double here and getDoubleAction takes the win.
  return data_ && data_->getDoubleRandom(points);
}

// The base takes every win. The optional result leaves room for an empty answer, which getAiAction
// reads as declining.
std::optional<int> AiData::getWinAction(SeatData&, SeatPlayerCardsData&) { return MjAction::kWin; }

// ---- ready hand ----

std::pair<int, CardDataPtr> AiData::getMaxCountWaitWinTingCardData(SeatData& round, SeatPlayerCardsData& hand) const {
  // The ting table scores each wait with the discard taken out of the hand for a moment; the
  // unseen tiles are counted first, with the whole hand, so that no count is built from that moment.
  round.getRemainCount();
  const auto ting = round.getPlayerCardsTingDictWithUid(hand.getUid(), getTingCountsWall());
  int best = 0;
  CardDataPtr bestCard;
  if (!ting) return {best, bestCard};
  for (const auto& [discardId, waits] : *ting) {
    // Applies only if the parameter row asks for caution: a discard that another seat could win on
    // is left out, even if it has the most waits.
    if (isNotBeChowWin() && isBeChowWin(discardId)) continue;
    int count = 0;
    // Adds the copies of all waits: one wait with 3 copies and one with 1 make 4.
    for (const auto& wait : waits) count += wait->getCount();
    // The first usable discard is taken even when its count is 0; after that only a higher count
    // replaces it, so a tie keeps the earlier one.
    if (!bestCard || count > best) {
      best = count;
      bestCard = CardData::create(discardId);
    }
  }
  return {best, bestCard};
}

AiData::TingChoice AiData::getTingAction(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getTingAction");
  const auto [count, card] = getMaxCountWaitWinTingCardData(round, hand);
  // No card means that no usable discard makes the hand ready, and the empty choice lets the
  // caller go on.
  if (!card) return {};
  if (hand.getEnableGang()) {
    // The tile that would be thrown completes an exposed pung, so the choice becomes that kong and
    // carries a meld instead of a card.
    if (PairDataPtr added = hand.getMingGang(card)) return {MjAction::kGang, nullptr, added};
  }
  // Four or more unseen winning copies are worth locking the hand for.
  return {count >= 4 ? MjAction::kTing : MjAction::kDiscard, card, nullptr};
}

// ---- claims ----

PairDataPtr AiData::getChowPairData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getChowPairData");
  const SeatActionDataPtr& last = round.getLastActionData();
  // A hand that is declared ready must not change its shape, and without a last action there is no
  // tile to claim.
  if (hand.getIsXiaJiao() || !last) return nullptr;
  const auto candidates = hand.getChowArr(last->getFirstCard());
  if (!candidates || candidates->empty()) return nullptr;
  // A single way to chow needs no scoring.
  if (candidates->size() == 1) return candidates->front();
  const CardDataArr current = hand.getHandCardDataArr().value_or(CardDataArr{});
  const SpecialHand special = getSpecialHand(round, hand);
  PairDataPtr best;
  double bestSum = 0;
  for (const PairDataPtr& candidate : *candidates) {
    double sum = 0;
    // The tiles of each candidate are scored against the present hand, and the lowest sum wins
    // because those tiles help the rest of the hand least. Sums of 3.0 and 4.5 pick the first;
    // equal sums keep the earlier candidate.
    for (double v : getHandCardEvaluation(round, candidate->getAllCardData(), hand.getLack(), &current, special)) {
      sum += v;
    }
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
  // The base claims any pung the hand can form. As with the chow, a ready hand claims none.
  return hand.getPeng(last->getFirstCard());
}

PairDataPtr AiData::getGangPairData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getGangPairData");
  const SeatActionDataPtr& last = round.getLastActionData();
  // Unlike chow and pung, a kong is not ruled out here by a ready hand.
  if (!last) return nullptr;
  const auto candidates = hand.getGangArr(last->getFirstCard());
  if (!candidates || candidates->empty()) return nullptr;
  return pickRandom(*candidates);
}

// ---- discarding ----

CardDataPtr AiData::getDiscardCardData(SeatData& round, SeatPlayerCardsData& hand) {
  CardDataPtr tile = chooseDiscardCardData(round, hand);
  // The choice is made first and the notice follows, even when no tile was found.
  showDiscardToast(hand);
  return tile;
}

CardDataPtr AiData::chooseDiscardCardData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getDiscardCardData uid:%d", hand.getUid());
  // When only the drawn tile may be thrown, the rest of the hand is not looked at.
  if (hand.getOnlyEnableDiscardDrawCard()) return hand.getDrawCardData();
  // Tiles of the void suit leave first, even before a discard that would make the hand ready. Both
  // no void suit and a cleared one fall through.
  if (auto lackCards = getLackCardData(hand); lackCards && !lackCards->empty()) return pickRandom(*lackCards);
  // Only the tile counts here, not whether the choice was a ting or a discard. A kong choice
  // carries no card and falls through to the scoring.
  if (CardDataPtr ting = getTingAction(round, hand).card) return ting;
  const CardDataArr cards = hand.getHandCardDataArr().value_or(CardDataArr{});
  if (cards.empty()) return nullptr;
  // No compare list is given, so each tile is scored against the hand it sits in.
  const std::vector<double> values = getHandCardEvaluation(round, cards, hand.getLack(), nullptr,
                                                           getSpecialHand(round, hand));
  const double lowest = *std::min_element(values.begin(), values.end());
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The lowest value comes from this same list, so the exact comparison finds at least one
    // position. For 1.2, 0.4 and 0.4 the positions are 1 and 2, and one of them is picked evenly.
    if (values[i] == lowest) positions.push_back(i);
  }
  return cards[pickRandom(positions)];
}

AiData::SpecialHand AiData::getSpecialHand(SeatData& round, SeatPlayerCardsData& hand) const {
  // A seat that pursues no special hand gets flush 0 and both marks false, which leaves the
  // scoring below unchanged.
  if (!getPursuesSpecialHands()) return {};
  AiSeatHand h(round.getPlayerCardsDataWithUid(hand.getUid()));
  return {h.ai_isDoQingyise(round).second, h.ai_isDoQiduizi(round), h.ai_isDoPengpenghu(round)};
}

std::vector<double> AiData::getHandCardEvaluation(SeatData& round, const CardDataArr& cards, std::optional<int> lack,
                                                  const CardDataArr* compare) const {
  return getHandCardEvaluation(round, cards, lack, compare, SpecialHand{});
}

std::vector<double> AiData::getHandCardEvaluation(SeatData& round, const CardDataArr& cards, std::optional<int> lack,
                                                  const CardDataArr* compare, const SpecialHand& special) const {
  std::vector<double> values;
  values.reserve(cards.size());
  // With a compare list the tiles are rated by what they mean to that other set, as the chow
  // choice needs; otherwise they are rated among themselves.
  const CardDataArr& against = compare ? *compare : cards;
  for (const CardDataPtr& card : cards) values.push_back(getEvaluation(round, against, lack, card, special));
  return values;
}

double AiData::getEvaluation(SeatData& round, const CardDataArr& compare, std::optional<int> lack,
                             const CardDataPtr& card) const {
  return getEvaluation(round, compare, lack, card, SpecialHand{});
}

// Rates how much a tile is worth keeping by adding one share for each other tile of its suit in
// the compare list. A lone tile stays at 0 and is thrown before a connected one.
double AiData::getEvaluation(SeatData& round, const CardDataArr& compare, std::optional<int> lack,
                             const CardDataPtr& card, const SpecialHand& special) const {
  if (!card || compare.empty()) return 0;
  if (lack && card->getType() == *lack) return 0;
  // Far above the usual sums, so a tile that another seat could win on is thrown only if the rest
  // of the hand is as dangerous.
  if (isNotBeChowWin() && isBeChowWin(card->getId())) return 100;
  EvaluationTable table = getEvaluationTable();
  // Seven pairs and all pungs keep copies and loosen runs; a flush keeps its suit and its honours.
  double honour = special.flush > 0 ? 0.1 : 0;
  if (special.sevenPairs || special.allPungs) {
    // Only the value for copies and the chicken bonus carry over from the level's own table; the
    // shares for runs are replaced by small ones.
    table = {table.same, 0.1, 0.2, 0.1, 0.01, table.chickenBonus};
    honour /= 10;
  }
  // During a flush a tile of another suit earns a tenth of its usual shares, which pushes it
  // towards the discard.
  const double scale = special.flush > 0 && card->getType() != special.flush ? 0.1 : 1;
  double value = 0;
  for (const CardDataPtr& other : compare) {
    // The same object is skipped, not the same tile: a second copy is a different object and
    // counts as a pair.
    if (other == card || other->getType() != card->getType()) continue;
    const int gap = std::abs(other->getNum() - card->getNum());
    if (gap == 0) {
      value += scale * table.same;
    } else if (card->getType() == kZiType) {
      // Honours form no runs, so the gap between their numbers means nothing. Outside a flush,
      // different honours add 0 to each other.
      value += scale * honour;
    } else if (gap == 1) {
      // A pair of neighbours that touches 1 or 9 can grow on one side only: 1 and 2 wait for 3,
      // while 4 and 5 wait for 3 or 6.
      const bool edge = card->getNum() == 1 || card->getNum() == 9 || other->getNum() == 1 || other->getNum() == 9;
      value += scale * (edge ? table.edgeNeighbour : table.neighbour);
    } else if (gap == 2) {
      // Tiles two apart need the one between them, as 4 and 6 need 5.
      value += scale * table.twoApart;
    } else {
      value += scale * table.farther;
    }
  }
  if (table.chickenBonus && round.getIsGuiYangZhuoJiGame() && card->getId() == kChickenTileId) value += 2;
  return value;
}

const AiData::EvaluationTable& AiData::getEvaluationTable() const {
  // One shared table of defaults. It is handed out as const, and getEvaluation works on its own
  // copy when it changes the values for a special hand.
  static const EvaluationTable base;
  return base;
}

// ---- drawing and counts ----

CardDataPtr AiData::getDrawCardData(SeatData& round, SeatPlayerCardsData& hand) {
  print_ai("AiData:getDrawCardData uid:%d", hand.getUid());
  // Levels 1-4 take a band of the remaining tiles ranked for this seat; 5 and a seat without a
  // K row draw uniformly among the drawable copies.
  const int level = data_ ? data_->getDrawLevel() : 0;
  std::vector<int> band;
  if (level >= 1 && level <= 4) {
    std::vector<RankedCard> ranked = getRemainCardEvaluation(round, hand);
    // The level's band is cut from a list ordered from best to worst. The stable sort keeps tiles
    // of equal value in the order in which the round listed them.
    std::stable_sort(ranked.begin(), ranked.end(), [](const RankedCard& a, const RankedCard& b) { return a.ev > b.ev; });
    std::vector<int> ids;
    ids.reserve(ranked.size());
    for (const RankedCard& entry : ranked) ids.push_back(entry.id);
    band = AiKParamsManager::getInstance().getCardListWithLevel(ids, level);
  } else {
    band = getEnableDrawCardIdList(round, hand);
  }
  // An empty band has nothing to pick from and asks the round with 0. If no id comes back, the
  // result is null and the draw stays undecided in getAiAction.
  const int wanted = band.empty() ? 0 : pickRandom(band);
  const std::optional<int> id = round.getOneRemainCardId(wanted);
  showDrawToast(hand, drawLevelName(level));
  return id ? CardData::create(*id) : nullptr;
}

void AiData::showDiscardToast(const SeatPlayerCardsData& hand) const {
  if (isSwitchOn(kShowDiscardLevelToast)) {
    ScreenHost::get().addToast(formatLog("%s %s 出牌", hand.getFromName(), name_), std::nullopt);
  }
}

void AiData::showDrawToast(const SeatPlayerCardsData& hand, const std::string& label) const {
  if (isSwitchOn(kShowDrawLevelToast)) {
    ScreenHost::get().addToast(formatLog("%s %s 摸[%s]", hand.getFromName(), name_, label), kDrawToastTime);
  }
}

std::vector<AiData::RankedCard> AiData::getRemainCardEvaluation(SeatData& round, SeatPlayerCardsData& hand) const {
  const std::map<int, double> values = getCardListEvaluation(round, hand);
  std::vector<RankedCard> ranked;
  // One entry for each drawable copy, not for each kind of tile, so a tile with 3 copies left
  // takes up three places in the ranking.
  for (int id : getEnableDrawCardIdList(round, hand)) {
    auto it = values.find(id);
    ranked.push_back({id, it == values.end() ? 0 : it->second});
  }
  return ranked;
}

std::map<int, double> AiData::getCardListEvaluation(SeatData& round, SeatPlayerCardsData& hand) const {
  std::map<int, double> values;
  for (int id : round.getAllCardId()) {
    // Each kind is rated once, however many copies remain, because the rating asks every seat's
    // hand. Kinds with no copy left are skipped.
    if (round.getRemainCountWithCardId(id) > 0) values[id] = getCardEvaluation(round, hand, CardData::create(id));
  }
  return values;
}

double AiData::getCardEvaluation(SeatData& round, SeatPlayerCardsData& hand, const CardDataPtr& card) const {
  // Adds the drawer's own gain, the danger of each other seat claiming the tile later, and the
  // largest gain that another seat would have had from drawing it. A gain of 4, dangers of -10 and
  // 0 and draw gains of 5 and 1 make 4 - 10 + 5 = -1.
  double value = getCardEvaluationForSelf(round, hand, card);
  double otherDraw = 0;
  for (const auto& other : round.getPlayerCardsDataArr()) {
    if (other->getUid() == hand.getUid()) continue;
    // The highest is taken instead of the sum, since one copy can be drawn by one seat only.
    otherDraw = std::max(otherDraw, getCardEvaluationForOtherDraw(round, *other, card, hand.getUid()));
    value += getCardEvaluationForOtherChow(round, *other, card, hand.getUid());
  }
  return value + otherDraw;
}

namespace {

// The hand tests of one seat; the draw parts read them in one fixed order.
AiSeatHand seatHand(SeatData& round, const SeatPlayerCardsData& hand) {
  return AiSeatHand(round.getPlayerCardsDataWithUid(hand.getUid()));
}

// A tile of the seat's chosen void suit; the hand tests of the base hand know no void suits.
bool isLackTile(const AiSeatHand& h, const SeatPlayerCardsData& hand, const CardDataPtr& card) {
  const int lack = hand.getLack().value_or(0);
  return h.ai_isLack(card) || (lack > 0 && card->getType() == lack);
}

bool isGuiYangChicken(const SeatData& round, const CardDataPtr& card) {
  return round.getIsGuiYangZhuoJiGame() && card->getId() == kChickenTileId;
}

}  // namespace

double AiData::getCardEvaluationForSelf(SeatData& round, SeatPlayerCardsData& hand, const CardDataPtr& card) const {
  const AiSeatHand h = seatHand(round, hand);
  // The special hands the seat pursues raise the tiles that build them and drop a flush's strays;
  // a seat that pursues none rates its draws by the plain shape of its hand.
  const auto [flush, sevenPairs, allPungs] = getSpecialHand(round, hand);
  // With no flush in view nothing is a stray, and the plain values below apply.
  const bool stray = flush > 0 && card->getType() != flush;
  // The first test that holds sets the value, so the order matters: a fourth copy is rated as a
  // kong with 8 before the pung test could give it 4. For a seat after seven pairs, a tile that
  // makes a pair is worth 8 instead of 2.
  double value;
  if (isLackTile(h, hand, card)) value = -2;
  else if (h.ai_canWin(card)) value = 10;
  else if (h.ai_canAnGang(card)) value = stray ? 0 : sevenPairs ? 12 : 8;
  else if (h.ai_canMingGang(card)) value = 6;
  else if (h.ai_canBeKe(card)) value = stray ? 0 : allPungs ? 8 : 4;
  else if (h.ai_canBeShunzi(card)) value = 4;
  else if (h.ai_canBePair(card)) value = stray ? 0 : sevenPairs ? 8 : allPungs ? 4 : 2;
  else if (h.ai_canBeKang(card)) value = 2;
  else value = (flush > 0 && !stray ? 1 : 0.2) * h.ai_sameTypeCount(card);
  // Added on top of whatever the tests gave, so even a chicken tile of the void suit comes to 0
  // before the hand is ready and to 1 after.
  if (isGuiYangChicken(round, card)) value += hand.getIsXiaJiao() ? 3 : 2;
  return value;
}

double AiData::getCardEvaluationForOtherDraw(SeatData& round, SeatPlayerCardsData& other, const CardDataPtr& card,
                                             int) const {
  const AiSeatHand h = seatHand(round, other);
  // The same kind of ladder as for the drawer, but with lower steps: a winning tile is 5 here and
  // 10 there. Keeping a tile from another seat is thus worth less than using it, and special hands
  // play no part.
  double value;
  if (isLackTile(h, other, card)) value = 0;
  else if (h.ai_canWin(card)) value = 5;
  else if (h.ai_canAnGang(card)) value = 4;
  else if (h.ai_canMingGang(card)) value = 3;
  else if (h.ai_canBeKe(card) || h.ai_canBeShunzi(card)) value = 2;
  else if (h.ai_canBePair(card)) value = 1;
  else if (h.ai_canBeKang(card)) value = 0.5;
  else value = 0.1 * h.ai_sameTypeCount(card);
  if (isGuiYangChicken(round, card)) value += 1;
  return value;
}

double AiData::getCardEvaluationForOtherChow(SeatData& round, SeatPlayerCardsData& other, const CardDataPtr& card,
                                             int drawerUid) const {
  // The danger that the drawer's later discard feeds that seat.
  const AiSeatHand h = seatHand(round, other);
  // Values are zero or negative, since a tile that another seat waits for costs the drawer if it
  // must be thrown later. The run test asks for the seat whose left neighbour is the drawer,
  // because a chow can be claimed only from there.
  double value = 0;
  if (isLackTile(h, other, card)) value = 0;
  else if (h.ai_canWin(card)) value = -10;
  else if (h.ai_canAnGang(card)) value = -6;
  else if (h.ai_canBeKe(card)) value = -4;
  else if (other.getLeftUid() == drawerUid && h.ai_canBeShunzi(card)) value = -2;
  // This is charged once for each other seat: with three of them, a chicken tile that helps nobody
  // already costs 18.
  if (isGuiYangChicken(round, card)) value -= 6;
  return value;
}

std::vector<int> AiData::getGoodCardIdList(SeatData& round, SeatPlayerCardsData& hand) const {
  std::vector<int> ids;
  for (const auto& [id, value] : getCardListEvaluation(round, hand)) {
    // The bounds differ from the bad list: 2 is not good yet, while -2 is already bad. Values in
    // between are in neither list.
    if (value > 2) ids.push_back(id);
  }
  return ids;
}

std::vector<int> AiData::getBadCardIdList(SeatData& round, SeatPlayerCardsData& hand) const {
  std::vector<int> ids;
  for (const auto& [id, value] : getCardListEvaluation(round, hand)) {
    if (value <= -2) ids.push_back(id);
  }
  return ids;
}

std::map<int, int> AiData::getDisableDrawCardCountMap(SeatData& round, SeatPlayerCardsData& hand) const {
  return round.ai_disabelDrawCardCountMap(round.getPlayerCardsDataWithUid(hand.getUid()));
}

std::vector<int> AiData::getEnableDrawCardIdList(SeatData& round, SeatPlayerCardsData& hand) const {
  // A local copy that is used up below, one count for each barred copy met.
  std::map<int, int> barred = getDisableDrawCardCountMap(round, hand);
  std::vector<int> ids;
  for (const CardDataPtr& card : round.getRemainCardDataArr()) {
    auto it = barred.find(card->getId());
    // If 2 copies of a tile are barred and 3 remain, the first two are skipped and the third stays
    // drawable.
    if (it != barred.end() && it->second > 0) {
      --it->second;
      continue;
    }
    ids.push_back(card->getId());
  }
  return ids;
}

int AiData::getRemainWinCardCount(SeatData& round, int uid) const {
  // A seat without a wait list gives 0, which makes getDoubleAction take the win.
  int count = 0;
  if (const auto waits = round.getPlayerCardsWaitWinArrWithUid(uid)) {
    for (const auto& wait : *waits) count += wait->getCount();
  }
  return count;
}

std::optional<CardDataArr> AiData::getLackCardData(SeatPlayerCardsData& hand) const {
  const int lack = hand.getLack().value_or(0);
  // None means that no void suit was chosen, while an empty list means that the hand has no tile
  // of it left.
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

// Without a parameter row the seat takes no care about feeding another seat's win.
bool AiData::isNotBeChowWin() const { return data_ && data_->getNotBeChowWin() == 1; }

}  // namespace mj
