/*
 * Builds the player cards from a table through SeatTableReader; the class name is repeated as
 * text, so renaming touches both.
 */
#include "app/models/seat/mjSiChuan/FengKuangXueZhanSeatPlayerCardsData.h"

#include "app/models/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<FengKuangXueZhanSeatPlayerCardsData> FengKuangXueZhanSeatPlayerCardsData::create(const pf::Table& table, std::string* error) {
  return SeatTableReader::build<FengKuangXueZhanSeatPlayerCardsData>(table, "FengKuangXueZhanSeatPlayerCardsData", error);
}

}  // namespace mj
