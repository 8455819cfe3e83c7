/*
 * Reads a tile id with its points from a table, and builds the tile object for that id lazily.
 */
#include "table/seat/TingCardData.h"

#include "table/seat/TileField.h"

namespace mj {

std::shared_ptr<TingCardData> TingCardData::create(const pf::Table& table) { return read(table).valueOr(nullptr); }

pf::Result<std::shared_ptr<TingCardData>> TingCardData::read(const pf::Table& table) {
  return pf::TableReader::build<TingCardData>(table, "TingCardData");
}

void TingCardData::readTable(pf::TableReader& reader) {
  card_ = TileField::read(reader, "card");
  point_ = reader.integer("point");
}

void TingCardData::setCard(int card) {
  card_ = card;
  // Dropping the cached tile makes the next getCardData build one for the new id; otherwise it
  // would keep returning the old tile.
  cardData_.reset();
}

const CardDataPtr& TingCardData::getCardData() const {
  if (!cardData_) cardData_ = CardData::create(card_);
  return cardData_;
}

}  // namespace mj
