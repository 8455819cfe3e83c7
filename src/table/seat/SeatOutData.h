#pragma once
#include <memory>
#include <string>

#include "rules/mahjongLogic/CardData.h"
#include "platform/base/TableReader.h"

namespace mj {

// One discard of a seat with its MjDiscardStatus flags. Flags are fixed when the tile is
// discarded and only grow when another seat claims or wins on it. Table form {card, status}.
class SeatOutData {
 public:
  // None for an absent table; none for a malformed one.
  static std::shared_ptr<SeatOutData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<SeatOutData>> read(const pf::Table& table);

  SeatOutData() = default;
  SeatOutData(int card, int status) : card_(card), status_(status) {}

  void readTable(pf::TableReader& reader);
  pf::Table toTable() const;

  int getCard() const { return card_; }
  void setCard(int card);
  int getStatus() const { return status_; }
  void setStatus(int status) { status_ = status; }
  // Adds a claim or win flag; a flag already set stays set once.
  void addStatus(int flag) { status_ |= flag; }

  // True when every bit of the flags is set; kNormal (0) matches a status of exactly 0 only.
  bool isHasStatus(int flags) const;
  // The tile of `card`, made on the first call; none for 0.
  const CardDataPtr& getCardData() const;

 private:
  int card_ = 0;
  int status_ = 0;
  mutable CardDataPtr cardData_;
};

using SeatOutDataPtr = std::shared_ptr<SeatOutData>;

}  // namespace mj
