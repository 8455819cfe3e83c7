/*
 * Turns a task's table into a record and back. read tells an absent task from a malformed one,
 * while create folds both into a null pointer.
 */
#include "table/seat/SeatTaskData.h"

namespace mj {

std::shared_ptr<SeatTaskData> SeatTaskData::create(const pf::Table& table) { return read(table).valueOr(nullptr); }

pf::Result<std::shared_ptr<SeatTaskData>> SeatTaskData::read(const pf::Table& table) {
  // Null, or an object whose id is missing or null, is a success without a record; a text or a
  // list is a failure. contains must come before the id is indexed.
  if (!table.is_object() || !table.contains("id") || table["id"].is_null()) {
    if (!table.is_null() && !table.is_object()) {
      return pf::Result<std::shared_ptr<SeatTaskData>>::failure("SeatTaskData: the table is not an object");
    }
    return pf::Result<std::shared_ptr<SeatTaskData>>::success(nullptr);
  }
  return pf::TableReader::build<SeatTaskData>(table, "SeatTaskData");
}

void SeatTaskData::readTable(pf::TableReader& reader) {
  id_ = reader.integer("id");
  value_ = reader.integer("value");
  double_ = reader.integer("double");
}

pf::Table SeatTaskData::toTable() const {
  return pf::Table{{"id", id_}, {"value", value_}, {"double", double_}};
}

}  // namespace mj
