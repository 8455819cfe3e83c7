#pragma once
#include <memory>

#include "table/seat/SeatSettleMessageData.h"

namespace mj {

// A room's settle message (private rooms and the arena): the rows and the room's status after the
// round.
class SeatRoomSettleData : public SeatSettleMessageData {
 public:
  int getRoomstatus() const { return roomstatus_; }

 protected:
  template <class T>
  static std::shared_ptr<T> createRecord(const pf::Table& table) {
    if (!table.is_object()) return nullptr;
    auto record = std::make_shared<T>();
    record->readRoomSettle(table);
    return record;
  }

 private:
  void readRoomSettle(const pf::Table& table);

  int roomstatus_ = 0;
};

}  // namespace mj
