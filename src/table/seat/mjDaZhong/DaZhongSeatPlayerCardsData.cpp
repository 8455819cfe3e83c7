#include "table/seat/mjDaZhong/DaZhongSeatPlayerCardsData.h"

#include "table/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<DaZhongSeatPlayerCardsData> DaZhongSeatPlayerCardsData::create(const pf::Table& table,
                                                                               std::string* error) {
  return SeatTableReader::build<DaZhongSeatPlayerCardsData>(table, "DaZhongSeatPlayerCardsData", error);
}

}  // namespace mj
