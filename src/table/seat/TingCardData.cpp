#include "table/seat/TingCardData.h"

#include "table/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<TingCardData> TingCardData::create(const pf::Table& table, std::string* error) {
  return SeatTableReader::build<TingCardData>(table, "TingCardData", error);
}

void TingCardData::readTable(SeatTableReader& reader) {
  card_ = reader.tile("card");
  point_ = reader.integer("point");
}

void TingCardData::setCard(int card) {
  card_ = card;
  cardData_.reset();
}

const CardDataPtr& TingCardData::getCardData() const {
  if (!cardData_) cardData_ = CardData::create(card_);
  return cardData_;
}

}  // namespace mj
