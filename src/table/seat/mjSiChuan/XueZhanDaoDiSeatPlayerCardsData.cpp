/*
 * Builds the hand record from a table through the shared reader; create drops the reason for a
 * refusal that read keeps, and answers null instead.
 */
#include "table/seat/mjSiChuan/XueZhanDaoDiSeatPlayerCardsData.h"

namespace mj {

std::shared_ptr<XueZhanDaoDiSeatPlayerCardsData> XueZhanDaoDiSeatPlayerCardsData::create(const pf::Table& table) {
  return read(table).valueOr(nullptr);
}

pf::Result<std::shared_ptr<XueZhanDaoDiSeatPlayerCardsData>> XueZhanDaoDiSeatPlayerCardsData::read(
    const pf::Table& table) {
  return pf::TableReader::build<XueZhanDaoDiSeatPlayerCardsData>(table, "XueZhanDaoDiSeatPlayerCardsData");
}

}  // namespace mj
