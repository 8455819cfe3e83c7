#include "app/models/seat/ai/AiKParamsManager.h"

#include <cmath>

#include "app/configs/fromExcel/DataTable.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

std::unique_ptr<AiKParamsManager>& instance() {
  static std::unique_ptr<AiKParamsManager> manager;
  return manager;
}

// The rows of "ai/<name>.json" keyed by one whole-number column; every other column is optional.
std::vector<pf::Table> loadRows(const std::string& name, const std::string& key) {
  std::string error;
  auto table = DataTable::load("ai/" + name + ".json", {key, {{key, DataTable::Type::Integer}}}, error);
  if (!table) {
    printInfo("AiKParamsManager %s", error.c_str());
    return {};
  }
  return table->rows();
}

}  // namespace

AiKParamsManager& AiKParamsManager::getInstance() {
  if (!instance()) instance().reset(new AiKParamsManager());
  return *instance();
}

void AiKParamsManager::reset() { instance().reset(); }

int AiKParamsManager::roundK(double k) { return static_cast<int>(std::floor(k + 0.5)); }

const AiKParamsManager::RowDict& AiKParamsManager::getKTable(const std::string& name) {
  auto it = kTables_.find(name);
  if (it != kTables_.end()) return it->second;
  RowDict rows;
  for (const pf::Table& row : loadRows(name, "k")) rows[row["k"].get<int>()] = row;
  return kTables_.emplace(name, std::move(rows)).first->second;
}

KParamsDataPtr AiKParamsManager::getRobotRow(const std::string& name, double k) {
  const RowDict& rows = getKTable(name);
  auto it = rows.find(roundK(k));
  return it == rows.end() ? KParamsData::neutral() : KParamsData::create(it->second);
}

std::shared_ptr<PlayerKParamsData> AiKParamsManager::getPlayerRow(const std::string& name, double k) {
  const RowDict& rows = getKTable(name);
  auto it = rows.find(roundK(k));
  return it == rows.end() ? PlayerKParamsData::neutral() : PlayerKParamsData::create(it->second);
}

std::vector<int> AiKParamsManager::getCardLevelWeights(const std::string& name) {
  std::vector<int> weights(4, 0);
  for (const pf::Table& row : loadRows(name, "id")) {
    const int id = row["id"].get<int>();
    if (id >= 1 && id <= 4) weights[static_cast<std::size_t>(id - 1)] = kRowInt(row, "weight");
  }
  return weights;
}

const AiKParamsManager::SpecialDict& AiKParamsManager::specialDict(const std::string& name,
                                                                     std::optional<SpecialDict>& cache) {
  if (!cache) {
    cache.emplace();
    for (const pf::Table& row : loadRows(name, "count")) {
      if (auto data = SpecialPointAiData::create(row)) (*cache)[data->getCount()] = data;
    }
  }
  return *cache;
}

const AiKParamsManager::SpecialDict& AiKParamsManager::getPphDict() { return specialDict("SpecialPointPphConfig", pph_); }
const AiKParamsManager::SpecialDict& AiKParamsManager::getQdzDict() { return specialDict("SpecialPointQdzConfig", qdz_); }
const AiKParamsManager::SpecialDict& AiKParamsManager::getQysDict() { return specialDict("SpecialPointQysConfig", qys_); }

std::optional<int> AiKParamsManager::specialCount(const SpecialDict& dict, int count, int hallId, bool isZi) {
  auto it = dict.find(count);
  if (it == dict.end()) return std::nullopt;
  return it->second->getCountWithHallId(hallId, isZi);
}

std::optional<int> AiKParamsManager::getPphCount(int count, int hallId) {
  return specialCount(getPphDict(), count, hallId, false);
}
std::optional<int> AiKParamsManager::getQdzCount(int count, int hallId) {
  return specialCount(getQdzDict(), count, hallId, false);
}
std::optional<int> AiKParamsManager::getQysCount(int count, int hallId, bool isZi) {
  return specialCount(getQysDict(), count, hallId, isZi);
}

}  // namespace mj
