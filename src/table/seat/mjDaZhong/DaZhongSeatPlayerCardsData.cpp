/*
 * Builds the hand record through the shared table reader, with create dropping the reason for a
 * refusal that read reports.
 */
#include "table/seat/mjDaZhong/DaZhongSeatPlayerCardsData.h"

namespace mj {

std::shared_ptr<DaZhongSeatPlayerCardsData> DaZhongSeatPlayerCardsData::create(const pf::Table& table) {
  return read(table).valueOr(nullptr);
}

pf::Result<std::shared_ptr<DaZhongSeatPlayerCardsData>> DaZhongSeatPlayerCardsData::read(const pf::Table& table) {
  return pf::TableReader::build<DaZhongSeatPlayerCardsData>(table, "DaZhongSeatPlayerCardsData");
}

}  // namespace mj
