#pragma once
// Seats and actions for the table-engine tests, built from their table forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "support/HandNotation.h"

namespace mj::seattest {

using testsupport::ids;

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
inline const std::vector<int> kWaitingHand = ids("1w 2w 3w 4w 5w 6w 7w 8w 9w 1s 1s 2s 3s");

}  // namespace mj::seattest
