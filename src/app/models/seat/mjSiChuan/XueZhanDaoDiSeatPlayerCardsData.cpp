/*
 * Delegates building from a table to SeatTableReader, handing over the class name as text and the
 * caller's error pointer.
 */
#include "app/models/seat/mjSiChuan/XueZhanDaoDiSeatPlayerCardsData.h"

#include "app/models/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<XueZhanDaoDiSeatPlayerCardsData> XueZhanDaoDiSeatPlayerCardsData::create(const pf::Table& table, std::string* error) {
  return SeatTableReader::build<XueZhanDaoDiSeatPlayerCardsData>(table, "XueZhanDaoDiSeatPlayerCardsData", error);
}

}  // namespace mj
