/*
 * Holds a relief offer and converts between amounts with and without the VIP bonus. create strips
 * the bonus from the answer's amounts, getReliefGold reads the current amount and getAddGold
 * computes the bonus back from it.
 */
#include "services/models/relief/ReliefData.h"

#include <algorithm>
#include <cmath>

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

// With goldPer 25 the stored value becomes 125, and an amount of 1250 is kept as 1250 / 1.25 =
// 1000. Running this on a converted record would add 100 again, which is why restore skips it.
// Without a positive bonus the record stays as it came.
std::shared_ptr<ReliefData> ReliefData::create(const pf::Table& answer) {
  auto record = ModelBase::create<ReliefData>(answer);
  if (!record || record->getGoldPer() <= 0) return record;
  const long long percent = record->getGoldPer() + 100;
  record->setField("goldPer", percent);
  const pf::Table& golds = record->getGoldArr();
  if (!golds.is_array()) return record;
  pf::Table stored = pf::Table::array();
  // Filled apart, since golds still refers to the record's list; an entry that is no number
  // becomes 0 so that the positions index points at do not shift.
  for (const pf::Table& gold : golds) {
    const double amount = gold.is_number() ? gold.get<double>() : 0;
    // Adding 0.5 before the floor rounds to the nearest whole amount.
    stored.push_back(static_cast<long long>(std::floor(amount / (static_cast<double>(percent) / 100) + 0.5)));
  }
  record->setField("relief", stored);
  return record;
}

long long ReliefData::getReliefGold() const {
  const pf::Table& golds = getGoldArr();
  const long long index = getIndex();
  // The index counts from 1, so 0 means no current amount.
  if (!golds.is_array() || index < 1 || index > static_cast<long long>(golds.size())) return 0;
  const pf::Table& gold = golds[static_cast<std::size_t>(index - 1)];
  return gold.is_number() ? gold.get<long long>() : 0;
}

// Expects goldPer in its stored form: 1000 at 125 gives 1250 - 1000 = 250. A percentage below 100
// would give a negative extra, which is raised to 0.
long long ReliefData::getAddGold() const {
  const long long percent = getGoldPer();
  if (percent <= 0) return 0;
  const double amount = static_cast<double>(getReliefGold());
  return std::max(0LL, static_cast<long long>(std::floor(amount * static_cast<double>(percent) / 100 - amount)));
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
  // The counts are the stored amounts, so they leave the VIP bonus out.
  for (const pf::Table& gold : golds) items.push_back({{"id", ItemId::kGold}, {"count", gold}});
  return AwardData::create({{"items", items}});
}

}  // namespace mj
