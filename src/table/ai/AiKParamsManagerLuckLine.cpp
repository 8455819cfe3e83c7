// The luck line half of AiKParamsManager: K, the terms that move it, the player's history and
// today's counters, and the events that change them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "services/configs/UmengConfig.h"
#include "table/ai/AiKParamsManager.h"
#include "services/models/st/STManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/RandomFunctions.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {

constexpr const char* kBoundsFile = "ai/pyden.json";
// A round that leaves less than this counts as broken: 999 does, 1000 does not.
constexpr int kBrokenGold = 1000;
// Today's won gold from which the robot weights change; exactly 150000 already counts.
constexpr double kRobotWinGold = 150000;

// A number, or decimal text that reads whole as one.
std::optional<double> numberOf(const pf::Table& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  // strtod reads nothing from an empty text and leaves end on the closing zero, so the test below
  // would accept it as the number 0.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // The end has to be the closing zero: "12" gives 12, while "12a" stops at the "a" and gives
  // nullopt. The finite test turns away "nan", "inf" and numbers too large for a double, which
  // would otherwise get into K's arithmetic.
  if (*end != '\0' || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Stored times come back as doubles; the cast drops a fraction, and a missing time stays nullopt.
std::optional<std::int64_t> timeOf(std::optional<double> value) {
  if (!value) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

// Turns the ids into text because they become object keys: {21, 12} is stored as "21": 12. An id
// given twice keeps its last weight.
pf::Table weights(std::initializer_list<std::pair<int, int>> entries) {
  pf::Table map = pf::Table::object();
  for (const auto& [id, weight] : entries) map[std::to_string(id)] = weight;
  return map;
}

// The bounds' scalar fields with the constants they fill.
struct ScalarField {
  // The key in the bounds table; target points at a static member and so stays valid for the whole
  // run.
  const char* name;
  double* target;
};

// Both the check and the assignment in resetConfig go through this list. A new scalar bound needs
// a row here, or it stays at 0 and its absence from the data is not noticed. The names have to
// match the data letter for letter, "bokenMax" included.
std::vector<ScalarField> scalarFields() {
  using M = AiKParamsManager;
  return {{"defaultK", &M::kDefaultK},
          {"minK", &M::kMinK},
          {"maxK", &M::kMaxK},
          {"minDeltaK", &M::kMinDeltaK},
          {"maxDeltaK", &M::kMaxDeltaK},
          {"defaultY", &M::kDefaultY},
          {"minY", &M::kMinY},
          {"maxY", &M::kMaxY},
          {"defaultZ", &M::kDefaultZ},
          {"minZ", &M::kMinZ},
          {"maxZ", &M::kMaxZ},
          {"defaultX", &M::kDefaultX},
          {"minX", &M::kMinX},
          {"maxX", &M::kMaxX},
          {"defaultX2", &M::kDefaultX2},
          {"minX2", &M::kMinX2},
          {"maxX2", &M::kMaxX2},
          {"maxOldGold", &M::kMaxOldGold},
          {"bokenMax", &M::kBrokenMax},
          {"downRoomMax", &M::kDownRoomMax},
          {"upRoomMin", &M::kUpRoomMin},
          {"chargeMinRmb", &M::kChargeMinRmb},
          {"chargeMaxRmb", &M::kChargeMaxRmb},
          {"chargeMinTimes", &M::kChargeMinTimes},
          {"chargeMaxTimes", &M::kChargeMaxTimes},
          {"chargeMinK", &M::kChargeMinK},
          {"chargeMaxK", &M::kChargeMaxK},
          {"qkMin", &M::kQkMin},
          {"qkMax", &M::kQkMax},
          {"noChargeQ", &M::kAkNoChargeQ},
          {"longNoChargeQ", &M::kAkLongNoChargeQ}};
}

// Older ids of halls whose stored triples still count; 0 for none.
int olderHallId(int hallId) {
  static const std::map<int, int> older = {{101, 10}, {102, 11}, {103, 12}, {201, 20},
                                           {202, 30}, {203, 31}, {204, 32}};
  auto it = older.find(hallId);
  // 0 can stand for none because no hall in the map has 0 as its older id; the caller uses the
  // result directly as a condition. 202 gives 30, and 205 gives 0.
  return it == older.end() ? 0 : it->second;
}

}  // namespace

// ---- bounds ----

bool AiKParamsManager::resetConfig(const pf::Table& bounds) {
  // Logs and returns false in one step, so that each check below can leave with a single return.
  auto refuse = [](const std::string& field) {
    printInfo("AiKParamsManager error: the bounds lack a valid \"%s\"", field.c_str());
    return false;
  };
  if (!bounds.is_object()) return refuse("bounds");
  // The whole table is checked before the first assignment, so a refused table cannot leave half
  // of the bounds new and half old. The order of minimum and maximum is not checked, which is why
  // the code that clamps guards against crossed limits itself.
  for (const ScalarField& field : scalarFields()) {
    if (!bounds.contains(field.name) || !bounds[field.name].is_number()) return refuse(field.name);
  }
  for (const char* map : {"qkDealIdWeight", "hallMap", "didChargeHallDelta", "notChargeHallDelta"}) {
    if (!bounds.contains(map) || !bounds[map].is_object()) return refuse(map);
  }
  for (const ScalarField& field : scalarFields()) *field.target = bounds[field.name].get<double>();
  kQkDealIdWeight = bounds["qkDealIdWeight"];
  kHallMap = bounds["hallMap"];
  kDidChargeHallDelta = bounds["didChargeHallDelta"];
  kNotChargeHallDelta = bounds["notChargeHallDelta"];
  configured_ = true;
  return true;
}

void AiKParamsManager::ensureConfig() {
  if (configured_) return;
  auto text = pf::FileUtils::getInstance().readFile(kBoundsFile);
  pf::Result<pf::Table> read = pf::readJson(text.value_or(""));
  if (!read || !resetConfig(read.value())) {
    printInfo("AiKParamsManager error: %s is missing or unreadable", kBoundsFile);
  }
  // Set after a failed read too, so the file is tried once and not on each call. The bounds then
  // stay as they were, at the start 0, and a K without bounds of its own for today is read as 0.
  configured_ = true;
}

// ---- store access ----

pf::Table AiKParamsManager::getVKDataValue(const std::string& key, const pf::Table& defaultValue) {
  const pf::Table& data = VKData();
  // A stored null counts as absent and gives the default, in line with saveVKData, which removes a
  // key when it is handed null.
  if (data.is_object() && data.contains(key) && !data[key].is_null()) return data[key];
  return defaultValue;
}

std::optional<double> AiKParamsManager::getVKDataNumberValue(const std::string& key,
                                                             std::optional<double> defaultValue) {
  // Decimal text counts as a number, so a stored "12" reads as 12. A value that is neither a
  // number nor such text gives the default, as a missing one does.
  if (auto number = numberOf(getVKDataValue(key))) return number;
  return defaultValue;
}

void AiKParamsManager::saveVKData(const std::string& key, const pf::Table& value) {
  pf::Table& data = VKData();
  // VKData() is changed in place through the reference. If it is not an object yet, it has to
  // become one before a key can be set.
  if (!data.is_object()) data = pf::Table::object();
  if (value.is_null()) {
    if (!data.contains(key)) return;
    data.erase(key);
  } else {
    // An equal value returns before the save is requested, so repeated setters cost no write.
    if (data.contains(key) && data[key] == value) return;
    data[key] = value;
  }
  saveVKDataLater();
}

pf::Table AiKParamsManager::getTodayValue(const std::string& key, const pf::Table& defaultValue) {
  // The mj:: is needed: inside the class the plain name finds this member, which would call itself
  // without end.
  return mj::getTodayValue(key, defaultValue);
}

std::optional<double> AiKParamsManager::getToayNumberValue(const std::string& key, std::optional<double> defaultValue) {
  if (auto number = numberOf(mj::getTodayValue(key))) return number;
  return defaultValue;
}

void AiKParamsManager::setTodayValueForKey(const std::string& key, const pf::Table& value) {
  mj::setTodayValue(key, value);
}

void AiKParamsManager::logValue(const char* name, const pf::Table& value) {
  // In a release build the text is not even produced. The callers still build the value they pass,
  // so logging calls are best given something at hand.
  if constexpr (!kIsRelease) printInfo("AiKParamsManager:%s %s", name, value.dump().c_str());
}

// ---- A/B group ----

int AiKParamsManager::getAB() {
  // The group is decided once and kept in the object, so a parameter that changes later does not
  // move a player between groups in the middle of a run.
  if (abGroup_) return *abGroup_;
  // Without a parameter manager the mode is "1", which gives group 1 without looking at the user
  // id.
  pf::Table parameter = gParamsManager() ? gParamsManager()->getNormalValue(kConfigAiMode1) : pf::Table("1");
  const std::string mode = parameter.is_string() ? parameter.get<std::string>() : valueText(parameter);
  if (mode == "1") {
    abGroup_ = 1;
  } else if (mode == "2") {
    abGroup_ = 2;
  } else {
    const long long uid = static_cast<long long>(getVKDataNumberValue(kUid, 0).value_or(0));
    // In other modes the last digit of the id decides: 31 goes to group 2, 30 and 32 to group 1. A
    // missing id counts as 0 and so gives group 1, which then stays for the object's life.
    abGroup_ = uid % 10 == 1 ? 2 : 1;
  }
  // Reached only by the call that decides the group, so the choice is reported once for each
  // object.
  if (STManager* st = gVKSTMgr()) st->stLEAiMode1(parameter, *abGroup_);
  return *abGroup_;
}

// ---- K ----

double AiKParamsManager::boundedByToday(double k) {
  // Today's maximum is tested first and wins for a K above it. With bounds -6 and 6, a K of 8
  // reads as 6 and -9 as -6. Written as comparisons because std::clamp is undefined when the
  // minimum lies above the maximum.
  const double max = getTodayMaxK();
  if (k > max) return max;
  const double min = getTodayMinK();
  return k < min ? min : k;
}

double AiKParamsManager::getK() {
  // Group 2 plays its first two rounds on day one with a fixed -7. It is returned before the
  // bounds and the test value are looked at, and it is not stored; didSettle stores -5 when the
  // second round ends.
  if (getAB() == 2 && getRegisterDay() == 1 && getTodayGameCount() <= 1) return -7;
  double k = getVKDataNumberValue(kAkKline, kDefaultK).value_or(kDefaultK);
  // In developer builds a stored test value replaces K, but today's bounds still apply to it.
  if constexpr (!kIsRelease) k = getVKDataNumberValue(kAkTestK, k).value_or(k);
  return boundedByToday(k);
}

// Stores without bounding. With a maximum of 6 for today, setK(9) saves 9 and getK returns 6; once
// the day's bound is lifted, 9 can show again, up to kMaxK.
void AiKParamsManager::setK(double k) {
  saveVKData(kAkKline, k);
  logValue("setK", k);
}

void AiKParamsManager::updateKWithDelta(std::optional<double> delta) {
  if (!delta || *delta == 0) return;
  // The change starts from the bounded K, so a stored value outside today's bounds is brought in
  // before the change is added. The inner max keeps the upper limit from falling below the lower
  // one, for which std::clamp is undefined.
  setK(getK() + std::clamp(*delta, kMinDeltaK, std::max(kMinDeltaK, kMaxDeltaK)));
}

void AiKParamsManager::updateK(int, double oldGold, double deltaGold, double base, int hallId) {
  // oldGold is a divisor below; with no gold before the round K stays as it is.
  if (oldGold <= 0) return;
  const pf::Table triple = getHallConfig(hallId);
  const double a = numberOf(pf::TableReader::field(triple, "a")).value_or(1);
  const double b = numberOf(pf::TableReader::field(triple, "b")).value_or(1);
  const double c = numberOf(pf::TableReader::field(triple, "c")).value_or(1);
  // Lowering the divisor makes a rich player's win count for more. With a limit of 10000, winning
  // 2000 with 50000 held counts as 0.2 instead of 0.04. Losses keep the real divisor.
  if (deltaGold > 0 && kMaxOldGold > 0 && oldGold > kMaxOldGold) oldGold = kMaxOldGold;
  if (base <= 0) base = 1;
  const double term = deltaGold > 0 ? getWinZ() : deltaGold < 0 ? getLoseY() : 0;
  // With a, b and c at 1, 10000 held, a win of 2000 and a base of 500, the change is Z + 0.2 * X +
  // 4 * X2, before updateKWithDelta limits it. An even round makes the three terms 0 and leaves K
  // alone.
  updateKWithDelta(a * term + b * deltaGold / oldGold * getAdjustX() + c * deltaGold / base * getAdjustX2());
}

std::optional<double> AiKParamsManager::getSK() {
  auto sk = getVKDataNumberValue(kAkSKline);
  // No default here: callers have to be able to tell that no value was set.
  if (!sk) return std::nullopt;
  return boundedByToday(*sk);
}

void AiKParamsManager::setSK(std::optional<double> k) {
  // The empty table is null, which makes saveVKData remove the key.
  saveVKData(kAkSKline, k ? pf::Table(*k) : pf::Table());
  logValue("setSK", k ? pf::Table(*k) : pf::Table());
}

double AiKParamsManager::getTodayMinK() { return getToayNumberValue(kAkTodayMinKline, kMinK).value_or(kMinK); }
double AiKParamsManager::getTodayMaxK() { return getToayNumberValue(kAkTodayMaxKline, kMaxK).value_or(kMaxK); }
void AiKParamsManager::setTodayMinK(std::optional<double> k) {
  setTodayValueForKey(kAkTodayMinKline, k ? pf::Table(*k) : pf::Table());
}
void AiKParamsManager::setTodayMaxK(std::optional<double> k) {
  setTodayValueForKey(kAkTodayMaxKline, k ? pf::Table(*k) : pf::Table());
}

void AiKParamsManager::updateKWithCharge() {
  const double rmb = getTodayRealChargeRmb();
  const int times = getTodayRealChargeTimes();
  // With minimums of 30 and 2 and maximums of 100 and 5, one payment of 40 is in the band, as are
  // two of 10, but six of 10 are not, because the count passes its maximum.
  const bool inBand =
      (rmb >= kChargeMinRmb || times >= kChargeMinTimes) && rmb <= kChargeMaxRmb && times <= kChargeMaxTimes;
  if (getRegisterDay() >= 3 && inBand) {
    setTodayMinK(kChargeMinK);
    setTodayMaxK(kChargeMaxK);
  } else {
    // Also lifts a band set earlier the same day, so the payment that passes a maximum gives K its
    // full range back.
    setTodayMinK(std::nullopt);
    setTodayMaxK(std::nullopt);
  }
}

// ---- Y, Z, X, X2 ----

void AiKParamsManager::updateBounded(const char* key, double value, double delta, double low, double high) {
  double next = value + delta;
  // The upper limit is applied last and wins if the two are crossed. With limits 0 and 1, 0.9 plus
  // 0.2 is stored as 1.
  if (next < low) next = low;
  if (next > high) next = high;
  saveVKData(key, next);
  logValue(key, next);
}

double AiKParamsManager::getWinZ() { return getVKDataNumberValue(kAkWinZ, kDefaultZ).value_or(kDefaultZ); }
void AiKParamsManager::setWinZ(double z) { saveVKData(kAkWinZ, z); }
void AiKParamsManager::updateWinZWithDelta(double delta, std::optional<double> low, std::optional<double> high) {
  updateBounded(kAkWinZ, getWinZ(), delta, low.value_or(kMinZ), high.value_or(kMaxZ));
}

double AiKParamsManager::getLoseY() { return getVKDataNumberValue(kAkLoseY, kDefaultY).value_or(kDefaultY); }
void AiKParamsManager::setLoseY(double y) { saveVKData(kAkLoseY, y); }
void AiKParamsManager::updateLoseYWithDelta(double delta, std::optional<double> low, std::optional<double> high) {
  updateBounded(kAkLoseY, getLoseY(), delta, low.value_or(kMinY), high.value_or(kMaxY));
}

double AiKParamsManager::getAdjustX() { return getVKDataNumberValue(kAkAdjustX, kDefaultX).value_or(kDefaultX); }
void AiKParamsManager::setAdjustX(double x) { saveVKData(kAkAdjustX, x); }
void AiKParamsManager::updateAdjustXWithDelta(double delta, std::optional<double> low, std::optional<double> high) {
  updateBounded(kAkAdjustX, getAdjustX(), delta, low.value_or(kMinX), high.value_or(kMaxX));
}

double AiKParamsManager::getAdjustX2() { return getVKDataNumberValue(kAkAdjustX2, kDefaultX2).value_or(kDefaultX2); }
void AiKParamsManager::setAdjustX2(double x2) { saveVKData(kAkAdjustX2, x2); }
void AiKParamsManager::updateAdjustX2WithDelta(double delta, std::optional<double> low, std::optional<double> high) {
  updateBounded(kAkAdjustX2, getAdjustX2(), delta, low.value_or(kMinX2), high.value_or(kMaxX2));
}

// ---- the hall triple ----

pf::Table AiKParamsManager::getHallConfig(int hallId) {
  // The order of the sources matters: the hall's own stored triple, then one stored under its
  // older id, then the defaults of the bounds, then ones. A stored triple is returned as it is, so
  // a member it lacks is left to the reader, who takes 1.
  pf::Table stored = getVKDataValue(kAkHallMap + std::to_string(hallId));
  if (stored.is_object()) return stored;
  if (const int older = olderHallId(hallId)) {
    // Only read, not moved: the first setHallConfig writes under the new id, and the older entry
    // is no longer reached.
    stored = getVKDataValue(kAkHallMap + std::to_string(older));
    if (stored.is_object()) return stored;
  }
  const std::string id = std::to_string(hallId);
  if (kHallMap.is_object() && kHallMap.contains(id) && kHallMap[id].is_object()) {
    const pf::Table& entry = kHallMap[id];
    pf::Table triple = pf::Table::object();
    for (const char* m : {"a", "b", "c"}) {
      triple[m] = entry.contains(m) ? numberOf(pf::TableReader::field(entry[m], "default")).value_or(1) : 1.0;
    }
    return triple;
  }
  return {{"a", 1}, {"b", 1}, {"c", 1}};
}

void AiKParamsManager::setHallConfig(int hallId, const pf::Table& triple) {
  saveVKData(kAkHallMap + std::to_string(hallId), triple);
}

void AiKParamsManager::updateHallMapWithDelta(const pf::Table& deltas) {
  if (!deltas.is_object()) return;
  for (const auto& [id, delta] : deltas.items()) {
    const int hallId = std::atoi(id.c_str());
    pf::Table triple = getHallConfig(hallId);
    // An empty object stands in for a hall that the bounds do not know; its members are then
    // changed without limits.
    const pf::Table entry = kHallMap.is_object() && kHallMap.contains(id) ? kHallMap[id] : pf::Table::object();
    for (const char* m : {"a", "b", "c"}) {
      double value = numberOf(pf::TableReader::field(triple, m)).value_or(1) +
                     numberOf(pf::TableReader::field(delta, m)).value_or(0);
      if (entry.contains(m)) {
        // A missing limit falls back to the value itself and so changes nothing. An a of 1 with a
        // change of 0.2 and a "max" of 1.1 becomes 1.1.
        value = std::max(value, numberOf(pf::TableReader::field(entry[m], "min")).value_or(value));
        value = std::min(value, numberOf(pf::TableReader::field(entry[m], "max")).value_or(value));
      }
      triple[m] = value;
    }
    // Stores the whole triple, even members that came from the defaults. Later changes of those
    // defaults in the data file no longer reach this hall.
    setHallConfig(hallId, triple);
  }
}

// ---- qk and days without payment ----

double AiKParamsManager::getQk() { return getVKDataNumberValue(kAkQk, 0).value_or(0); }
void AiKParamsManager::setQk(double qk) {
  saveVKData(kAkQk, qk);
  logValue("setQk", qk);
}
void AiKParamsManager::updateQkWithDelta(std::optional<double> delta) {
  if (!delta || *delta == 0) return;
  const double high = std::max(kQkMin, kQkMax);
  // Limited twice, the change first and then the sum. With limits 0 and 3, a qk of 2.5 raised by
  // 1.7 ends at 3, and a negative change counts as 0.
  setQk(std::clamp(getQk() + std::clamp(*delta, kQkMin, high), kQkMin, high));
}
int AiKParamsManager::getNoChargeDay() { return static_cast<int>(getVKDataNumberValue(kAkNoChargeDay, 0).value_or(0)); }
void AiKParamsManager::setNoChargeDay(int days) { saveVKData(kAkNoChargeDay, days); }

// ---- deal-id weights ----

std::optional<pf::Table> AiKParamsManager::weightMap(const char* key) {
  const pf::Table stored = getVKDataValue(key);
  if (!stored.is_string()) return std::nullopt;
  pf::Result<pf::Table> read = pf::readJson(stored.get<std::string>());
  // Text that does not parse, or parses to something other than an object, is treated like no
  // weights at all.
  if (!read || !read.value().is_object()) return std::nullopt;
  return read.value();
}

void AiKParamsManager::setWeightMap(const char* key, const std::optional<pf::Table>& weights) {
  // Saved as text, the only form weightMap accepts; nullopt or a table that is not an object
  // removes the key.
  saveVKData(key, weights && weights->is_object() ? pf::Table(weights->dump()) : pf::Table());
  logValue(key, weights.value_or(pf::Table()));
}

std::optional<pf::Table> AiKParamsManager::getPlayerDealIdWeight() {
  // In group 2 the first three rounds of day one, with 0, 1 and 2 rounds settled, put the whole
  // weight on id 23. Stored weights, including those a payment has just set, are not looked at
  // until then.
  if (getAB() == 2 && getRegisterDay() == 1 && getTodayGameCount() < 3) {
    return weights({{21, 0}, {22, 0}, {23, 100}, {0, 0}});
  }
  return weightMap(kAkPlayerDealIdWeight);
}
void AiKParamsManager::setPlayerDealIdWeight(const std::optional<pf::Table>& weights) {
  setWeightMap(kAkPlayerDealIdWeight, weights);
}
std::optional<pf::Table> AiKParamsManager::getRobotDealIdWeight() { return weightMap(kAkRobotDealIdWeight); }
void AiKParamsManager::setRobotDealIdWeight(const std::optional<pf::Table>& weights) {
  setWeightMap(kAkRobotDealIdWeight, weights);
}
pf::Table AiKParamsManager::getQkDealIdWeight() { return weightMap(kAkQkDealIdWeight).value_or(kQkDealIdWeight); }
void AiKParamsManager::setQkDealIdWeight(const std::optional<pf::Table>& weights) {
  setWeightMap(kAkQkDealIdWeight, weights);
}

void AiKParamsManager::updateRobotDealIdWeight() {
  // The run of wins is tested first and has the stronger weights: ids 11, 12 and 13 share 20 of
  // 100, against 10 of 100 for the gold won. When neither holds, the stored weights are removed,
  // so those of an earlier call do not linger.
  if (getTodayWins() >= 5) {
    setRobotDealIdWeight(weights({{11, 2}, {12, 14}, {13, 4}, {0, 80}}));
  } else if (getTodayWinGold() >= kRobotWinGold) {
    setRobotDealIdWeight(weights({{11, 2}, {12, 6}, {13, 2}, {0, 90}}));
  } else {
    setRobotDealIdWeight(std::nullopt);
  }
}

// ---- history ----

std::optional<std::int64_t> AiKParamsManager::getRegisterTime() {
  return timeOf(getVKDataNumberValue(kAkRegisterTime));
}
void AiKParamsManager::setRegisterTime(std::int64_t time) { saveVKData(kAkRegisterTime, time); }

int AiKParamsManager::getRegisterDay() {
  const auto registered = getRegisterTime();
  if (!registered) return 1;
  // Counts calendar days from 1: registered today gives 1, yesterday 2. A clock set back before
  // the stored day gives 0 or less, which initGame treats like day one but the tests for exactly 1
  // do not.
  return static_cast<int>(VKTime::GetToday() - VKTime::GetDay(*registered) + 1);
}

std::optional<std::int64_t> AiKParamsManager::getLastLoginTime() {
  return timeOf(getVKDataNumberValue(kAkLastLoginTime));
}
void AiKParamsManager::updateLoginTime(std::int64_t time) {
  // Tested before the write so that only a login without a stored registration sets it; later
  // logins must not restart the count of days.
  if (!getRegisterTime()) setRegisterTime(time);
  saveVKData(kAkLastLoginTime, time);
}

std::optional<std::int64_t> AiKParamsManager::getFirstChargeTime() {
  return timeOf(getVKDataNumberValue(kAkFirstChargeTime));
}
std::optional<std::int64_t> AiKParamsManager::getLastChargeTime() {
  return timeOf(getVKDataNumberValue(kAkLastChargeTime));
}
void AiKParamsManager::updateChargeTime(std::int64_t time) {
  // Kept from the first payment on, since only its presence tells isDidCharge that the player has
  // paid.
  if (!getFirstChargeTime()) saveVKData(kAkFirstChargeTime, time);
  saveVKData(kAkLastChargeTime, time);
}
bool AiKParamsManager::isDidCharge() { return getFirstChargeTime().has_value(); }
bool AiKParamsManager::isDidTodayCharge() {
  const auto last = getLastChargeTime();
  return last && VKTime::IsToday(*last);
}

int AiKParamsManager::getGameCount() { return static_cast<int>(getVKDataNumberValue(kAkRealGameCount, 0).value_or(0)); }
void AiKParamsManager::addGameCount() { saveVKData(kAkRealGameCount, getGameCount() + 1); }
std::optional<std::int64_t> AiKParamsManager::getLastGameTime() {
  return timeOf(getVKDataNumberValue(kAkLastGameTime));
}
void AiKParamsManager::setLastGameTime(std::int64_t time) { saveVKData(kAkLastGameTime, time); }

// ---- today's counters ----

int AiKParamsManager::todayInt(const char* key) { return static_cast<int>(getToayNumberValue(key, 0).value_or(0)); }

// Compares with true itself, so a missing value or a number such as 1 reads as not done.
bool AiKParamsManager::getTodayDidInitAi() { return getTodayValue(kAkTodayDidInitAi) == true; }
int AiKParamsManager::getTodayGameCount() { return todayInt(kAkTodayGameCount); }
void AiKParamsManager::addTodayGameCount() { setTodayValueForKey(kAkTodayGameCount, getTodayGameCount() + 1); }
double AiKParamsManager::getTodayWinGold() { return getToayNumberValue(kAkTodayWinGold, 0).value_or(0); }
void AiKParamsManager::setTodayWinGold(double gold) { setTodayValueForKey(kAkTodayWinGold, gold); }
void AiKParamsManager::addTodayWinGold(double gold) { setTodayWinGold(getTodayWinGold() + gold); }
int AiKParamsManager::getTodayWins() { return todayInt(kAkTodayWins); }
void AiKParamsManager::updateTodayWins(int, double deltaGold) {
  // An even round ends the run as a loss does. Four wins and a draw leave 0, not 4.
  setTodayValueForKey(kAkTodayWins, deltaGold > 0 ? getTodayWins() + 1 : 0);
}
void AiKParamsManager::addRealTodayWinGold(double gold) {
  setTodayValueForKey(kAkTodayRealWinGold, getToayNumberValue(kAkTodayRealWinGold, 0).value_or(0) + gold);
}
void AiKParamsManager::updateRealTodayWins(int, double deltaGold) {
  setTodayValueForKey(kAkTodayRealWins, deltaGold > 0 ? todayInt(kAkTodayRealWins) + 1 : 0);
}
void AiKParamsManager::updateRealTodayLoses(int, double deltaGold) {
  setTodayValueForKey(kAkTodayRealLoses, deltaGold < 0 ? todayInt(kAkTodayRealLoses) + 1 : 0);
}
double AiKParamsManager::getTodayRealChargeRmb() { return getToayNumberValue(kAkTodayRealChargeRmb, 0).value_or(0); }
void AiKParamsManager::addTodayRealChargeRmb(std::optional<double> amount) {
  if (amount) setTodayValueForKey(kAkTodayRealChargeRmb, getTodayRealChargeRmb() + *amount);
}
int AiKParamsManager::getTodayRealChargeTimes() { return todayInt(kAkTodayRealChargeTimes); }
void AiKParamsManager::addTodayRealChargeTimes() {
  setTodayValueForKey(kAkTodayRealChargeTimes, getTodayRealChargeTimes() + 1);
}

// ---- events ----

void AiKParamsManager::initGame() {
  if (!getTodayDidInitAi()) {
    // The daily part runs on the first call of a day only; updateRobotDealIdWeight at the end runs
    // on each call.
    setTodayValueForKey(kAkTodayDidInitAi, true);
    // Raised before it is tested below, so today is included: the fifth such day without a payment
    // already passes the test.
    setNoChargeDay(getNoChargeDay() + 1);
    const int day = getRegisterDay();
    // From day 33 on qk grows: for players who never paid, once on each day with a call, and for
    // the others only after five counted days without a payment.
    if (day >= 33) {
      if (!isDidCharge()) {
        updateQkWithDelta(getAB() == 2 ? 1.7 : 1);
      } else if (getNoChargeDay() >= 5) {
        updateQkWithDelta(1);
      }
    }
    auto lowOrHigh = [](double percentLow) { return RandomWithPro(percentLow) ? -6.0 : 6.0; };
    if (day <= 1) {
      // Replaces the K left from before instead of adding to it. Today's bounds may still cut it
      // when it is read, and group 2's fixed -7 goes ahead of it in its first rounds.
      setK(-8);
      setPlayerDealIdWeight(std::nullopt);
    } else if (day == 2) {
      setK(-6);
    } else if (day < 8) {
      // Days 3 to 7 pass 50 to the random test, and from day 8 it is 60 for players who have paid
      // and 30 for the rest. The result is -6 when the test holds and 6 when it does not.
      setK(lowOrHigh(50));
      updateLoseYWithDelta(0.05);
      updateWinZWithDelta(0.05);
    } else {
      const bool paid = isDidCharge();
      setK(lowOrHigh(paid ? 60 : 30));
      updateLoseYWithDelta(0.1);
      updateWinZWithDelta(0.1);
      // Runs after Y and Z but does not depend on them. The changes add up day after day, until
      // the "min" and "max" of a hall hold them.
      updateHallMapWithDelta(paid ? kDidChargeHallDelta : kNotChargeHallDelta);
    }
  }
  updateRobotDealIdWeight();
}

void AiKParamsManager::didSettle(int winStatus, double oldGold, double deltaGold, const RoomData& room) {
  printInfo("AiKParamsManager:didSettle");
  // The counters come first because later steps read them: the count of today's rounds below
  // includes this one, and the robot weights at the end use the new run of wins and gold.
  addGameCount();
  addTodayGameCount();
  addTodayWinGold(deltaGold);
  updateTodayWins(winStatus, deltaGold);
  addRealTodayWinGold(deltaGold);
  updateRealTodayWins(winStatus, deltaGold);
  updateRealTodayLoses(winStatus, deltaGold);
  // Weights set by a payment last for one settled round and are dropped here.
  setPlayerDealIdWeight(std::nullopt);
  setLastGameTime(VKTime::GetCurrentTime());

  const int games = getTodayGameCount();
  const double base = static_cast<double>(room.getBase());
  // On day one a fixed K takes the place of the computed change, at the second round in group 2
  // and at the third in group 1. updateK is skipped for that round, so its result leaves no trace
  // in K.
  if (getRegisterDay() == 1 && getAB() == 2 && games == 2) {
    setK(-5);
  } else if (getRegisterDay() == 1 && getAB() == 1 && games == 3) {
    setK(0);
  } else {
    updateK(winStatus, oldGold, deltaGold, base, room.getHallId());
  }
  const double newGold = oldGold + deltaGold;
  // At most one of the three applies, and broken goes first: 1500 held and 600 lost leave 900,
  // which is broken even if the room's minimum is higher. They run after K's update so that they
  // limit its result.
  if (newGold < kBrokenGold) {
    didBroken();
  } else if (newGold < static_cast<double>(room.getMin())) {
    // A maximum of 0 or less means the room has none.
    didDownRoom();
  } else if (room.getMax() > 0 && newGold > static_cast<double>(room.getMax())) {
    didUpRoom();
  }
  // The flag covers one settled round. Today's won gold starts again from 0, this round's
  // included, and this has to happen before the robot weights are derived from it.
  if (hasBestRobot_) {
    hasBestRobot_ = false;
    printInfo("hasBestRobot -> clear");
    setTodayWinGold(0);
  }
  updateRobotDealIdWeight();
}

void AiKParamsManager::didBroken() {
  printInfo("AiKParamsManager:didBroken");
  // Only lowers: a K already at or below the limit is kept.
  if (getK() > kBrokenMax) setK(kBrokenMax);
}

void AiKParamsManager::didDownRoom() {
  printInfo("AiKParamsManager:didDownRoom");
  if (getK() > kDownRoomMax) setK(kDownRoomMax);
}

void AiKParamsManager::didUpRoom() {
  printInfo("AiKParamsManager:didUpRoom");
  // The mirror of the two above: it only raises K, and a K at or above the floor is kept.
  if (getK() < kUpRoomMin) setK(kUpRoomMin);
}

void AiKParamsManager::didCharge(std::optional<int>, std::optional<double> amount) {
  printInfo("AiKParamsManager:didCharge");
  // Read before updateChargeTime, which stores the first payment's time and would make this one
  // look like a repeat.
  const bool first = !isDidCharge();
  const bool dayOne = getRegisterDay() == 1;
  auto lowerTerms = [this](double delta) {
    // Passes the default as the upper limit, so a payment also takes back what the daily steps
    // raised above it. With a default of 1, a Y of 1.5 lowered by 0.3 gives 1.2 and is stored as
    // 1.
    updateLoseYWithDelta(delta, kMinY, kDefaultY);
    updateWinZWithDelta(delta, kMinZ, kDefaultZ);
  };
  if (first) {
    // The steps of -5 and -3 still pass through the limits of updateKWithDelta, so kMinDeltaK may
    // make them smaller.
    updateKWithDelta(-5);
    lowerTerms(-0.3);
    // The weights in each of these sets add up to 100. A first payment leaves 40 of them on id 0
    // on day one and 50 later, while the repeat payments leave 80 or 90.
    setPlayerDealIdWeight(dayOne ? weights({{21, 12}, {22, 42}, {23, 6}, {0, 40}})
                                 : weights({{21, 10}, {22, 35}, {23, 5}, {0, 50}}));
  } else if (dayOne) {
    updateKWithDelta(-3);
    setPlayerDealIdWeight(weights({{21, 1}, {22, 7}, {23, 2}, {0, 90}}));
  } else if (!isDidTodayCharge()) {
    updateKWithDelta(-3);
    lowerTerms(-0.2);
    setPlayerDealIdWeight(weights({{21, 2}, {22, 14}, {23, 4}, {0, 80}}));
  } else {
    updateKWithDelta(-3);
    setPlayerDealIdWeight(weights({{21, 0}, {22, 7}, {23, 3}, {0, 90}}));
  }
  // Has to follow the branches above, which ask whether there was a payment before and whether it
  // was today.
  updateChargeTime(VKTime::GetCurrentTime());
  addTodayRealChargeTimes();
  addTodayRealChargeRmb(amount);
  // Comes after the count and the sum were raised, so this payment is part of what the band is
  // tested against.
  updateKWithCharge();
  setQk(0);
  // The next day's first initGame raises this to 1, so the count of days without a payment starts
  // over.
  setNoChargeDay(0);
}

void AiKParamsManager::didLogin() {
  printInfo("AiKParamsManager:didLogin");
  updateLoginTime(VKTime::GetCurrentTime());
}

// Changes no value; the event is only logged.
void AiKParamsManager::didSign() { printInfo("AiKParamsManager:didSign"); }

}  // namespace mj
