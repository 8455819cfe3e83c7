/*
 * Reads and writes one discard and answers questions about its flags; the tile object is built
 * from the id on demand and kept until setCard changes that id.
 */
#include "table/seat/SeatOutData.h"

#include "table/seat/TileField.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"

namespace mj {

std::shared_ptr<SeatOutData> SeatOutData::create(const pf::Table& table) { return read(table).valueOr(nullptr); }

pf::Result<std::shared_ptr<SeatOutData>> SeatOutData::read(const pf::Table& table) {
  return pf::TableReader::build<SeatOutData>(table, "SeatOutData");
}

void SeatOutData::readTable(pf::TableReader& reader) {
  card_ = TileField::read(reader, "card");
  status_ = reader.integer("status");
}

pf::Table SeatOutData::toTable() const { return pf::Table{{"card", card_}, {"status", status_}}; }

void SeatOutData::setCard(int card) {
  card_ = card;
  // Without this, getCardData would go on returning the tile of the old id.
  cardData_.reset();
}

bool SeatOutData::isHasStatus(int flags) const {
  // The equality lets flags of 0 match a status of 0.
  return status_ == flags || MjDiscardStatus::hasFlag(status_, flags);
}

const CardDataPtr& SeatOutData::getCardData() const {
  if (!cardData_) cardData_ = CardData::create(card_);
  return cardData_;
}

}  // namespace mj
