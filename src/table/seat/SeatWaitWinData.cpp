#include "table/seat/SeatWaitWinData.h"

#include "table/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<SeatWaitWinData> SeatWaitWinData::create(const pf::Table& table, std::string* error) {
  return SeatTableReader::build<SeatWaitWinData>(table, "SeatWaitWinData", error);
}

SeatWaitWinData::SeatWaitWinData(int id, int point, int count)
    : id_(id), point_(point), count_(count), cardData_(CardData::create(id)) {}

void SeatWaitWinData::readTable(SeatTableReader& reader) {
  id_ = reader.tile("id");
  point_ = reader.integer("point");
  count_ = reader.integer("count");
  cardData_ = CardData::create(id_);
}

pf::Table SeatWaitWinData::toTable() const {
  return pf::Table{{"id", id_}, {"point", point_}, {"count", count_}};
}

}  // namespace mj
