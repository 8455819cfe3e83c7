/*
 * Loads the AI tables of the current hall and turns them into the parameters of one round: which
 * deal each side gets, a level for each seat and the K rows to play by. newAiParams runs the whole
 * path: it selects the hall, rounds K to a row key, reads the rows for before and after ready,
 * draws deals and levels through getRandomAiParams, and packs one entry per seat. Tables are read
 * on first use and cached on the single shared object; a change of hall drops the K and card-level
 * caches. A missing table or row yields neutral rows or zero weights instead of an error.
 */
#include "table/ai/AiKParamsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/DataTable.h"
#include "services/models/st/STManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {

// The holder is returned by reference, so getInstance can fill it and reset can empty it. Being a
// function-local static, it is built on first use, whatever the order of static initialisation
// elsewhere.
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
    // Nine characters at most keeps the number within an int when weightedDealId later converts
    // the key with atoi. A leading minus is accepted, a lone "-" is not.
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
  // Only k is required, so robot and player tables can share this schema: a robot row passes
  // without the player columns. One value out of range is enough for loadRows to drop the whole
  // table.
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

// The ids 1 to 4 match the four slots that getCardLevelWeights fills and the levels that
// getCardListWithLevel slices by.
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

}  // namespace

AiKParamsManager& AiKParamsManager::getInstance() {
  if (!instance()) {
    ensureConfig();
    // The object is stored before initGame runs, so a nested getInstance call from there finds it
    // instead of building a second one. The flag is set first for the same reason.
    instance().reset(new AiKParamsManager());
    if (!didFirstInit_) {
      didFirstInit_ = true;
      instance()->initGame();
    }
  }
  return *instance();
}

// Drops every cache along with the object and clears both flags, so the next getInstance
// configures and initialises from the start. References and pointers handed out earlier are dead
// after this call.
void AiKParamsManager::reset() {
  instance().reset();
  configured_ = false;
  didFirstInit_ = false;
}

// Rounds halves upwards, also below zero: 2.5 gives 3 and -2.5 gives -2. Rows are keyed by whole
// K, so a fractional K must pass through here before a lookup.
int AiKParamsManager::roundK(double k) { return static_cast<int>(std::floor(k + 0.5)); }

// A failed load is cached as an empty dictionary too, so it is neither retried nor logged again
// until initAllConfig clears the cache. That clearing also ends the returned reference, so don't
// keep it across a change of hall.
const AiKParamsManager::RowDict& AiKParamsManager::getKTable(const std::string& name) {
  auto it = kTables_.find(name);
  if (it != kTables_.end()) return it->second;
  RowDict rows;
  if (name.empty()) {
    printInfo("AiKParamsManager error: no K table for hall %d", hallId_.value_or(0));
    return kTables_.emplace(name, std::move(rows)).first->second;
  }
  for (const pf::Table& row : loadRows(name, kTableSchema())) rows[row["k"].get<int>()] = row;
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

// Returns the plain weights placed by row id, with 0 for an absent level. getCardLevelWeightList
// differs: it returns running sums in row order.
std::vector<int> AiKParamsManager::getCardLevelWeights(const std::string& name) {
  std::vector<int> weights(4, 0);
  for (const pf::Table& row : loadRows(name, cardLevelSchema())) {
    const int id = row["id"].get<int>();
    if (id >= 1 && id <= 4) weights[static_cast<std::size_t>(id - 1)] = pf::TableReader::fieldOr(row, "weight", 0);
  }
  return weights;
}

const AiKParamsManager::SpecialDict& AiKParamsManager::specialDict(const std::string& name,
                                                                     std::optional<SpecialDict>& cache) {
  if (!cache) {
    // The cache is filled with an empty dictionary before loading, so a missing table is tried
    // only once. These dictionaries don't depend on the hall and survive initAllConfig.
    cache.emplace();
    for (const pf::Table& row : loadRows(name, specialPointSchema())) {
      if (auto data = SpecialPointAiData::create(row)) (*cache)[data->getCount()] = data;
    }
  }
  return *cache;
}

const AiKParamsManager::SpecialDict& AiKParamsManager::getPphDict() { return specialDict("SpecialPointPphConfig", pph_); }
const AiKParamsManager::SpecialDict& AiKParamsManager::getQdzDict() { return specialDict("SpecialPointQdzConfig", qdz_); }
const AiKParamsManager::SpecialDict& AiKParamsManager::getQysDict() { return specialDict("SpecialPointQysConfig", qys_); }

// Needs a row for exactly this count; there is no fallback to a neighbouring row, and the caller
// gets no value instead.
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

// ---- the round's AI parameters ----

namespace {

// The set-up draws below take their generator, so a seeded set-up leaves the shared one alone.
int weightedDealId(const pf::Table& weights, pf::Random& random) {
  if (!weights.is_object()) return 0;
  long long sum = 0;
  for (const auto& [key, value] : weights.items()) {
    if (value.is_number() && value.get<double>() > 0) sum += value.get<long long>();
  }
  if (sum <= 0) return 0;
  const long long r = random.next(1, static_cast<int>(std::min<long long>(sum, 1000000000)));
  long long running = 0;
  for (const auto& [key, value] : weights.items()) {
    if (!value.is_number() || value.get<double>() <= 0) continue;
    running += value.get<long long>();
    if (running >= r) return std::atoi(key.c_str());
  }
  return 0;
}

// Levels 2, 3, 4 by the row's weights; 1 only when all three are 0.
int randomAiLevel(const PlayerKParamsData& row, pf::Random& random) {
  const int weights[3] = {row.getGoodAiWeight(), row.getNormalAiWeight(), row.getBadAiWeight()};
  const int sum = std::max(weights[0], 0) + std::max(weights[1], 0) + std::max(weights[2], 0);
  if (sum <= 0) return 1;
  // Subtracts the weights in turn until the roll is used up. With weights 2, 3, 5 a roll of 4
  // leaves 2, then -1, which stops at the second weight and gives level 3. A weight of 0 can't be
  // picked, because the roll is still at least 1 when it is reached.
  int r = random.next(1, sum);
  for (int i = 0; i < 3; ++i) {
    r -= std::max(weights[i], 0);
    if (r <= 0) return i + 2;
  }
  return 4;
}

// The two ranges don't overlap, so an id belongs to a robot deal, a player deal or neither.
// getRandomAiParams ignores an id outside both.
bool isRobotDealId(int id) { return id >= 10 && id <= 19; }
bool isPlayerDealId(int id) { return id >= 20 && id <= 29; }

// A stored developer deal id above 0.
std::optional<int> debugDealId(const char* key) {
  const pf::Table& data = VKData();
  if (!data.contains(key) || !data[key].is_number()) return std::nullopt;
  const int id = data[key].get<int>();
  return id > 0 ? std::optional<int>(id) : std::nullopt;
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

// The order matters: each pair holds the before-ready table and then the ready table, so callers
// add 1 to the constants below for a ready seat. The names must match the required columns of
// hallAiSchema, since initAllConfig reads them without a check.
constexpr const char* kHallTableColumns[6] = {"cardLevelWeightList", "cardLevelTingWeightList", "playerKDict",
                                              "playerKTingDict",     "robotKDict",              "robotKTingDict"};
constexpr std::size_t kCardLevel = 0, kPlayerK = 2, kRobotK = 4;

}  // namespace

void AiKParamsManager::setHallId(int hallId) {
  // Staying in the same hall keeps the loaded tables, so consecutive rounds there don't read the
  // files again.
  if (hallId_ == hallId) return;
  hallId_ = hallId;
  initAllConfig();
}

void AiKParamsManager::initAllConfig() {
  cardLevelWeights_[0].reset();
  cardLevelWeights_[1].reset();
  kTables_.clear();
  const pf::Table* row = hallId_ ? getHallAiDataWithHallId(*hallId_) : nullptr;
  if (!row) return;  // the previous hall's tables stay in force
  for (std::size_t i = 0; i < 6; ++i) hallTableNames_[i] = (*row)[kHallTableColumns[i]].get<std::string>();
}

const std::map<int, pf::Table>& AiKParamsManager::getHallAiDict() {
  if (!hallAiDict_) {
    hallAiDict_.emplace();
    for (const pf::Table& row : loadRows("HallAiConfig", hallAiSchema())) {
      (*hallAiDict_)[row["hallId"].get<int>()] = row;
    }
  }
  return *hallAiDict_;
}

// The pointer leads into the cached dictionary and stays good until reset; an unknown hall gives
// null.
const pf::Table* AiKParamsManager::getHallAiDataWithHallId(int hallId) {
  const auto& dict = getHallAiDict();
  auto it = dict.find(hallId);
  return it == dict.end() ? nullptr : &it->second;
}

const std::string& AiKParamsManager::tableName(std::size_t which) { return hallTableNames_[which]; }

const std::vector<int>& AiKParamsManager::getCardLevelWeightList(bool isReady) {
  std::optional<std::vector<int>>& cache = cardLevelWeights_[isReady ? 1 : 0];
  if (!cache) {
    cache.emplace();
    const std::string& name = tableName(kCardLevel + (isReady ? 1 : 0));
    if (name.empty()) {
      printInfo("AiKParamsManager error: no card-level table for hall %d", hallId_.value_or(0));
      return *cache;
    }
    // Stores running sums: weights 10, 20, 30, 40 become 10, 30, 60, 100. The rows must therefore
    // stand in level order, because the list is later indexed by level.
    int running = 0;
    for (const pf::Table& row : loadRows(name, cardLevelSchema())) {
      running += pf::TableReader::fieldOr(row, "weight", 0);
      cache->push_back(running);
    }
  }
  return *cache;
}

int AiKParamsManager::getCardLevelWeightWithLevel(int level, bool isReady) {
  const std::vector<int>& list = getCardLevelWeightList(isReady);
  // Level 0 gives 0, which serves getCardListWithLevel as the lower bound of level 1.
  if (level <= 0 || level > static_cast<int>(list.size())) return 0;
  return list[static_cast<std::size_t>(level - 1)];
}

int AiKParamsManager::getCardLevelWeightSum(bool isReady) {
  // The running sum at level 4 is the total. It is replaced by 1 when it is 0, because
  // getCardListWithLevel divides by it.
  const int sum = getCardLevelWeightWithLevel(4, isReady);
  return sum > 0 ? sum : 1;
}

std::vector<int> AiKParamsManager::getCardListWithLevel(const std::vector<int>& idList, int level, bool isReady) {
  // The early return also protects the clamps below, which need n to be at least 1.
  if (idList.size() <= 1) return idList;
  const long long n = static_cast<long long>(idList.size());
  const long long total = getCardLevelWeightSum(isReady);
  const long long low = getCardLevelWeightWithLevel(level - 1, isReady);
  const long long high = getCardLevelWeightWithLevel(level, isReady);
  // Cuts the ordered list into slices sized by the weights, counting positions from 1. With 20 ids
  // and sums 10, 30, 60, 100, level 2 runs from 10*20/100+1 = 3 to 30*20/100 = 6, four ids. The
  // clamps keep at least one id per level: with 3 ids level 1 ends at 10*3/100 = 0, raised to 1.
  // Narrow levels can therefore share an id.
  const long long first = std::clamp(low * n / total + 1, 1LL, n);
  const long long last = std::clamp(high * n / total, first, n);
  return {idList.begin() + (first - 1), idList.begin() + last};
}

const AiKParamsManager::RowDict& AiKParamsManager::getPlayerKParamsDict(bool isReady) {
  return getKTable(tableName(kPlayerK + (isReady ? 1 : 0)));
}

const AiKParamsManager::RowDict& AiKParamsManager::getRobotKParamsDict(bool isReady) {
  return getKTable(tableName(kRobotK + (isReady ? 1 : 0)));
}

// Expects a K already rounded with roundK and looks it up in the current hall's table, so
// setHallId must have run for that hall. A K without a row gets the neutral row.
std::shared_ptr<PlayerKParamsData> AiKParamsManager::getPlayerKParamsWithK(int k, bool isReady) {
  const RowDict& rows = getPlayerKParamsDict(isReady);
  auto it = rows.find(k);
  return it == rows.end() ? getNormalPlayerKParams(isReady) : PlayerKParamsData::create(it->second);
}

KParamsDataPtr AiKParamsManager::getRobotKParamsWithK(int k, bool isReady) {
  const RowDict& rows = getRobotKParamsDict(isReady);
  auto it = rows.find(k);
  return it == rows.end() ? getNormalRobotKParams(isReady) : KParamsData::create(it->second);
}

std::shared_ptr<PlayerKParamsData> AiKParamsManager::getNormalPlayerKParams(bool) {
  return PlayerKParamsData::neutral();
}
KParamsDataPtr AiKParamsManager::getNormalRobotKParams(bool) { return KParamsData::neutral(); }

int AiKParamsManager::getRandomControlDealId() { return controlDealId(pf::random()); }

// Tries the sources in a fixed order and takes the first id above 0: developer ids outside release
// builds, the no-charge weights if their chance comes up, the robot weights, then the player
// weights. A result of 0 means no controlled deal.
int AiKParamsManager::controlDealId(pf::Random& random) {
  if constexpr (!kIsRelease) {
    if (auto id = debugDealId(kAkDebugRobotDealId)) return *id;
    if (auto id = debugDealId(kAkDebugPlayerDealId)) return *id;
  }
  double chance = 0;
  if (!isDidCharge()) {
    chance = (getAB() == 2 ? kGroup2NoChargeQ : kAkNoChargeQ) * getQk();
  } else if (getNoChargeDay() >= 5) {
    chance = kAkLongNoChargeQ * getQk();
  }
  // The chance is a percentage against a whole roll: 30 passes on rolls 1 to 30, and 2.5 only on 1
  // and 2. At chance 0 no number is drawn, so the later draws of a seeded generator shift with
  // this condition.
  if (chance > 0 && random.next(1, 100) <= chance) {
    if (const int id = weightedDealId(getQkDealIdWeight(), random); id > 0) return id;
  }
  if (auto weights = getRobotDealIdWeight()) {
    if (const int id = weightedDealId(*weights, random); id > 0) return id;
  }
  if (auto weights = getPlayerDealIdWeight()) return weightedDealId(*weights, random);
  return 0;
}

pf::Table AiKParamsManager::getRandomAiParams(const PlayerKParamsData& playerRow, int playerCount, long long seed) {
  // The set-up follows from the game id on a generator of its own; reseeding the shared one would
  // repeat every later draw of the run.
  pf::Random seeded(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
  pf::Random& random = seed > 0 ? seeded : pf::random();

  const int control = controlDealId(random);
  int robotDealId = isRobotDealId(control) ? control : 0;
  int playerDealId = isPlayerDealId(control) ? control : 0;
  // Records only a robot deal that came from controlDealId; one drawn below from the player row's
  // own weights leaves it false.
  hasBestRobot_ = robotDealId > 0;
  if (robotDealId == 0 && playerDealId == 0) {
    const int own = weightedDealId(playerRow.getDealIdWeight(), random);
    if (isRobotDealId(own)) robotDealId = own;
    if (isPlayerDealId(own)) playerDealId = own;
  }
  // Only a robot seat can hold a robot deal.
  if (playerCount < 2) robotDealId = 0;
  // Index 0 is the player's own seat with level 0; the robots follow it.
  std::vector<int> levels = {0};
  // A robot deal reserves one seat for the level 1 robot. With four players, two levels are drawn
  // and the third robot is inserted at index 1, 2 or 3, never before the player. The player count
  // check above guarantees a valid range for that roll.
  const int drawn = std::max(playerCount - (robotDealId > 0 ? 2 : 1), 0);
  for (int i = 0; i < drawn; ++i) levels.push_back(randomAiLevel(playerRow, random));
  if (robotDealId > 0) levels.insert(levels.begin() + (random.next(2, playerCount) - 1), 1);
  return {{"aiLevelList", levels},
          {"robotDealId", robotDealId},
          {"robotDealCount", playerRow.getBestDealCount()},
          {"robotDrawPro", playerRow.getBestDrawPro()},
          {"robotDrawWinPro", playerRow.getBestDrawWinPro()},
          {"playerDealId", playerDealId},
          {"playerDealCount", playerRow.getPlayerDealCount()}};
}

pf::Table AiKParamsManager::newAiParams(long long gameId, int hallId, int playerCount) {
  // Must come first: the row lookups below go through the table names of the current hall.
  setHallId(hallId);
  const std::optional<double> sk = getSK();
  // The value from getSK takes precedence over getK when there is one, and the same rounded K
  // serves the player and all robots.
  const int k = roundK(sk ? *sk : getK());
  const auto playerRow = getPlayerKParamsWithK(k, false);
  const pf::Table playerBefore = playerRow->toTable();
  const pf::Table playerAfter = getPlayerKParamsWithK(k, true)->toTable();
  const pf::Table robotBefore = getRobotKParamsWithK(k, false)->toTable();
  const pf::Table robotAfter = getRobotKParamsWithK(k, true)->toTable();
  pf::Table params = getRandomAiParams(*playerRow, playerCount, gameId);
  const std::vector<int> levels = params["aiLevelList"].get<std::vector<int>>();
  pf::Table list = pf::Table::array();
  list.push_back({{"k", k}, {"level", 0}, {"dealId", params["playerDealId"]}, {"beforeTing", playerBefore},
                  {"afterTing", playerAfter}});
  for (std::size_t i = 1; i < levels.size(); ++i) {
    pf::Table entry = {{"k", k}, {"level", levels[i]}, {"beforeTing", robotBefore}, {"afterTing", robotAfter}};
    // randomAiLevel also returns 1 when its three weights are all 0, so an entry can land here
    // with a deal id of 0.
    if (levels[i] == 1) {
      entry["dealId"] = params["robotDealId"];
      entry["bestDrawPro"] = params["robotDrawPro"];
      entry["bestDrawWinPro"] = params["robotDrawWinPro"];
    }
    list.push_back(std::move(entry));
  }
  // The levels now sit in the seat entries, so the plain list is removed; the other keys stay
  // beside aiParamsList. The finished set-up is also kept in lastAiParams_.
  params.erase("aiLevelList");
  params["aiParamsList"] = std::move(list);
  lastAiParams_ = params;
  return params;
}

}  // namespace mj
