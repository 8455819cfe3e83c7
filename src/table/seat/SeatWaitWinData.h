#pragma once
#include <memory>
#include <string>

#include "rules/mahjongLogic/CardData.h"
#include "platform/base/TableReader.h"

namespace mj {

// One tile a seat waits on, as the ting hints show it: the points a win on it would score and
// the copies of it the seat cannot see. Table form {id, point, count}.
class SeatWaitWinData {
 public:
  static std::shared_ptr<SeatWaitWinData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<SeatWaitWinData>> read(const pf::Table& table);

  SeatWaitWinData() = default;
  SeatWaitWinData(int id, int point, int count);

  void readTable(pf::TableReader& reader);
  pf::Table toTable() const;
  std::string tostring() const { return toTable().dump(); }

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  int getPoint() const { return point_; }
  void setPoint(int point) { point_ = point; }
  int getCount() const { return count_; }
  void setCount(int count) { count_ = count; }
  // The tile of `id`, made at construction; none for 0.
  const CardDataPtr& getCardData() const { return cardData_; }
  void setCardData(CardDataPtr card) { cardData_ = std::move(card); }

 private:
  int id_ = 0;
  int point_ = 0;
  int count_ = 0;
  CardDataPtr cardData_;
};

using SeatWaitWinDataPtr = std::shared_ptr<SeatWaitWinData>;

}  // namespace mj
