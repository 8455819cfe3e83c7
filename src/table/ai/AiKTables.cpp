/*
 * Loads the robot AI's JSON tables against column schemas and answers lookups by K, tile count,
 * card level and hall. A new hall id goes from setHallId to initAllConfig, which drops the K and
 * card-level caches and takes six table names from the hall's row; the per-hall getters then
 * resolve a name and fill their cache on first use. The special-hand tables and the hall table do
 * not depend on the current hall and stay loaded. References from the K and card-level getters
 * must not be kept across initAllConfig, which destroys what they point to.
 */
#include "table/ai/AiKTables.h"

#include <algorithm>
#include <cmath>

#include "services/configs/fromExcel/DataTable.h"
#include "services/utils/Log.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

using Column = DataTable::Column;
constexpr auto kWhole = DataTable::Type::Integer;

// Draw weights are summed into an int when a band is drawn; this bound keeps every sum far from
// overflowing.
constexpr double kMaxWeight = 1000000;

Column optionalWhole(const char* name, double min, double max) { return {name, kWhole, false, min, max}; }
Column weight(const char* name) { return optionalWhole(name, 0, kMaxWeight); }
Column percent(const char* name) { return optionalWhole(name, 0, 100); }

// The row stored under exactly that K; a fractional K has none.
const pf::Table* rowOfK(const AiKTables::RowDict& rows, double k) {
  // The range test must come before the cast, since converting a double that does not fit an int
  // is undefined. NaN fails the first test because it is unequal to itself, and an infinity fails
  // the second.
  if (k != std::trunc(k) || std::abs(k) > 1e9) return nullptr;
  auto it = rows.find(static_cast<int>(k));
  return it == rows.end() ? nullptr : &it->second;
}

// The deal ids of a player row: keys are whole numbers, values weights that add up within bounds.
std::string dealIdWeightProblem(const pf::Table& weights) {
  // Each weight is checked on its own first, then the total: 600000 and 500000 both pass alone,
  // but their sum of 1100000 is rejected. An empty map has no problem, and an empty return string
  // means the map is accepted.
  double sum = 0;
  for (const auto& [key, value] : weights.items()) {
    // At most nine characters, sign included, keeps an id within an int. The lone "-" needs its
    // own test, because the digit search starts after the sign and finds nothing wrong there. The
    // emptiness test comes first so that key[0] is a real character.
    const bool digits = !key.empty() && key.size() <= 9 &&
                        key.find_first_not_of("0123456789", key[0] == '-' ? 1 : 0) == std::string::npos &&
                        key != "-";
    if (!digits) return "has a deal id that is not a whole number: \"" + key.substr(0, 20) + "\"";
    const std::string problem = pf::TableSchema::valueProblem(weight("deal id"), value);
    if (!problem.empty()) return "entry \"" + key + "\" " + problem;
    sum += value.get<double>();
  }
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
  if (!table) {
    printInfo("AiKParamsManager %s", error.c_str());
    return {};
  }
  return table->rows();
}

DataTable::Schema hallAiSchema() {
  return {"hallId",
          {{"hallId", kWhole, true, 0, 100000},
           {"cardLevelWeightList", DataTable::Type::Text, true},
           {"cardLevelTingWeightList", DataTable::Type::Text, true},
           {"playerKDict", DataTable::Type::Text, true},
           {"playerKTingDict", DataTable::Type::Text, true},
           {"robotKDict", DataTable::Type::Text, true},
           {"robotKTingDict", DataTable::Type::Text, true}}};
}

// The order is shared with hallTableNames_ and the offsets below: each kind of table is followed
// directly by its ready variant, so a getter adds 1 to the offset when isReady is set. Moving a
// column means changing the offsets too.
constexpr const char* kHallTableColumns[6] = {"cardLevelWeightList", "cardLevelTingWeightList", "playerKDict",
                                              "playerKTingDict",     "robotKDict",              "robotKTingDict"};
constexpr std::size_t kCardLevel = 0, kPlayerK = 2, kRobotK = 4;

}  // namespace

// Halves go up for negative K as well: 2.5 gives 3, while -2.5 gives -2, where std::round would
// give -3.
int AiKTables::roundK(double k) { return static_cast<int>(std::floor(k + 0.5)); }

// Looks in the cache first and stores whatever the load gives, even an empty table, so a missing
// table is neither loaded nor logged again until initAllConfig clears the cache. Adding further
// tables leaves earlier references valid, as std::map does not move its elements.
const AiKTables::RowDict& AiKTables::getKTable(const std::string& name) {
  auto it = kTables_.find(name);
  if (it != kTables_.end()) return it->second;
  RowDict rows;
  if (name.empty()) {
    printInfo("AiKParamsManager error: no K table for hall %d", hallId_.value_or(0));
    return kTables_.emplace(name, std::move(rows)).first->second;
  }
  // Should two rows share a k, the later one replaces the earlier.
  for (const pf::Table& row : loadRows(name, kTableSchema())) rows[row["k"].get<int>()] = row;
  return kTables_.emplace(name, std::move(rows)).first->second;
}

// Accepts a fractional K by rounding it, unlike getRobotKParamsWithK, which gives the neutral row
// for one. With rows 2 and 3, a K of 2.5 finds row 3 here.
KParamsDataPtr AiKTables::getRobotRow(const std::string& name, double k) {
  const RowDict& rows = getKTable(name);
  auto it = rows.find(roundK(k));
  return it == rows.end() ? KParamsData::neutral() : KParamsData::create(it->second);
}

std::shared_ptr<PlayerKParamsData> AiKTables::getPlayerRow(const std::string& name, double k) {
  const RowDict& rows = getKTable(name);
  auto it = rows.find(roundK(k));
  return it == rows.end() ? PlayerKParamsData::neutral() : PlayerKParamsData::create(it->second);
}

// Returns the single weights by id and keeps nothing, whereas getCardLevelWeightList returns
// running sums for the current hall and caches them.
std::vector<int> AiKTables::getCardLevelWeights(const std::string& name) {
  std::vector<int> weights(4, 0);
  for (const pf::Table& row : loadRows(name, cardLevelSchema())) {
    const int id = row["id"].get<int>();
    if (id >= 1 && id <= 4) weights[static_cast<std::size_t>(id - 1)] = pf::TableReader::fieldOr(row, "weight", 0);
  }
  return weights;
}

// The name matters only while the cache is empty, so each cache member must always be passed with
// the same name.
const AiKTables::SpecialDict& AiKTables::specialDict(const std::string& name,
                                                                     std::optional<SpecialDict>& cache) {
  if (!cache) {
    // Filled before loading, so that a failed load leaves an empty dictionary and is not tried
    // again on each lookup.
    cache.emplace();
    for (const pf::Table& row : loadRows(name, specialPointSchema())) {
      if (auto data = SpecialPointAiData::create(row)) (*cache)[data->getCount()] = data;
    }
  }
  return *cache;
}

const AiKTables::SpecialDict& AiKTables::getPphDict() { return specialDict("SpecialPointPphConfig", pph_); }
const AiKTables::SpecialDict& AiKTables::getQdzDict() { return specialDict("SpecialPointQdzConfig", qdz_); }
const AiKTables::SpecialDict& AiKTables::getQysDict() { return specialDict("SpecialPointQysConfig", qys_); }

std::optional<int> AiKTables::specialCount(const SpecialDict& dict, int count, int hallId, bool isZi) {
  auto it = dict.find(count);
  if (it == dict.end()) return std::nullopt;
  return it->second->getCountWithHallId(hallId, isZi);
}

std::optional<int> AiKTables::getPphCount(int count, int hallId) {
  return specialCount(getPphDict(), count, hallId, false);
}
std::optional<int> AiKTables::getQdzCount(int count, int hallId) {
  return specialCount(getQdzDict(), count, hallId, false);
}
std::optional<int> AiKTables::getQysCount(int count, int hallId, bool isZi) {
  return specialCount(getQysDict(), count, hallId, isZi);
}

// ---- the current hall's tables ----

void AiKTables::setHallId(int hallId) {
  // An unset hallId_ equals no number, so the first call always loads. Setting the same hall again
  // keeps the caches.
  if (hallId_ == hallId) return;
  hallId_ = hallId;
  initAllConfig();
}

void AiKTables::initAllConfig() {
  // The caches go before the row is looked up, so for a hall without a row the tables are loaded
  // afresh under the names still held.
  cardLevelWeights_[0].reset();
  cardLevelWeights_[1].reset();
  kTables_.clear();
  const pf::Table* row = hallId_ ? getHallAiDataWithHallId(*hallId_) : nullptr;
  if (!row) return;  // the previous hall's tables stay in force
  for (std::size_t i = 0; i < 6; ++i) hallTableNames_[i] = (*row)[kHallTableColumns[i]].get<std::string>();
}

const std::map<int, pf::Table>& AiKTables::getHallAiDict() {
  if (!hallAiDict_) {
    hallAiDict_.emplace();
    for (const pf::Table& row : loadRows("HallAiConfig", hallAiSchema())) {
      (*hallAiDict_)[row["hallId"].get<int>()] = row;
    }
  }
  return *hallAiDict_;
}

// The pointer leads into hallAiDict_, which initAllConfig leaves alone, so it outlives a change of
// hall.
const pf::Table* AiKTables::getHallAiDataWithHallId(int hallId) {
  const auto& dict = getHallAiDict();
  auto it = dict.find(hallId);
  return it == dict.end() ? nullptr : &it->second;
}

const std::string& AiKTables::tableName(std::size_t which) { return hallTableNames_[which]; }

const std::vector<int>& AiKTables::getCardLevelWeightList(bool isReady) {
  std::optional<std::vector<int>>& cache = cardLevelWeights_[isReady ? 1 : 0];
  if (!cache) {
    cache.emplace();
    const std::string& name = tableName(kCardLevel + (isReady ? 1 : 0));
    if (name.empty()) {
      printInfo("AiKParamsManager error: no card-level table for hall %d", hallId_.value_or(0));
      return *cache;
    }
    // Weights 10, 20, 30 and 40 are kept as 10, 30, 60 and 100. Positions follow the order of the
    // loaded rows; the id is not consulted.
    int running = 0;
    for (const pf::Table& row : loadRows(name, cardLevelSchema())) {
      running += pf::TableReader::fieldOr(row, "weight", 0);
      cache->push_back(running);
    }
  }
  return *cache;
}

// Gives the running sum up to and including the level. Level 0 gives 0, which getCardListWithLevel
// relies on as the lower edge of level 1.
int AiKTables::getCardLevelWeightWithLevel(int level, bool isReady) {
  const std::vector<int>& list = getCardLevelWeightList(isReady);
  if (level <= 0 || level > static_cast<int>(list.size())) return 0;
  return list[static_cast<std::size_t>(level - 1)];
}

// Never below 1, because the result is used as a divisor.
int AiKTables::getCardLevelWeightSum(bool isReady) {
  const int sum = getCardLevelWeightWithLevel(4, isReady);
  return sum > 0 ? sum : 1;
}

// Maps the level's slice of the cumulative weights onto positions in the list. With 10 tiles and
// sums 10, 30, 60, 100, level 2 gives first = 10 * 10 / 100 + 1 = 2 and last = 30 * 10 / 100 = 3,
// so the second and third tiles are returned.
std::vector<int> AiKTables::getCardListWithLevel(const std::vector<int>& idList, int level, bool isReady) {
  if (idList.size() <= 1) return idList;
  const long long n = static_cast<long long>(idList.size());
  const long long total = getCardLevelWeightSum(isReady);
  const long long low = getCardLevelWeightWithLevel(level - 1, isReady);
  const long long high = getCardLevelWeightWithLevel(level, isReady);
  const long long first = std::clamp(low * n / total + 1, 1LL, n);
  // Using first as the lower bound keeps at least one tile in the band. With 2 tiles and the same
  // sums, level 1 would end at 10 * 2 / 100 = 0 and is lifted to 1. Without a table the sums are 0
  // and the first tile alone is returned.
  const long long last = std::clamp(high * n / total, first, n);
  return {idList.begin() + (first - 1), idList.begin() + last};
}

const AiKTables::RowDict& AiKTables::getPlayerKParamsDict(bool isReady) {
  return getKTable(tableName(kPlayerK + (isReady ? 1 : 0)));
}

const AiKTables::RowDict& AiKTables::getRobotKParamsDict(bool isReady) {
  return getKTable(tableName(kRobotK + (isReady ? 1 : 0)));
}

// No rounding here: a K of 2.5 takes the neutral row even when rows 2 and 3 exist.
std::shared_ptr<PlayerKParamsData> AiKTables::getPlayerKParamsWithK(double k, bool isReady) {
  const pf::Table* row = rowOfK(getPlayerKParamsDict(isReady), k);
  return row ? PlayerKParamsData::create(*row) : getNormalPlayerKParams(isReady);
}

KParamsDataPtr AiKTables::getRobotKParamsWithK(double k, bool isReady) {
  const pf::Table* row = rowOfK(getRobotKParamsDict(isReady), k);
  return row ? KParamsData::create(*row) : getNormalRobotKParams(isReady);
}

// The neutral row is the same whether or not the hand is ready, so the flag is ignored.
std::shared_ptr<PlayerKParamsData> AiKTables::getNormalPlayerKParams(bool) {
  return PlayerKParamsData::neutral();
}
KParamsDataPtr AiKTables::getNormalRobotKParams(bool) { return KParamsData::neutral(); }

}  // namespace mj
