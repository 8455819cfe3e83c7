#include "table/seat/SeatTaskData.h"

#include "table/seat/SeatTableReader.h"

namespace mj {

std::shared_ptr<SeatTaskData> SeatTaskData::create(const pf::Table& table, std::string* error) {
  if (!table.is_object() || !table.contains("id") || table["id"].is_null()) {
    if (!table.is_null() && !table.is_object() && error) {
      *error = "SeatTaskData: the table is not an object";
    }
    return nullptr;
  }
  return SeatTableReader::build<SeatTaskData>(table, "SeatTaskData", error);
}

void SeatTaskData::readTable(SeatTableReader& reader) {
  id_ = reader.integer("id");
  value_ = reader.integer("value");
  double_ = reader.integer("double");
}

pf::Table SeatTaskData::toTable() const {
  return pf::Table{{"id", id_}, {"value", value_}, {"double", double_}};
}

}  // namespace mj
