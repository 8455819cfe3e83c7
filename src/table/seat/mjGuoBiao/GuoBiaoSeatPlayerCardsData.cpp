/*
 * Adapts the shared hand state to national-standard rules by supplying its own hand analysis and
 * recording when the seat's tile is won on.
 */
#include "table/seat/mjGuoBiao/GuoBiaoSeatPlayerCardsData.h"

#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"

namespace mj {

std::shared_ptr<GuoBiaoSeatPlayerCardsData> GuoBiaoSeatPlayerCardsData::create(const pf::Table& table) {
  return read(table).valueOr(nullptr);
}

pf::Result<std::shared_ptr<GuoBiaoSeatPlayerCardsData>> GuoBiaoSeatPlayerCardsData::read(const pf::Table& table) {
  return pf::TableReader::build<GuoBiaoSeatPlayerCardsData>(table, "GuoBiaoSeatPlayerCardsData");
}

bool GuoBiaoSeatPlayerCardsData::beWin(const CardDataPtr& card, const SeatActionData* previous) {
  const bool marked = SeatPlayerCardsData::beWin(card, previous);
  // The flag is set only after the base class accepts the win, so a refused call leaves the seat
  // unmarked.
  if (marked) setIsBeWin(true);
  return marked;
}

MjHandDataExPtr GuoBiaoSeatPlayerCardsData::newHandData(const CardDataArr& cards) const {
  return MjHandDataEx::create<GuoBiaoMjHandData>(cards);
}

}  // namespace mj
