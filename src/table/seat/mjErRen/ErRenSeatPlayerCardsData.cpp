#include "table/seat/mjErRen/ErRenSeatPlayerCardsData.h"

#include "table/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<ErRenSeatPlayerCardsData> ErRenSeatPlayerCardsData::create(const pf::Table& table,
                                                                           std::string* error) {
  return SeatTableReader::build<ErRenSeatPlayerCardsData>(table, "ErRenSeatPlayerCardsData", error);
}

}  // namespace mj
