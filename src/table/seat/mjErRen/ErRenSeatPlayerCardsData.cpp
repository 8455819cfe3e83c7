/*
 * Builds the two-player hand state through the shared table reader; create turns a refusal into
 * null, while read keeps the reason.
 */
#include "table/seat/mjErRen/ErRenSeatPlayerCardsData.h"

namespace mj {

std::shared_ptr<ErRenSeatPlayerCardsData> ErRenSeatPlayerCardsData::create(const pf::Table& table) {
  return read(table).valueOr(nullptr);
}

pf::Result<std::shared_ptr<ErRenSeatPlayerCardsData>> ErRenSeatPlayerCardsData::read(const pf::Table& table) {
  return pf::TableReader::build<ErRenSeatPlayerCardsData>(table, "ErRenSeatPlayerCardsData");
}

}  // namespace mj
