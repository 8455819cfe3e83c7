#pragma once
#include <memory>
#include <string>

#include "platform/base/TableReader.h"

namespace mj {

// The round's in-game task: a kind of SeatTaskId, its target (a tile id, a pattern id or a
// number of doublings) and the factor on the winnings of a seat that did it.
// Table form {id, value, double}.
class SeatTaskData {
 public:
  // None for an absent table or one without `id`; none for a malformed one.
  static std::shared_ptr<SeatTaskData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<SeatTaskData>> read(const pf::Table& table);

  void readTable(pf::TableReader& reader);
  pf::Table toTable() const;
  std::string tostring() const { return "<SeatTaskData>"; }

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  int getValue() const { return value_; }
  void setValue(int value) { value_ = value; }
  int getDouble() const { return double_; }
  void setDouble(int factor) { double_ = factor; }

 private:
  int id_ = 0;
  int value_ = 0;
  int double_ = 0;
};

using SeatTaskDataPtr = std::shared_ptr<SeatTaskData>;

}  // namespace mj
