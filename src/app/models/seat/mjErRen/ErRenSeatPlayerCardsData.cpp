/*
 * Builds the player cards object from a table through SeatTableReader, passing along the class
 * name and the caller's error string.
 */
#include "app/models/seat/mjErRen/ErRenSeatPlayerCardsData.h"

#include "app/models/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<ErRenSeatPlayerCardsData> ErRenSeatPlayerCardsData::create(const pf::Table& table,
                                                                           std::string* error) {
  return SeatTableReader::build<ErRenSeatPlayerCardsData>(table, "ErRenSeatPlayerCardsData", error);
}

}  // namespace mj
