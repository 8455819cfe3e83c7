#include "table/seat/mjSiChuan/FengKuangXueZhanSeatPlayerCardsData.h"

#include "table/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<FengKuangXueZhanSeatPlayerCardsData> FengKuangXueZhanSeatPlayerCardsData::create(const pf::Table& table, std::string* error) {
  return SeatTableReader::build<FengKuangXueZhanSeatPlayerCardsData>(table, "FengKuangXueZhanSeatPlayerCardsData", error);
}

}  // namespace mj
