/*
 * Reads a crazy blood battle hand state from a table, with create reducing a refused table to null
 * while read keeps the reason.
 */
#include "table/seat/mjSiChuan/FengKuangXueZhanSeatPlayerCardsData.h"

namespace mj {

std::shared_ptr<FengKuangXueZhanSeatPlayerCardsData> FengKuangXueZhanSeatPlayerCardsData::create(
    const pf::Table& table) {
  return read(table).valueOr(nullptr);
}

pf::Result<std::shared_ptr<FengKuangXueZhanSeatPlayerCardsData>> FengKuangXueZhanSeatPlayerCardsData::read(
    const pf::Table& table) {
  return pf::TableReader::build<FengKuangXueZhanSeatPlayerCardsData>(table, "FengKuangXueZhanSeatPlayerCardsData");
}

}  // namespace mj
