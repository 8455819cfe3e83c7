/*
 * Sets up the two-player game and tracks its seat task. The static builders feed the variant
 * record, with starting hands that carry doubling fields and a reduced tile set. During play, each
 * requested action first goes through the base class and is then tested against the round's task,
 * and the result is stored on the action itself.
 */
#include "table/seat/mjErRen/ErRenSeatData.h"

#include "services/configs/IdConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "rules/mahjongLogic/SeatTaskIdConfig.h"
#include "table/seat/mjErRen/ErRenDealCardManager.h"
#include "table/seat/mjErRen/ErRenSeatPlayerCardsData.h"

namespace mj {

SeatVariant ErRenSeatData::getVariant() {
  return {kGuoBiaoErRenGame, "ErRenSeatData",
          [](const pf::Table& seatTable) -> std::shared_ptr<SeatData> { return create<ErRenSeatData>(seatTable); },
          createPlayerCardsWithPlayers, getClassCardIds,
          [] { return std::make_shared<ErRenDealCardManager>(); }, nullptr};
}

std::shared_ptr<DealCardManager> ErRenSeatData::getDealCardManager() const {
  return std::make_shared<ErRenDealCardManager>();
}

pf::Table ErRenSeatData::createPlayerCardsWithPlayers(const pf::Table& players) {
  pf::Table list = SeatData::createPlayerCardsWithPlayers(players);
  // Iterating by reference writes the fields into the list that is returned.
  for (pf::Table& seat : list) {
    seat["double"] = 0;
    seat["maxDouble"] = 3;
  }
  return list;
}

std::vector<int> ErRenSeatData::getClassCardIds() {
  std::vector<int> ids;
  for (int id = WAN_1; id <= WAN_9; ++id) ids.push_back(id);
  for (int id = ZI_DONG; id <= ZI_BAI; ++id) ids.push_back(id);
  return ids;
}

// Two seats face each other, so only the bottom and top positions are used.
std::vector<int> ErRenSeatData::getDirectionList() const { return {kBottomIndex, kTopIndex}; }

std::shared_ptr<SeatPlayerCardsData> ErRenSeatData::newPlayerCardsData(const pf::Table& table) const {
  return ErRenSeatPlayerCardsData::create(table);
}

void ErRenSeatData::willRequestAction(const SeatActionDataPtr& action, int number) {
  // The base runs first and also receives a null action, which only the task test below skips.
  SeatData::willRequestAction(action, number);
  if (!action) return;
  auto cards = getPlayerCardsDataWithUid(action->getUid());
  // A seat whose task is already done is not tested again, so later actions leave their flag
  // untouched.
  if (!cards || !getTaskData() || cards->getDoneTask()) return;
  action->setDoneTask(isTaskDone(*action, *cards));
}

// Dereferences the task data unchecked, so the caller must have made sure that a task exists.
bool ErRenSeatData::isTaskDone(const SeatActionData& action, const SeatPlayerCardsData& cards) const {
  const SeatTaskData& task = *getTaskData();
  const CardDataPtr tile = action.getFirstCard();
  // An action without a first tile compares as id 0.
  const int tileId = tile ? tile->getId() : 0;
  switch (task.getId()) {
    case SeatTaskId::kChow:
      return action.getAction() == MjAction::kChow && tileId == task.getValue();
    case SeatTaskId::kPeng:
      return action.getAction() == MjAction::kPeng && tileId == task.getValue();
    case SeatTaskId::kGang:
      return action.isGangAction() && tileId == task.getValue();
    case SeatTaskId::kWinCard:
      return action.isWinAction() && tileId == task.getValue();
    case SeatTaskId::kWinPoint: {
      if (!action.isWinAction() || !action.getWinData() || !action.getWinData()->getPoints()) return false;
      // The task value is a pattern id here, not a score: points 3, 12 meet a task value of 12,
      // whatever the total.
      for (int id : *action.getWinData()->getPoints()) {
        if (id == task.getValue()) return true;
      }
      return false;
    }
    case SeatTaskId::kDouble:
      // The request counts as one more than the hand's current doubles: with getDouble at 1, it
      // meets a task value of 2.
      return action.getAction() == MjAction::kDouble && cards.getDouble() + 1 == task.getValue();
    default:
      return false;
  }
}

}  // namespace mj
