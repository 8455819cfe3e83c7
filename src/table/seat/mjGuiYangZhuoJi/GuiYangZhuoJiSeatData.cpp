/*
 * Runs a Guiyang round from applied actions to its end. Actions pass through a step coroutine,
 * which marks a discard after a kong draw before committing it. On a win the seats' readiness is
 * checked, a chicken is turned up if enough tiles remain, and then the base settlement runs; a
 * drawn-out round skips the chicken. The chicken id and the readiness flags set on the way are
 * what the settlement data later reads, so this order matters.
 */
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"

#include "services/configs/EventConfig.h"
#include "table/seat/SeatActionCoroutine.h"
#include "table/ai/AiSeatHand.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiDealCardManager.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettleData.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"
#include "table/seat/mjGuiYangZhuoJi/LimitTimeTipConfig.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiCardIdConfig.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjData.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

namespace mj {

namespace {

namespace A = MjAction;
namespace S = MjDiscardStatus;

// A number of the local data, developer builds only.
long long developerNumber(const char* key) {
  // Release builds get 0 whatever the local data holds, so a stored debug value cannot change a
  // round there.
  if constexpr (kIsRelease) return 0;
  const pf::Table& data = VKData();
  auto it = data.find(key);
  return it != data.end() && it->is_number() ? it->get<long long>() : 0;
}

// A missing or non-numeric value reads as 0, which updateLimitTimeTip takes as never played.
long long localNumber(const char* key) {
  const pf::Table& data = VKData();
  auto it = data.find(key);
  return it != data.end() && it->is_number() ? it->get<long long>() : 0;
}

bool isWin(int kind) {
  return kind == A::kChowWin || kind == A::kDrawWin || kind == A::kQiangGangWin || kind == A::kDiscardGangWin ||
         kind == A::kGangDrawWin;
}

}  // namespace

// A key that is missing or has the wrong type leaves the member at its default instead of refusing
// the round.
GuiYangZhuoJiSeatData::GuiYangZhuoJiSeatData(const pf::Table& seatTable) : SeatData(seatTable) {
  if (!seatTable.is_object()) return;
  if (auto it = seatTable.find("isDiscardCFJ"); it != seatTable.end() && it->is_boolean()) isDiscardCFJ_ = *it;
  if (auto it = seatTable.find("zhuoJiCardId"); it != seatTable.end() && it->is_number_integer()) zhuoJiCardId_ = *it;
}

SeatVariant GuiYangZhuoJiSeatData::getVariant() {
  return {kGuiYangZhuoJiGame, "GuiYangZhuoJiSeatData",
          [](const pf::Table& seatTable) -> std::shared_ptr<SeatData> {
            return create<GuiYangZhuoJiSeatData>(seatTable);
          },
          createPlayerCardsWithPlayers, getClassCardIds, getClassDealCardManager, nullptr, updateLimitTimeTip};
}

std::vector<int> GuiYangZhuoJiSeatData::getClassCardIds() {
  return {GuiYangZhuoJiCardIdConfig.begin(), GuiYangZhuoJiCardIdConfig.end()};
}

std::shared_ptr<PointDataBase> GuiYangZhuoJiSeatData::createPointData(int id) {
  return GuiYangZhuoJiPointDataBase::create(id);
}

// Ids run in blocks of nine per suit, so a multiple of nine wraps to the start of its block: 13
// gives 14, while 18 gives 10.
int GuiYangZhuoJiSeatData::getZhuoJiCardIdOf(int turnedUp) { return turnedUp % 9 == 0 ? turnedUp - 8 : turnedUp + 1; }

void GuiYangZhuoJiSeatData::initData() {
  SeatData::initData();
  // Each hand gets a bare pointer back to this round once the base set-up has run.
  for (const auto& cards : getGuiYangPlayerCardsDataArr()) cards->setSeatData(this);
}

std::vector<std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData>> GuiYangZhuoJiSeatData::getGuiYangPlayerCardsDataArr()
    const {
  std::vector<std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData>> list;
  for (const auto& cards : getPlayerCardsDataArr()) {
    // Every hand state of this round is made by newPlayerCardsData.
    list.push_back(std::static_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(cards));
  }
  return list;
}

pf::Table GuiYangZhuoJiSeatData::toTable() const {
  pf::Table table = SeatData::toTable();
  table["isDiscardCFJ"] = isDiscardCFJ_;
  table["zhuoJiCardId"] = zhuoJiCardId_;
  table["showLimitTipTimes"] = showLimitTipTimes_;
  return table;
}

std::shared_ptr<MjData> GuiYangZhuoJiSeatData::newMjData(int winnerUid, std::optional<int> fromUid,
                                                         CardDataPtr winCard, int winAction) const {
  return MjData::createWithSeatData<GuiYangZhuoJiMjData>(getRoundSource(), winnerUid, fromUid, std::move(winCard),
                                                         winAction);
}

std::shared_ptr<SeatPlayerCardsData> GuiYangZhuoJiSeatData::newPlayerCardsData(const pf::Table& table) const {
  // read is used rather than create so that the reason for a refusal can be logged; the caller
  // still gets null.
  const auto checked = GuiYangZhuoJiSeatPlayerCardsData::read(table);
  std::shared_ptr<SeatPlayerCardsData> cards = checked.valueOr(nullptr);
  if (!cards) printInfo("GuiYangZhuoJiSeatData: a hand table is refused: %s", checked.error().c_str());
  return cards;
}

std::shared_ptr<SeatLocalSettleData> GuiYangZhuoJiSeatData::newSeatLocalSettleData() const {
  return GuiYangZhuoJiSeatLocalSettleData::createWithSeatData(this);
}

// Stops the seat's chicken count and, if it is ready, its chicken and kong rows in the settlement.
// A seat that is not ready still pays its blame rows, because that case is tested first.
void GuiYangZhuoJiSeatData::stopCalculateJi(int uid) {
  auto cards = std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(getPlayerCardsDataWithUid(uid));
  if (cards) cards->setIsCalculateJi(false);
}

// ---- applying actions ----

std::shared_ptr<MjStepTask> GuiYangZhuoJiSeatData::coroutineAction(const SeatActionDataPtr& actionData) {
  // The steps share ownership of the action but hold this round by bare pointer, so the round has
  // to outlive the coroutine's use of them.
  SeatActionCoroutine::Steps steps;
  steps.handToAllSeats = [this, actionData] { return handActionToAllSeats(actionData); };
  steps.commit = [this, actionData] {
    // This must come before commitAction, because it reads the last action as the one that
    // preceded the discard.
    markDiscardAfterGang(actionData);
    return commitAction(actionData);
  };
  steps.seatCount = getPlayerCardsDataArr().size();
  steps.handToSeat = [this, actionData](std::size_t i) {
    const auto& seats = getPlayerCardsDataArr();
    // The seat count was fixed when the steps were built, so the index is checked again against
    // the current list.
    if (i < seats.size()) seats[i]->didAction(actionData.get(), false);
  };
  steps.finish = [this, actionData] { finishAction(actionData); };
  return std::make_shared<SeatActionCoroutine>(std::move(steps));
}

void GuiYangZhuoJiSeatData::markDiscardAfterGang(const SeatActionDataPtr& actionData) {
  const SeatActionDataPtr& previous = getLastActionData();
  if (actionData->getAction() != A::kDiscard || !previous || previous->getAction() != A::kGangDraw) return;
  // Replaces a charging-chicken mark the discarder may just have put on it: a claim of this
  // tile does not move the charging chicken; the stored discard record keeps its own status.
  if (CardDataPtr tile = actionData->getFirstCard()) tile->setDiscardStatus(S::kNormal + S::kGang);
}

void GuiYangZhuoJiSeatData::guoBiaoSettle(const SeatActionDataPtr& winAction) {
  if (winAction && winAction->isWinAction()) {
    // Readiness comes first because countZhuoJi gives 0 to a seat that is not ready. The best wins
    // are not needed, since only a drawn-out round pays them.
    chaJiaoZui(false);
    // With one tile or none left no chicken is turned up, and zhuoJiCardId_ keeps the value it
    // had.
    if (getRemainCount() > 1) zhuoJi();
  }
  SeatData::guoBiaoSettle(winAction);
}

// Calls the base settlement directly, so no chicken is turned up. The best wins noted here are the
// amounts that the drawn-hand rows pay.
void GuiYangZhuoJiSeatData::didFlow() {
  if (getIsLocalSettle()) chaJiaoZui(true);
  // Settled like a win: the round's settlement pays the ready check's rows.
  SeatData::guoBiaoSettle(getLastActionData());
}

void GuiYangZhuoJiSeatData::chaJiaoZui(bool withBest) {
  for (const auto& cards : getGuiYangPlayerCardsDataArr()) cards->chaJiaoZui(withBest);
}

std::shared_ptr<DealCardManager> GuiYangZhuoJiSeatData::getClassDealCardManager() {
  return std::make_shared<GuiYangZhuoJiDealCardManager>();
}

std::map<int, int> GuiYangZhuoJiSeatData::ai_disabelDrawCardCountMap(
    const std::shared_ptr<SeatPlayerCardsData>& drawer) const {
  return dealModelBarredMap(drawer, true);
}

// ---- catching the chicken ----

void GuiYangZhuoJiSeatData::zhuoJi() {
  const SeatActionDataPtr& last = getLastActionData();
  if (!last || !isWin(last->getAction())) return;
  const CardDataPtr winCard = last->getFirstCard();
  if (getRemainCardDataArr().empty()) return;
  int turnedUp = getOneRemainCardId().value_or(0);
  if (turnedUp <= 0) return;
  // The forced tile replaces the one turned up, not the chicken: forcing 9 makes the chicken 1.
  if (const long long forced = developerNumber("debugZhuoJiCard"); forced > 0) turnedUp = static_cast<int>(forced);
  const int chicken = getZhuoJiCardIdOf(turnedUp);
  zhuoJiCardId_ = chicken;
  const bool robbed = last->getAction() == A::kQiangGangWin;
  // The counts by seat direction, bottom (0) to left (3).
  pf::Table counts = pf::Table::array({0, 0, 0, 0});
  // A seat with a direction outside 0 to 3 is left out, and its missing count stays 0.
  for (const auto& cards : getGuiYangPlayerCardsDataArr()) {
    const int direction = cards->getDirection();
    if (direction < 0 || direction >= 4) continue;
    counts[static_cast<std::size_t>(direction)] = countZhuoJi(*cards, chicken, winCard ? winCard->getId() : 0, robbed);
  }
  // The message carries the tile turned up; the chicken derived from it is kept in zhuoJiCardId_.
  sendMsg(EVENT_ZHUO_JI, BusPayload(pf::Table{{"zhuoJiCard", turnedUp}, {"zhuoJiArr", counts}}));
}

// Counts tiles, not points: one plain discard, a pong and one hand tile of the chicken give 1 + 3
// + 1 = 5. The settlement works out its rows separately and does not use this number.
int GuiYangZhuoJiSeatData::countZhuoJi(GuiYangZhuoJiSeatPlayerCardsData& cards, int chicken, int winCardId,
                                       bool robbed) const {
  if (!cards.getIsJiaoZui() || !cards.getIsCalculateJi()) return 0;
  int count = 0;
  if (const auto& outs = cards.getOutDataArr()) {
    // The status must equal kNormal exactly, so a discard carrying a further mark adds nothing.
    for (const auto& out : *outs) count += out->getCard() == chicken && out->getStatus() == S::kNormal ? 1 : 0;
  }
  for (const auto& pair : cards.getPairDataArr()) {
    const CardDataPtr& tile = pair->getCardData();
    if (!tile || tile->getId() != chicken) continue;
    // When a kong was robbed, the added kong of the winning tile is skipped whole and gives none
    // of its four.
    if (robbed && pair->getAction() == MjPairType::kMingGang && tile->getId() == winCardId) continue;
    count += pair->getAction() == MjPairType::kPeng ? 3 : 4;
  }
  for (const auto& tile : cards.getHandCardDataArr().value_or(CardDataArr{})) count += tile->getId() == chicken ? 1 : 0;
  return count;
}

// ---- the limited-time tip ----

void GuiYangZhuoJiSeatData::updateLimitTimeTip() {
  pf::Table& data = VKData();
  const long long last = localNumber("playGYZJLastTime");
  const long long today = VKTime::GetCurrentTime() / 86400;
  if (last == 0 || today - last >= 7) {
    data["needShowLimitTimeTip"] = true;
    data["showGYZJLimitTimeTipNum"] = 0;
    data["showGYZJLimitTimeTipDay"] = 0;
  } else if (today - last > 0) {
    data["showGYZJLimitTimeTipNum"] = 0;
  }
  // Tested after the resets, so a restarted day counter is compared as 0 and not as its old value.
  // The config needs at least one row for front().
  if (localNumber("showGYZJLimitTimeTipDay") >= LimitTimeTipConfig::getRows().front().showday) {
    data["needShowLimitTimeTip"] = false;
  }
  data["playGYZJLastTime"] = today;
  saveVKDataLater();
}

}  // namespace mj
