#include "table/seat/SeatOutData.h"

#include "table/seat/SeatTableReader.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"

namespace mj {

std::shared_ptr<SeatOutData> SeatOutData::create(const pf::Table& table, std::string* error) {
  return SeatTableReader::build<SeatOutData>(table, "SeatOutData", error);
}

void SeatOutData::readTable(SeatTableReader& reader) {
  card_ = reader.tile("card");
  status_ = reader.integer("status");
}

pf::Table SeatOutData::toTable() const { return pf::Table{{"card", card_}, {"status", status_}}; }

void SeatOutData::setCard(int card) {
  card_ = card;
  cardData_.reset();
}

bool SeatOutData::isHasStatus(int flags) const {
  return status_ == flags || MjDiscardStatus::hasFlag(status_, flags);
}

const CardDataPtr& SeatOutData::getCardData() const {
  if (!cardData_) cardData_ = CardData::create(card_);
  return cardData_;
}

}  // namespace mj
