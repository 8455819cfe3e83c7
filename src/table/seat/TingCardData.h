#pragma once
#include <memory>
#include <string>

#include "rules/mahjongLogic/CardData.h"
#include "platform/base/TableReader.h"

namespace mj {

// A tile with points. Table form {card, point}.
class TingCardData {
 public:
  static std::shared_ptr<TingCardData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<TingCardData>> read(const pf::Table& table);

  void readTable(pf::TableReader& reader);
  pf::Table toTable() const { return pf::Table{{"card", card_}, {"point", point_}}; }

  int getCard() const { return card_; }
  void setCard(int card);
  int getPoint() const { return point_; }
  void setPoint(int point) { point_ = point; }
  // The tile of `card`, made on the first call; none for 0.
  const CardDataPtr& getCardData() const;

 private:
  int card_ = 0;
  int point_ = 0;
  mutable CardDataPtr cardData_;
};

}  // namespace mj
