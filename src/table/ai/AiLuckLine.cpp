/*
 * Keeps a player's K and the factors that move it, and derives deal-id weights from group,
 * registration day, results and payments. Nearly all state goes through Store, either lasting or
 * valid for today; the group and the best-robot flag are held in memory. initGame sets the day's
 * starting values once, didSettle updates counters and then K after a game, and didCharge shifts
 * K, the factors and the weights after a payment. The event methods depend on order: didSettle
 * counts the game before testing the count, and didCharge reads the payment history before adding
 * to it.
 */
#include "table/ai/AiLuckLine.h"

#include <algorithm>
#include <map>

#include "services/configs/UmengConfig.h"
#include "table/ai/AiKParamsManager.h"
#include "table/ai/AiLuckStore.h"
#include "services/models/st/STManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/RandomFunctions.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/VKTime.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// The persisted keys and the bounds are the manager's.
using M = AiKParamsManager;
using Store = AiLuckStore;

// After a game, gold below this counts as broken in didSettle; exactly 1000 does not.
constexpr int kBrokenGold = 1000;
// Winnings for today from which the robots get deal-id weights even without a streak of five wins.
constexpr double kRobotWinGold = 150000;

std::optional<std::int64_t> timeOf(std::optional<double> value) {
  if (!value) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

// Ids become text because the keys of a JSON object are strings. An id given twice keeps its last
// weight.
pf::Table weights(std::initializer_list<std::pair<int, int>> entries) {
  pf::Table map = pf::Table::object();
  for (const auto& [id, weight] : entries) map[std::to_string(id)] = weight;
  return map;
}

// Older ids of halls whose stored triples still count; 0 for none.
int olderHallId(int hallId) {
  static const std::map<int, int> older = {{101, 10}, {102, 11}, {103, 12}, {201, 20}, {202, 30}, {203, 31}, {204, 32}};
  auto it = older.find(hallId);
  return it == older.end() ? 0 : it->second;
}

}  // namespace

// ---- A/B group ----

int AiLuckLine::getAB() {
  // Decided once per object and then kept, so a later change of the online parameter has no effect
  // and the statistic is sent only with the first decision.
  if (abGroup_) return *abGroup_;
  // Without a parameter manager the mode is "1", hence group 1. A parameter that is not a string
  // is turned into text first, so that it can be compared with the same literals.
  pf::Table parameter = gParamsManager() ? gParamsManager()->getNormalValue(kConfigAiMode1) : pf::Table("1");
  const std::string mode = parameter.is_string() ? parameter.get<std::string>() : valueText(parameter);
  if (mode == "1") {
    abGroup_ = 1;
  } else if (mode == "2") {
    abGroup_ = 2;
  } else {
    const long long uid = static_cast<long long>(Store::getVKDataNumberValue(kUid, 0).value_or(0));
    // Any other mode splits by the last digit of the user id: 12341 falls in group 2, 12340 in
    // group 1, which puts about one id in ten in group 2. A missing uid counts as 0, so group 1.
    abGroup_ = uid % 10 == 1 ? 2 : 1;
  }
  if (STManager* st = gVKSTMgr()) st->stLEAiMode1(parameter, *abGroup_);
  return *abGroup_;
}

// ---- K ----

double AiLuckLine::boundedByToday(double k) {
  const double max = getTodayMaxK();
  if (k > max) return max;
  const double min = getTodayMinK();
  return k < min ? min : k;
}

double AiLuckLine::getK() {
  // On the first day, group 2 gets a fixed -7 until two games are counted, whatever is stored and
  // without today's bounds. didSettle stores -5 at the second game, just as this override ends.
  if (getAB() == 2 && getRegisterDay() == 1 && getTodayGameCount() <= 1) return -7;
  double k = Store::getVKDataNumberValue(M::kAkKline, M::kDefaultK).value_or(M::kDefaultK);
  // The test key can replace the stored K only in builds that are not releases; without it the K
  // read above stays.
  if constexpr (!kIsRelease) k = Store::getVKDataNumberValue(M::kAkTestK, k).value_or(k);
  return boundedByToday(k);
}

// Stores K as given. Bounds are applied by getK on reading, so a change of today's limits takes
// effect without rewriting the stored value.
void AiLuckLine::setK(double k) {
  Store::saveVKData(M::kAkKline, k);
  Store::logValue("setK", k);
}

// Starts from what getK returns, so a stored K outside today's bounds is pulled inside before the
// step is added. None and zero write nothing.
void AiLuckLine::updateKWithDelta(std::optional<double> delta) {
  if (!delta || *delta == 0) return;
  // The inner std::max keeps the upper limit from falling below the lower one, for which
  // std::clamp is undefined.
  setK(getK() + std::clamp(*delta, M::kMinDeltaK, std::max(M::kMinDeltaK, M::kMaxDeltaK)));
}

// Turns one result into a step for K out of three parts: a fixed term for winning or losing, the
// change relative to the gold held, and the change relative to the room's base, weighted by the
// hall's a, b and c. For example, with a, b and c at 1, a win term of 0.5, X at 1 and X2 at 0.1,
// winning 2000 from 10000 gold at base 500 gives 0.5 + 0.2 + 0.4 = 1.1.
void AiLuckLine::updateK(int, double oldGold, double deltaGold, double base, int hallId) {
  // The gold held is a divisor below, so a result without a positive starting amount leaves K
  // alone.
  if (oldGold <= 0) return;
  const pf::Table triple = getHallConfig(hallId);
  const double a = Store::numberOf(pf::TableReader::field(triple, "a")).value_or(1);
  const double b = Store::numberOf(pf::TableReader::field(triple, "b")).value_or(1);
  const double c = Store::numberOf(pf::TableReader::field(triple, "c")).value_or(1);
  // For wins only, the gold held is capped, so that a rich player's win still counts for a
  // noticeable share. A kMaxOldGold of 0 or less turns the cap off.
  if (deltaGold > 0 && M::kMaxOldGold > 0 && oldGold > M::kMaxOldGold) oldGold = M::kMaxOldGold;
  if (base <= 0) base = 1;
  // The lose term is added, not subtracted, so its own sign decides which way a loss moves K.
  const double term = deltaGold > 0 ? getWinZ() : deltaGold < 0 ? getLoseY() : 0;
  updateKWithDelta(a * term + b * deltaGold / oldGold * getAdjustX() + c * deltaGold / base * getAdjustX2());
}

// Unlike getK, this has no default: without a stored value the caller gets none.
std::optional<double> AiLuckLine::getSK() {
  auto sk = Store::getVKDataNumberValue(M::kAkSKline);
  if (!sk) return std::nullopt;
  return boundedByToday(*sk);
}

void AiLuckLine::setSK(std::optional<double> k) {
  Store::saveVKData(M::kAkSKline, k ? pf::Table(*k) : pf::Table());
  Store::logValue("setSK", k ? pf::Table(*k) : pf::Table());
}

double AiLuckLine::getTodayMinK() {
  return Store::getToayNumberValue(M::kAkTodayMinKline, M::kMinK).value_or(M::kMinK);
}
double AiLuckLine::getTodayMaxK() {
  return Store::getToayNumberValue(M::kAkTodayMaxKline, M::kMaxK).value_or(M::kMaxK);
}
void AiLuckLine::setTodayMinK(std::optional<double> k) {
  Store::setTodayValueForKey(M::kAkTodayMinKline, k ? pf::Table(*k) : pf::Table());
}
void AiLuckLine::setTodayMaxK(std::optional<double> k) {
  Store::setTodayValueForKey(M::kAkTodayMaxKline, k ? pf::Table(*k) : pf::Table());
}

// Today's narrower K range applies from the third day on, once either the amount or the number of
// payments reaches its minimum and while neither exceeds its maximum. Otherwise both limits are
// reset, so a further payment that passes a maximum also ends a range set earlier the same day.
void AiLuckLine::updateKWithCharge() {
  const double rmb = getTodayRealChargeRmb();
  const int times = getTodayRealChargeTimes();
  const bool inBand = (rmb >= M::kChargeMinRmb || times >= M::kChargeMinTimes) && rmb <= M::kChargeMaxRmb &&
                      times <= M::kChargeMaxTimes;
  if (getRegisterDay() >= 3 && inBand) {
    setTodayMinK(M::kChargeMinK);
    setTodayMaxK(M::kChargeMaxK);
  } else {
    setTodayMinK(std::nullopt);
    setTodayMaxK(std::nullopt);
  }
}

// ---- Y, Z, X, X2 ----

void AiLuckLine::updateBounded(const char* key, double value, double delta, double low, double high) {
  // The upper limit is applied last and wins if the two ever cross.
  double next = value + delta;
  if (next < low) next = low;
  if (next > high) next = high;
  Store::saveVKData(key, next);
  Store::logValue(key, next);
}

double AiLuckLine::getWinZ() { return Store::getVKDataNumberValue(M::kAkWinZ, M::kDefaultZ).value_or(M::kDefaultZ); }
void AiLuckLine::setWinZ(double z) { Store::saveVKData(M::kAkWinZ, z); }
void AiLuckLine::updateWinZWithDelta(double delta, std::optional<double> low, std::optional<double> high) {
  updateBounded(M::kAkWinZ, getWinZ(), delta, low.value_or(M::kMinZ), high.value_or(M::kMaxZ));
}

double AiLuckLine::getLoseY() { return Store::getVKDataNumberValue(M::kAkLoseY, M::kDefaultY).value_or(M::kDefaultY); }
void AiLuckLine::setLoseY(double y) { Store::saveVKData(M::kAkLoseY, y); }
void AiLuckLine::updateLoseYWithDelta(double delta, std::optional<double> low, std::optional<double> high) {
  updateBounded(M::kAkLoseY, getLoseY(), delta, low.value_or(M::kMinY), high.value_or(M::kMaxY));
}

double AiLuckLine::getAdjustX() {
  return Store::getVKDataNumberValue(M::kAkAdjustX, M::kDefaultX).value_or(M::kDefaultX);
}
void AiLuckLine::setAdjustX(double x) { Store::saveVKData(M::kAkAdjustX, x); }
void AiLuckLine::updateAdjustXWithDelta(double delta, std::optional<double> low, std::optional<double> high) {
  updateBounded(M::kAkAdjustX, getAdjustX(), delta, low.value_or(M::kMinX), high.value_or(M::kMaxX));
}

double AiLuckLine::getAdjustX2() {
  return Store::getVKDataNumberValue(M::kAkAdjustX2, M::kDefaultX2).value_or(M::kDefaultX2);
}
void AiLuckLine::setAdjustX2(double x2) { Store::saveVKData(M::kAkAdjustX2, x2); }
void AiLuckLine::updateAdjustX2WithDelta(double delta, std::optional<double> low, std::optional<double> high) {
  updateBounded(M::kAkAdjustX2, getAdjustX2(), delta, low.value_or(M::kMinX2), high.value_or(M::kMaxX2));
}

// ---- the hall triple ----

pf::Table AiLuckLine::getHallConfig(int hallId) {
  // Searches from the most specific source to the least: the triple stored for this hall, the one
  // stored under its older id, the defaults in kHallMap, and finally 1 for each factor. Hall 101
  // without a triple of its own therefore uses the one stored for 10.
  pf::Table stored = Store::getVKDataValue(M::kAkHallMap + std::to_string(hallId));
  if (stored.is_object()) return stored;
  if (const int older = olderHallId(hallId)) {
    stored = Store::getVKDataValue(M::kAkHallMap + std::to_string(older));
    if (stored.is_object()) return stored;
  }
  const std::string id = std::to_string(hallId);
  if (M::kHallMap.is_object() && M::kHallMap.contains(id) && M::kHallMap[id].is_object()) {
    const pf::Table& entry = M::kHallMap[id];
    pf::Table triple = pf::Table::object();
    for (const char* m : {"a", "b", "c"}) {
      triple[m] = entry.contains(m) ? Store::numberOf(pf::TableReader::field(entry[m], "default")).value_or(1) : 1.0;
    }
    return triple;
  }
  return {{"a", 1}, {"b", 1}, {"c", 1}};
}

void AiLuckLine::setHallConfig(int hallId, const pf::Table& triple) {
  Store::saveVKData(M::kAkHallMap + std::to_string(hallId), triple);
}

// Adds each hall's deltas to its current triple and stores the result under the id given. A triple
// that came from the older id or from the defaults is thereby saved under the new id, which takes
// precedence from then on.
void AiLuckLine::updateHallMapWithDelta(const pf::Table& deltas) {
  if (!deltas.is_object()) return;
  for (const auto& [id, delta] : deltas.items()) {
    const int hallId = std::atoi(id.c_str());
    pf::Table triple = getHallConfig(hallId);
    const pf::Table entry = M::kHallMap.is_object() && M::kHallMap.contains(id) ? M::kHallMap[id] : pf::Table::object();
    for (const char* m : {"a", "b", "c"}) {
      double value = Store::numberOf(pf::TableReader::field(triple, m)).value_or(1) +
                     Store::numberOf(pf::TableReader::field(delta, m)).value_or(0);
      if (entry.contains(m)) {
        // A missing limit falls back to the value itself and so changes nothing. A factor of 1
        // with a delta of 0.5 and a maximum of 1.2 ends at 1.2.
        value = std::max(value, Store::numberOf(pf::TableReader::field(entry[m], "min")).value_or(value));
        value = std::min(value, Store::numberOf(pf::TableReader::field(entry[m], "max")).value_or(value));
      }
      triple[m] = value;
    }
    setHallConfig(hallId, triple);
  }
}

// ---- qk and days without payment ----

double AiLuckLine::getQk() { return Store::getVKDataNumberValue(M::kAkQk, 0).value_or(0); }
void AiLuckLine::setQk(double qk) {
  Store::saveVKData(M::kAkQk, qk);
  Store::logValue("setQk", qk);
}
void AiLuckLine::updateQkWithDelta(std::optional<double> delta) {
  if (!delta || *delta == 0) return;
  // Guards std::clamp against crossed limits. The same range bounds both the step and the total:
  // with a range of 0 to 10, a qk of 9.5 and a delta of 1.7 give 10, and a negative delta becomes
  // 0.
  const double high = std::max(M::kQkMin, M::kQkMax);
  setQk(std::clamp(getQk() + std::clamp(*delta, M::kQkMin, high), M::kQkMin, high));
}
int AiLuckLine::getNoChargeDay() {
  return static_cast<int>(Store::getVKDataNumberValue(M::kAkNoChargeDay, 0).value_or(0));
}
void AiLuckLine::setNoChargeDay(int days) { Store::saveVKData(M::kAkNoChargeDay, days); }

// ---- deal-id weights ----

std::optional<pf::Table> AiLuckLine::weightMap(const char* key) {
  const pf::Table stored = Store::getVKDataValue(key);
  if (!stored.is_string()) return std::nullopt;
  pf::Result<pf::Table> read = pf::readJson(stored.get<std::string>());
  if (!read || !read.value().is_object()) return std::nullopt;
  return read.value();
}

void AiLuckLine::setWeightMap(const char* key, const std::optional<pf::Table>& weights) {
  // Dumped to text because weightMap accepts nothing but a string.
  Store::saveVKData(key, weights && weights->is_object() ? pf::Table(weights->dump()) : pf::Table());
  Store::logValue(key, weights.value_or(pf::Table()));
}

std::optional<pf::Table> AiLuckLine::getPlayerDealIdWeight() {
  // For the first three games of day one, group 2 gets the whole weight on id 23, which hides any
  // stored weights.
  if (getAB() == 2 && getRegisterDay() == 1 && getTodayGameCount() < 3) {
    return weights({{21, 0}, {22, 0}, {23, 100}, {0, 0}});
  }
  return weightMap(M::kAkPlayerDealIdWeight);
}
void AiLuckLine::setPlayerDealIdWeight(const std::optional<pf::Table>& weights) {
  setWeightMap(M::kAkPlayerDealIdWeight, weights);
}
std::optional<pf::Table> AiLuckLine::getRobotDealIdWeight() { return weightMap(M::kAkRobotDealIdWeight); }
void AiLuckLine::setRobotDealIdWeight(const std::optional<pf::Table>& weights) {
  setWeightMap(M::kAkRobotDealIdWeight, weights);
}
pf::Table AiLuckLine::getQkDealIdWeight() { return weightMap(M::kAkQkDealIdWeight).value_or(M::kQkDealIdWeight); }
void AiLuckLine::setQkDealIdWeight(const std::optional<pf::Table>& weights) {
  setWeightMap(M::kAkQkDealIdWeight, weights);
}

// Chooses the robots' weights from the player's success today. Five wins in a row are tested first
// and give ids 11 to 13 together 20 of 100; high winnings alone give them 10. Otherwise the stored
// weights are cleared.
void AiLuckLine::updateRobotDealIdWeight() {
  if (getTodayWins() >= 5) {
    setRobotDealIdWeight(weights({{11, 2}, {12, 14}, {13, 4}, {0, 80}}));
  } else if (getTodayWinGold() >= kRobotWinGold) {
    setRobotDealIdWeight(weights({{11, 2}, {12, 6}, {13, 2}, {0, 90}}));
  } else {
    setRobotDealIdWeight(std::nullopt);
  }
}

// ---- history ----

std::optional<std::int64_t> AiLuckLine::getRegisterTime() {
  return timeOf(Store::getVKDataNumberValue(M::kAkRegisterTime));
}
void AiLuckLine::setRegisterTime(std::int64_t time) { Store::saveVKData(M::kAkRegisterTime, time); }

// Counts from 1: a player registered yesterday is on day 2. Without a registration time each day
// counts as day 1, so the day rules in initGame move on only after didLogin has stored one.
int AiLuckLine::getRegisterDay() {
  const auto registered = getRegisterTime();
  if (!registered) return 1;
  return static_cast<int>(VKTime::GetToday() - VKTime::GetDay(*registered) + 1);
}

std::optional<std::int64_t> AiLuckLine::getLastLoginTime() {
  return timeOf(Store::getVKDataNumberValue(M::kAkLastLoginTime));
}
void AiLuckLine::updateLoginTime(std::int64_t time) {
  // Written once, at the first login; later logins change only the last login time.
  if (!getRegisterTime()) setRegisterTime(time);
  Store::saveVKData(M::kAkLastLoginTime, time);
}

std::optional<std::int64_t> AiLuckLine::getFirstChargeTime() {
  return timeOf(Store::getVKDataNumberValue(M::kAkFirstChargeTime));
}
std::optional<std::int64_t> AiLuckLine::getLastChargeTime() {
  return timeOf(Store::getVKDataNumberValue(M::kAkLastChargeTime));
}
void AiLuckLine::updateChargeTime(std::int64_t time) {
  // Kept from the first payment on, as isDidCharge takes its presence as proof that the player has
  // paid.
  if (!getFirstChargeTime()) Store::saveVKData(M::kAkFirstChargeTime, time);
  Store::saveVKData(M::kAkLastChargeTime, time);
}
bool AiLuckLine::isDidCharge() { return getFirstChargeTime().has_value(); }
bool AiLuckLine::isDidTodayCharge() {
  const auto last = getLastChargeTime();
  return last && VKTime::IsToday(*last);
}

int AiLuckLine::getGameCount() {
  return static_cast<int>(Store::getVKDataNumberValue(M::kAkRealGameCount, 0).value_or(0));
}
void AiLuckLine::addGameCount() { Store::saveVKData(M::kAkRealGameCount, getGameCount() + 1); }
std::optional<std::int64_t> AiLuckLine::getLastGameTime() {
  return timeOf(Store::getVKDataNumberValue(M::kAkLastGameTime));
}
void AiLuckLine::setLastGameTime(std::int64_t time) { Store::saveVKData(M::kAkLastGameTime, time); }

// ---- today's counters ----

int AiLuckLine::todayInt(const char* key) { return static_cast<int>(Store::getToayNumberValue(key, 0).value_or(0)); }

// Comparing with true makes a missing value or one of another type count as not yet done.
bool AiLuckLine::getTodayDidInitAi() { return Store::getTodayValue(M::kAkTodayDidInitAi) == true; }
int AiLuckLine::getTodayGameCount() { return todayInt(M::kAkTodayGameCount); }
void AiLuckLine::addTodayGameCount() { Store::setTodayValueForKey(M::kAkTodayGameCount, getTodayGameCount() + 1); }
double AiLuckLine::getTodayWinGold() { return Store::getToayNumberValue(M::kAkTodayWinGold, 0).value_or(0); }
void AiLuckLine::setTodayWinGold(double gold) { Store::setTodayValueForKey(M::kAkTodayWinGold, gold); }
void AiLuckLine::addTodayWinGold(double gold) { setTodayWinGold(getTodayWinGold() + gold); }
int AiLuckLine::getTodayWins() { return todayInt(M::kAkTodayWins); }
// Holds the current streak, not the day's total: win, win, loss, win leaves 1. A game with no
// change in gold ends the streak too.
void AiLuckLine::updateTodayWins(int, double deltaGold) {
  Store::setTodayValueForKey(M::kAkTodayWins, deltaGold > 0 ? getTodayWins() + 1 : 0);
}
// Kept apart from addTodayWinGold because didSettle may reset that sum to 0, while this one goes
// on adding.
void AiLuckLine::addRealTodayWinGold(double gold) {
  Store::setTodayValueForKey(M::kAkTodayRealWinGold,
                             Store::getToayNumberValue(M::kAkTodayRealWinGold, 0).value_or(0) + gold);
}
void AiLuckLine::updateRealTodayWins(int, double deltaGold) {
  Store::setTodayValueForKey(M::kAkTodayRealWins, deltaGold > 0 ? todayInt(M::kAkTodayRealWins) + 1 : 0);
}
void AiLuckLine::updateRealTodayLoses(int, double deltaGold) {
  Store::setTodayValueForKey(M::kAkTodayRealLoses, deltaGold < 0 ? todayInt(M::kAkTodayRealLoses) + 1 : 0);
}
double AiLuckLine::getTodayRealChargeRmb() {
  return Store::getToayNumberValue(M::kAkTodayRealChargeRmb, 0).value_or(0);
}
// A payment of unknown amount adds nothing here, although didCharge still counts it among today's
// payments.
void AiLuckLine::addTodayRealChargeRmb(std::optional<double> amount) {
  if (amount) Store::setTodayValueForKey(M::kAkTodayRealChargeRmb, getTodayRealChargeRmb() + *amount);
}
int AiLuckLine::getTodayRealChargeTimes() { return todayInt(M::kAkTodayRealChargeTimes); }
void AiLuckLine::addTodayRealChargeTimes() {
  Store::setTodayValueForKey(M::kAkTodayRealChargeTimes, getTodayRealChargeTimes() + 1);
}

// ---- events ----

void AiLuckLine::initGame() {
  if (!getTodayDidInitAi()) {
    // Set before the rest so that the daily steps run once, however often a game starts today.
    Store::setTodayValueForKey(M::kAkTodayDidInitAi, true);
    // Counts the days with a game start since the last payment, today included, as didCharge sets
    // it back to 0. It must rise before the test for five days below.
    setNoChargeDay(getNoChargeDay() + 1);
    const int day = getRegisterDay();
    if (day >= 33) {
      if (!isDidCharge()) {
        updateQkWithDelta(getAB() == 2 ? 1.7 : 1);
      } else if (getNoChargeDay() >= 5) {
        updateQkWithDelta(1);
      }
    }
    // RandomWithPro decides between the two starting values: true gives -6, false gives 6.
    auto lowOrHigh = [](double percentLow) { return RandomWithPro(percentLow) ? -6.0 : 6.0; };
    if (day <= 1) {
      setK(-8);
      setPlayerDealIdWeight(std::nullopt);
    } else if (day == 2) {
      setK(-6);
    } else if (day < 8) {
      setK(lowOrHigh(50));
      updateLoseYWithDelta(0.05);
      updateWinZWithDelta(0.05);
    } else {
      const bool paid = isDidCharge();
      // From day 8 on, the low start is passed 60 for players who have paid and 30 for the others.
      setK(lowOrHigh(paid ? 60 : 30));
      updateLoseYWithDelta(0.1);
      updateWinZWithDelta(0.1);
      updateHallMapWithDelta(paid ? M::kDidChargeHallDelta : M::kNotChargeHallDelta);
    }
  }
  // Runs at each start, since the robot weights are saved without a day while the counters behind
  // them belong to today; yesterday's weights would otherwise stay in force.
  updateRobotDealIdWeight();
}

void AiLuckLine::didSettle(int winStatus, double oldGold, double deltaGold, const RoomData& room) {
  printInfo("AiKParamsManager:didSettle");
  addGameCount();
  addTodayGameCount();
  addTodayWinGold(deltaGold);
  updateTodayWins(winStatus, deltaGold);
  addRealTodayWinGold(deltaGold);
  updateRealTodayWins(winStatus, deltaGold);
  updateRealTodayLoses(winStatus, deltaGold);
  // The player weights last for one settled game: those set by didCharge are dropped here.
  setPlayerDealIdWeight(std::nullopt);
  setLastGameTime(VKTime::GetCurrentTime());

  // Read after the counters were raised, so it includes the game just settled.
  const int games = getTodayGameCount();
  const double base = static_cast<double>(room.getBase());
  // On day one, the second game in group 2 and the third in group 1 set K to a fixed value in
  // place of the usual step.
  if (getRegisterDay() == 1 && getAB() == 2 && games == 2) {
    setK(-5);
  } else if (getRegisterDay() == 1 && getAB() == 1 && games == 3) {
    setK(0);
  } else {
    updateK(winStatus, oldGold, deltaGold, base, room.getHallId());
  }
  // Checked after K has moved, so the limits act on the new K. At most one event fires, and broken
  // comes first: in a room from 2000 to 50000, ending with 900 is broken, 1500 is down a room and
  // 60000 is up a room. A room maximum of 0 means no upper limit.
  const double newGold = oldGold + deltaGold;
  if (newGold < kBrokenGold) {
    didBroken();
  } else if (newGold < static_cast<double>(room.getMin())) {
    didDownRoom();
  } else if (room.getMax() > 0 && newGold > static_cast<double>(room.getMax())) {
    didUpRoom();
  }
  if (hasBestRobot_) {
    hasBestRobot_ = false;
    printInfo("hasBestRobot -> clear");
    // Must happen before the robot weights are recomputed, so that the winnings rule no longer
    // applies; a streak of five wins still does.
    setTodayWinGold(0);
  }
  updateRobotDealIdWeight();
}

void AiLuckLine::didBroken() {
  printInfo("AiKParamsManager:didBroken");
  // Only ever lowers K; one already at or below the limit stays as it is.
  if (getK() > M::kBrokenMax) setK(M::kBrokenMax);
}

void AiLuckLine::didDownRoom() {
  printInfo("AiKParamsManager:didDownRoom");
  if (getK() > M::kDownRoomMax) setK(M::kDownRoomMax);
}

void AiLuckLine::didUpRoom() {
  printInfo("AiKParamsManager:didUpRoom");
  // The mirror of the two caps above: K is raised to the minimum but never lowered.
  if (getK() < M::kUpRoomMin) setK(M::kUpRoomMin);
}

void AiLuckLine::didCharge(std::optional<int>, std::optional<double> amount) {
  printInfo("AiKParamsManager:didCharge");
  // Read before updateChargeTime records this payment; afterwards each payment would look like a
  // repeat.
  const bool first = !isDidCharge();
  const bool dayOne = getRegisterDay() == 1;
  auto lowerTerms = [this](double delta) {
    // The default serves as the upper limit here, so a term far above it drops straight to the
    // default instead of only by the delta.
    updateLoseYWithDelta(delta, M::kMinY, M::kDefaultY);
    updateWinZWithDelta(delta, M::kMinZ, M::kDefaultZ);
  };
  if (first) {
    updateKWithDelta(-5);
    lowerTerms(-0.3);
    // Of 100, ids 21 to 23 together get 60 for a first payment on day one and 50 for one made
    // later. The repeat payments below give them 10, or 20 for the first payment of a later day.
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
  // The history is written only now, after the branches above have used the old one.
  updateChargeTime(VKTime::GetCurrentTime());
  addTodayRealChargeTimes();
  addTodayRealChargeRmb(amount);
  // Needs today's amount and number of payments with this one included, so it follows both
  // additions.
  updateKWithCharge();
  setQk(0);
  setNoChargeDay(0);
}

void AiLuckLine::didLogin() {
  printInfo("AiKParamsManager:didLogin");
  updateLoginTime(VKTime::GetCurrentTime());
}

void AiLuckLine::didSign() { printInfo("AiKParamsManager:didSign"); }

}  // namespace mj
