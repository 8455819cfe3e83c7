#pragma once
// Seats and actions for the table-engine tests, built from their table forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatPlayerCardsData.h"

namespace mj::seattest {

inline SeatPlayerCardsDataPtr seat(const pf::Table& table) {
  const auto checked = SeatPlayerCardsData::read(table);
  auto record = checked.valueOr(nullptr);
  EXPECT_NE(record, nullptr) << checked.error();
  if (record) record->setSeatStatus(kSeatPlaying);
  return record;
}

inline SeatActionDataPtr act(const pf::Table& table) {
  const auto checked = SeatActionData::read(table);
  auto record = checked.valueOr(nullptr);
  EXPECT_NE(record, nullptr) << checked.error();
  return record;
}

inline std::vector<int> ids(const CardDataArr& cards) { return CardData::toIdList(cards); }

inline std::vector<int> handIds(const SeatPlayerCardsData& seat) {
  return ids(seat.getHandCardDataArr().value_or(CardDataArr{}));
}

}  // namespace mj::seattest

namespace mj::seattest {

// Applies one action as the round does: to every seat with the same previous action, then, when
// all accepted it and it is not a win, recomputes every seat's flags.
inline bool applyToAll(const std::vector<SeatPlayerCardsDataPtr>& seats, SeatActionData& action,
                       const SeatActionData* previous) {
  bool ok = true;
  for (const auto& s : seats) ok = s->action(&action, previous) && ok;
  if (ok && !action.isWinAction()) {
    for (const auto& s : seats) s->didAction(&action, false);
  }
  return ok;
}

// Nine characters, 1-1 and 2-3 of bamboo: waits on 1 and 4 of bamboo (10 and 13).
inline const std::vector<int> kWaitingHand{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12};

}  // namespace mj::seattest
