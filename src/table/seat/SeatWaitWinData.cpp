/*
 * Builds the record of one awaited tile from a table or from plain numbers and writes it back,
 * with the tile object derived from the id and left out of the table.
 */
#include "table/seat/SeatWaitWinData.h"

#include "table/seat/TileField.h"

namespace mj {

std::shared_ptr<SeatWaitWinData> SeatWaitWinData::create(const pf::Table& table) {
  // A refused table gives null here and the reason is lost; read() keeps it.
  return read(table).valueOr(nullptr);
}

pf::Result<std::shared_ptr<SeatWaitWinData>> SeatWaitWinData::read(const pf::Table& table) {
  return pf::TableReader::build<SeatWaitWinData>(table, "SeatWaitWinData");
}

SeatWaitWinData::SeatWaitWinData(int id, int point, int count)
    : id_(id), point_(point), count_(count), cardData_(CardData::create(id)) {}

void SeatWaitWinData::readTable(pf::TableReader& reader) {
  id_ = TileField::read(reader, "id");
  point_ = reader.integer("point");
  count_ = reader.integer("count");
  cardData_ = CardData::create(id_);
}

pf::Table SeatWaitWinData::toTable() const {
  return pf::Table{{"id", id_}, {"point", point_}, {"count", count_}};
}

}  // namespace mj
