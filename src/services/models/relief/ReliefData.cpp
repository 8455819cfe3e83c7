#include "services/models/relief/ReliefData.h"

namespace mj {

const ModelBase::Schema& ReliefData::schema() {
  static const Schema fields = {
      {"relief", "table", pf::Table()}, {"didAwardTimes", "number", 0}, {"index", "number", 0},
      {"maxAwardTimes", "number", 0},   {"goldPer", "number", 0},       {"show", "table", pf::Table()},
  };
  return fields;
}

long long ReliefData::number(const std::string& name) const {
  const pf::Table& value = getField(name);
  return value.is_number() ? value.get<long long>() : 0;
}

pf::Table ReliefData::toTable() const {
  return getProperties({"relief", "didAwardTimes", "index", "maxAwardTimes", "goldPer"});
}

}  // namespace mj
