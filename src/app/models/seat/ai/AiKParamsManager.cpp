/*
 * Reads the robot AI's tables from JSON, checks them against a schema for each kind of table, and
 * hands out rows by rounded K or thresholds by count. K tables and special-hand tables are cached
 * in the single instance on first use, while card-level weights are read again on each call. A
 * table that fails to load becomes an empty one, so K lookups fall back to the neutral rows and
 * threshold lookups give none.
 */
#include "app/models/seat/ai/AiKParamsManager.h"

#include <cmath>

#include "app/configs/fromExcel/DataTable.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

// The holder is returned by reference so that getInstance can fill it and reset can empty it
// again.
std::unique_ptr<AiKParamsManager>& instance() {
  static std::unique_ptr<AiKParamsManager> manager;
  return manager;
}

using Column = DataTable::Column;
constexpr auto kWhole = DataTable::Type::Integer;

// Draw weights are summed into an int when a band is drawn; this bound keeps every sum far from
// overflowing.
constexpr double kMaxWeight = 1000000;

Column optionalWhole(const char* name, double min, double max) { return {name, kWhole, false, min, max}; }
Column weight(const char* name) { return optionalWhole(name, 0, kMaxWeight); }
Column percent(const char* name) { return optionalWhole(name, 0, 100); }

// The deal ids of a player row: keys are whole numbers, values weights that add up within bounds.
std::string dealIdWeightProblem(const pf::Table& weights) {
  double sum = 0;
  for (const auto& [key, value] : weights.items()) {
    // At most nine characters keep the key within a 32-bit int. One leading minus is skipped by
    // the search, so "-12" passes while "1-2" and "--1" fail; a lone "-" would leave nothing to
    // search and needs its own test.
    const bool digits = !key.empty() && key.size() <= 9 &&
                        key.find_first_not_of("0123456789", key[0] == '-' ? 1 : 0) == std::string::npos &&
                        key != "-";
    if (!digits) return "has a deal id that is not a whole number: \"" + key.substr(0, 20) + "\"";
    // Each value is held to the bounds of a single weight before the sum reads it as a number.
    const std::string problem = pf::TableSchema::valueProblem(weight("deal id"), value);
    if (!problem.empty()) return "entry \"" + key + "\" " + problem;
    sum += value.get<double>();
  }
  // Entries that pass alone can still be too large together: two weights of 600000 make 1200000,
  // and the row is refused.
  if (sum > kMaxWeight) return "weights add up to more than " + std::to_string(static_cast<long long>(kMaxWeight));
  return "";
}

// Every K table: the robot columns and, for player rows, the player columns.
DataTable::Schema kTableSchema() {
  return {"k",
          {{"k", kWhole, true, -1000, 1000},
           optionalWhole("aiLevel", 0, 100),
           percent("bestDrawPro"),
           percent("bestDrawWinPro"),
           weight("bestDrawWeight"),
           weight("goodDrawWeight"),
           weight("normalDrawWeight"),
           weight("badDrawWeight"),
           weight("randomDrawWeight"),
           optionalWhole("notBeChowWin", 0, 1),
           percent("doublePro"),
           optionalWhole("minPointWin", 0, 1000000),
           optionalWhole("maxPointDouble", 0, 1000000),
           weight("goodAiWeight"),
           weight("normalAiWeight"),
           weight("badAiWeight"),
           optionalWhole("controlRobotCount", 0, 3),
           optionalWhole("playerDealCount", 0, 1000),
           optionalWhole("bestDealCount", 0, 1000),
           {"dealIdWeight", DataTable::Type::Map, false, 0, 0, dealIdWeightProblem}}};
}

// The four ids match the four slots that getCardLevelWeights fills.
DataTable::Schema cardLevelSchema() { return {"id", {{"id", kWhole, true, 1, 4}, weight("weight")}}; }

// Thresholds are numbers of unseen tiles.
DataTable::Schema specialPointSchema() {
  return {"count",
          {{"count", kWhole, true, 0, 144},
           optionalWhole("two", 0, 144),
           optionalWhole("four", 0, 144),
           optionalWhole("sichuan", 0, 144),
           optionalWhole("ziyise", 0, 144),
           optionalWhole("guiyang", 0, 144)}};
}

// The rows of "ai/<name>.json"; a table with a malformed row counts as missing, which leaves the
// neutral rows in force.
std::vector<pf::Table> loadRows(const std::string& name, const DataTable::Schema& schema) {
  std::string error;
  auto table = DataTable::load("ai/" + name + ".json", schema, error);
  // The reason is logged and the caller gets no rows, the same result as for a table that has
  // none.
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

// Destroys the instance with its caches, so references from getKTable or the special dictionaries
// must not be kept across this call. The next getInstance starts with nothing loaded.
void AiKParamsManager::reset() { instance().reset(); }

int AiKParamsManager::roundK(double k) { return static_cast<int>(std::floor(k + 0.5)); }

const AiKParamsManager::RowDict& AiKParamsManager::getKTable(const std::string& name) {
  // An empty table is stored as well, so a missing file is tried only once. The returned reference
  // stays good while other tables are added, because map nodes do not move.
  auto it = kTables_.find(name);
  if (it != kTables_.end()) return it->second;
  RowDict rows;
  for (const pf::Table& row : loadRows(name, kTableSchema())) rows[row["k"].get<int>()] = row;
  return kTables_.emplace(name, std::move(rows)).first->second;
}

KParamsDataPtr AiKParamsManager::getRobotRow(const std::string& name, double k) {
  const RowDict& rows = getKTable(name);
  // Only the exact rounded key counts, with no search for a near row: 3.4 looks up row 3, and if
  // that is absent the neutral row is returned even when row 4 exists.
  auto it = rows.find(roundK(k));
  return it == rows.end() ? KParamsData::neutral() : KParamsData::create(it->second);
}

std::shared_ptr<PlayerKParamsData> AiKParamsManager::getPlayerRow(const std::string& name, double k) {
  const RowDict& rows = getKTable(name);
  auto it = rows.find(roundK(k));
  return it == rows.end() ? PlayerKParamsData::neutral() : PlayerKParamsData::create(it->second);
}

std::vector<int> AiKParamsManager::getCardLevelWeights(const std::string& name) {
  // Starting from zeros gives an absent id the weight 0; id 3 lands at index 2.
  std::vector<int> weights(4, 0);
  for (const pf::Table& row : loadRows(name, cardLevelSchema())) {
    const int id = row["id"].get<int>();
    if (id >= 1 && id <= 4) weights[static_cast<std::size_t>(id - 1)] = kRowInt(row, "weight");
  }
  return weights;
}

const AiKParamsManager::SpecialDict& AiKParamsManager::specialDict(const std::string& name,
                                                                     std::optional<SpecialDict>& cache) {
  // The optional tells "not loaded yet" from "loaded but empty". It is filled before the rows are
  // read, so a failed load is not repeated on later calls.
  if (!cache) {
    cache.emplace();
    for (const pf::Table& row : loadRows(name, specialPointSchema())) {
      // A row that yields no data object is left out, and its count then has no threshold.
      if (auto data = SpecialPointAiData::create(row)) (*cache)[data->getCount()] = data;
    }
  }
  return *cache;
}

const AiKParamsManager::SpecialDict& AiKParamsManager::getPphDict() { return specialDict("SpecialPointPphConfig", pph_); }
const AiKParamsManager::SpecialDict& AiKParamsManager::getQdzDict() { return specialDict("SpecialPointQdzConfig", qdz_); }
const AiKParamsManager::SpecialDict& AiKParamsManager::getQysDict() { return specialDict("SpecialPointQysConfig", qys_); }

std::optional<int> AiKParamsManager::specialCount(const SpecialDict& dict, int count, int hallId, bool isZi) {
  // Counts are not interpolated: with rows for 10 and 20, a count of 15 gives none.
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
