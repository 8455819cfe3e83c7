/*
 * Wraps the create calls of the two record types so that a rejected table shows up as a test
 * failure carrying the error text, while the null record still goes back to the caller.
 */
#pragma once
// Seats and actions for the table-engine tests, built from their table forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj::seattest {

inline SeatPlayerCardsDataPtr seat(const pf::Table& table) {
  std::string error;
  auto record = SeatPlayerCardsData::create(table, &error);
  EXPECT_NE(record, nullptr) << error;
  if (record) record->setSeatStatus(kSeatPlaying);
  return record;
}

inline SeatActionDataPtr act(const pf::Table& table) {
  std::string error;
  auto record = SeatActionData::create(table, &error);
  EXPECT_NE(record, nullptr) << error;
  return record;
}

inline std::vector<int> ids(const CardDataArr& cards) { return CardData::toIdList(cards); }

inline std::vector<int> handIds(const SeatPlayerCardsData& seat) {
  // A seat whose hand is not set gives an empty list, so a test cannot tell it from an empty hand.
  return ids(seat.getHandCardDataArr().value_or(CardDataArr{}));
}

}  // namespace mj::seattest
