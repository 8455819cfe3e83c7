/*
 * Builds the hand state from a table and adds a mark to the base class's handling of a discard
 * that was won on.
 */
#include "app/models/seat/GuoBiaoSeatPlayerCardsData.h"

#include "app/models/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<GuoBiaoSeatPlayerCardsData> GuoBiaoSeatPlayerCardsData::create(const pf::Table& table,
                                                                               std::string* error) {
  return SeatTableReader::build<GuoBiaoSeatPlayerCardsData>(table, "GuoBiaoSeatPlayerCardsData", error);
}

bool GuoBiaoSeatPlayerCardsData::beWin(const CardDataPtr& card, const SeatActionData* previous) {
  // The base class decides first; when it answers false, the mark is left as it was.
  const bool marked = SeatPlayerCardsData::beWin(card, previous);
  if (marked) setIsBeWin(true);
  return marked;
}

}  // namespace mj
