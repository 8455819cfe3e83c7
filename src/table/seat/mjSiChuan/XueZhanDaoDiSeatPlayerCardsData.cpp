#include "table/seat/mjSiChuan/XueZhanDaoDiSeatPlayerCardsData.h"

#include "table/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<XueZhanDaoDiSeatPlayerCardsData> XueZhanDaoDiSeatPlayerCardsData::create(const pf::Table& table, std::string* error) {
  return SeatTableReader::build<XueZhanDaoDiSeatPlayerCardsData>(table, "XueZhanDaoDiSeatPlayerCardsData", error);
}

}  // namespace mj
