#include "services/models/relief/ReliefData.h"

#include "services/configs/ItemIdConfig.h"

namespace mj {

const ModelBase::Schema& ReliefData::schema() {
  static const Schema fields = {
      {"relief", "table", pf::Table()}, {"didAwardTimes", "number", 0}, {"index", "number", 0},
      {"maxAwardTimes", "number", 0},   {"goldPer", "number", 0},       {"show", "table", pf::Table()},
      {"awardData", "table", pf::Table()},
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

pf::Table ReliefData::toRecordTable() const {
  return getProperties({"relief", "didAwardTimes", "index", "maxAwardTimes", "goldPer", "show", "awardData"});
}

AwardDataPtr ReliefData::getAwardData() const {
  const pf::Table& golds = getGoldArr();
  if (!golds.is_array() || golds.empty()) return AwardData::create(getField("awardData"));
  pf::Table items = pf::Table::array();
  for (const pf::Table& gold : golds) items.push_back({{"id", ItemId::kGold}, {"count", gold}});
  return AwardData::create({{"items", items}});
}

}  // namespace mj
