/*
 * Builds the blood-flowing hand state from a table, with read keeping the reason for a refusal and
 * create reducing it to null.
 */
#include "table/seat/mjSiChuan/XueLiuChengHeSeatPlayerCardsData.h"

namespace mj {

std::shared_ptr<XueLiuChengHeSeatPlayerCardsData> XueLiuChengHeSeatPlayerCardsData::create(const pf::Table& table) {
  return read(table).valueOr(nullptr);
}

pf::Result<std::shared_ptr<XueLiuChengHeSeatPlayerCardsData>> XueLiuChengHeSeatPlayerCardsData::read(
    const pf::Table& table) {
  return pf::TableReader::build<XueLiuChengHeSeatPlayerCardsData>(table, "XueLiuChengHeSeatPlayerCardsData");
}

}  // namespace mj
