#include "table/seat/mjSiChuan/XueLiuChengHeSeatPlayerCardsData.h"

#include "table/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<XueLiuChengHeSeatPlayerCardsData> XueLiuChengHeSeatPlayerCardsData::create(const pf::Table& table, std::string* error) {
  return SeatTableReader::build<XueLiuChengHeSeatPlayerCardsData>(table, "XueLiuChengHeSeatPlayerCardsData", error);
}

}  // namespace mj
