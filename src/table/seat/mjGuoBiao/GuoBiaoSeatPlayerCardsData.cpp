#include "table/seat/mjGuoBiao/GuoBiaoSeatPlayerCardsData.h"

#include "table/seat/SeatTableReader.h"
#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"

namespace mj {

std::shared_ptr<GuoBiaoSeatPlayerCardsData> GuoBiaoSeatPlayerCardsData::create(const pf::Table& table,
                                                                               std::string* error) {
  return SeatTableReader::build<GuoBiaoSeatPlayerCardsData>(table, "GuoBiaoSeatPlayerCardsData", error);
}

bool GuoBiaoSeatPlayerCardsData::beWin(const CardDataPtr& card, const SeatActionData* previous) {
  const bool marked = SeatPlayerCardsData::beWin(card, previous);
  if (marked) setIsBeWin(true);
  return marked;
}

MjHandDataExPtr GuoBiaoSeatPlayerCardsData::newHandData(const CardDataArr& cards) const {
  return MjHandDataEx::create<GuoBiaoMjHandData>(cards);
}

}  // namespace mj
