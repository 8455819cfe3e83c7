/*
 * Gives callers one object to talk to: the instance methods written out here pass their arguments
 * on to luckLine_, tables_, roundParams_ or the static functions of AiLuckStore. roundParams_ is
 * built from the other two, so a round's parameters draw on the same luck line and tables that
 * callers read and change through this class. The bounds are static and start at 0, so
 * ensureConfig or resetConfig has to fill them before values are limited by them. The key texts
 * name what is already saved on a device, so a changed text leaves the old value behind unread.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/room/RoomData.h"
#include "table/ai/AiKTables.h"
#include "table/ai/AiLuckLine.h"
#include "table/ai/AiLuckStore.h"
#include "table/ai/AiRoundParams.h"
#include "table/ai/KParamsData.h"
#include "table/ai/PlayerKParamsData.h"
#include "table/ai/SpecialPointAiData.h"

namespace mj {

// The luck line and the robot AI's tables, and from both each locally run round's AI parameters.
// Its parts do the work and are reached through it: the luck line (one number K per device and
// what moves it), the store it keeps its values in, the tables (read from "ai/<name>.json" on
// first use and kept) and the round parameters. It holds the persisted keys and the bounds.
// One instance for the run (getInstance; its first construction runs the daily initialisation);
// tests reset it.
class AiKParamsManager {
 public:
  using RowDict = AiKTables::RowDict;
  using SpecialDict = AiKTables::SpecialDict;

  // Persisted keys (VKData); they survive changes of account.
  static constexpr const char* kAkRegisterTime = "ak_registerTime";
  // updateLoginTime writes this at each login but ak_registerTime only when none is stored, so the
  // first login also fixes the day from which getRegisterDay counts.
  static constexpr const char* kAkLastLoginTime = "ak_lastLoginTime";
  // Its mere presence is what isDidCharge tests, so a device counts as paying from its first
  // payment on, however long ago that was.
  static constexpr const char* kAkFirstChargeTime = "ak_firstChargeTime";
  static constexpr const char* kAkLastChargeTime = "ak_lastChargeTime";
  static constexpr const char* kAkLastGameTime = "ak_lastGameTime";
  // Counts days on which initGame ran, not calendar days: the first call of a day adds 1 and a
  // payment puts it back to 0. After a payment on day 10 and games on days 11, 12 and 15 it stands
  // at 3.
  static constexpr const char* kAkNoChargeDay = "ak_noChargeDay";
  // The stored text differs from the constant's name; it is the text that has to stay, or the
  // count on existing devices starts again at 0.
  static constexpr const char* kAkRealGameCount = "ak_gameCount";
  // The three weight keys hold JSON as text, not as an object; weightMap takes a value of another
  // type as nothing stored.
  static constexpr const char* kAkPlayerDealIdWeight = "ak_playerDealIdWeight";
  static constexpr const char* kAkRobotDealIdWeight = "ak_robotDealIdWeight";
  static constexpr const char* kAkQkDealIdWeight = "ak_qkDealIdWeight";
  static constexpr const char* kAkQk = "ak_qk";
  // Holds K as it was set. Today's bounds are applied when it is read, so the stored number can
  // lie outside them.
  static constexpr const char* kAkKline = "ak_kline";
  // May be absent, and getSK then returns nullopt, where a missing ak_kline falls back to
  // kDefaultK.
  static constexpr const char* kAkSKline = "ak_skline";
  // Z enters K's change after a round that won gold and Y after one that lost gold, each
  // multiplied by the hall's a.
  static constexpr const char* kAkWinZ = "ak_winZ";
  static constexpr const char* kAkLoseY = "ak_loseY";
  // X scales the round's gold as a share of the gold held before it, X2 the same gold in units of
  // the room's base. For a win of 2000 with 10000 held and a base of 500 the factors are 0.2 and
  // 4.
  static constexpr const char* kAkAdjustX = "ak_adjustX";
  static constexpr const char* kAkAdjustX2 = "ak_adjustX2";
  // Only a prefix: the hall id is appended, so hall 101 is kept under "ak_hallMap101".
  static constexpr const char* kAkHallMap = "ak_hallMap";
  // Developer builds only.
  static constexpr const char* kAkTestK = "testK";
  static constexpr const char* kAkDebugPlayerDealId = "debugPlayerDealId";
  static constexpr const char* kAkDebugRobotDealId = "debugRobotDealId";
  static constexpr const char* kAkTestDealCardCount = "dealCardCount";
  static constexpr const char* kAkTestDealCardDrawPro = "dealCardDrawPro";
  static constexpr const char* kAkTestDealCardDrawwinPro = "dealCardDrawwinPro";
  // Per-day keys (TodayManager).
  static constexpr const char* kAkTodayDidInitAi = "ak_todayDidInitAi";
  // didSettle raises it before comparing it, so it already reads 1 while the day's first round is
  // being settled.
  static constexpr const char* kAkTodayGameCount = "ak_todayGameCount";
  // Goes back to 0 when a round with the best-robot flag is settled, while r_todayWinGold keeps
  // adding through that round.
  static constexpr const char* kAkTodayWinGold = "ak_todayWinGold";
  // Counts wins in a row, not the wins of the day: a loss or an even round sets it to 0.
  // r_todayWins, and r_todayLoses for losses, count in the same way.
  static constexpr const char* kAkTodayWins = "ak_todayWins";
  static constexpr const char* kAkTodayRealWinGold = "r_todayWinGold";
  static constexpr const char* kAkTodayRealWins = "r_todayWins";
  static constexpr const char* kAkTodayRealLoses = "r_todayLoses";
  static constexpr const char* kAkTodayRealChargeRmb = "r_todayChargeRmb";
  static constexpr const char* kAkTodayRealChargeTimes = "r_todayChargeTimes";
  // Present only while a payment has narrowed K's range for the day; without them kMinK and kMaxK
  // apply.
  static constexpr const char* kAkTodayMinKline = "ak_todayMinKline";
  static constexpr const char* kAkTodayMaxKline = "ak_todayMaxKline";

  // The bounds, read from the data file "ai/pyden.json" when the first instance is made, unless a
  // test installed its own (resetConfig).
  static inline double kDefaultK = 0, kMinK = 0, kMaxK = 0, kMinDeltaK = 0, kMaxDeltaK = 0;
  // kDefaultY and kDefaultZ serve twice: as the value when nothing is stored, and as the upper
  // limit when didCharge lowers Y and Z.
  static inline double kDefaultY = 0, kMinY = 0, kMaxY = 0, kDefaultZ = 0, kMinZ = 0, kMaxZ = 0;
  static inline double kDefaultX = 0, kMinX = 0, kMaxX = 0, kDefaultX2 = 0, kMinX2 = 0, kMaxX2 = 0;
  // kBrokenMax and kDownRoomMax are ceilings that only lower K, and kUpRoomMin is a floor that
  // only raises it. kMaxOldGold limits the divisor for won rounds; 0 switches that limit off.
  static inline double kMaxOldGold = 0, kBrokenMax = 0, kDownRoomMax = 0, kUpRoomMin = 0;
  // The band of today's payments that narrows K: reaching one of the two minimums is enough, but
  // neither maximum may be passed.
  static inline double kChargeMinRmb = 0, kChargeMaxRmb = 0, kChargeMinTimes = 0, kChargeMaxTimes = 0;
  // kChargeMinK and kChargeMaxK become today's bounds of K when the payments fall in the band.
  // kQkMin and kQkMax limit both a single change of qk and the resulting total.
  static inline double kChargeMinK = 0, kChargeMaxK = 0, kQkMin = 0, kQkMax = 0;
  static inline double kAkNoChargeQ = 0, kAkLongNoChargeQ = 0;
  // kHallMap goes from hall id text to a, b and c, each with "default", "min" and "max". The two
  // delta tables go from hall id text to plain changes of a, b and c.
  static inline pf::Table kQkDealIdWeight, kHallMap, kDidChargeHallDelta, kNotChargeHallDelta;

  static AiKParamsManager& getInstance();
  // Drops the instance and the bounds; the next instance reads the bounds again and runs the
  // daily initialisation.
  static void reset();
  // Installs bounds; false (and a log line naming the field) when a field is missing or of the
  // wrong kind, leaving the bounds as they were.
  static bool resetConfig(const pf::Table& bounds);

  // ---- the tables (AiKTables) ----
  const RowDict& getKTable(const std::string& name) { return tables_.getKTable(name); }
  KParamsDataPtr getRobotRow(const std::string& name, double k) { return tables_.getRobotRow(name, k); }
  std::shared_ptr<PlayerKParamsData> getPlayerRow(const std::string& name, double k) {
    return tables_.getPlayerRow(name, k);
  }
  std::vector<int> getCardLevelWeights(const std::string& name) { return tables_.getCardLevelWeights(name); }

  const SpecialDict& getPphDict() { return tables_.getPphDict(); }
  const SpecialDict& getQdzDict() { return tables_.getQdzDict(); }
  const SpecialDict& getQysDict() { return tables_.getQysDict(); }
  std::optional<int> getPphCount(int count, int hallId) { return tables_.getPphCount(count, hallId); }
  std::optional<int> getQdzCount(int count, int hallId) { return tables_.getQdzCount(count, hallId); }
  std::optional<int> getQysCount(int count, int hallId, bool isZi) { return tables_.getQysCount(count, hallId, isZi); }

  // Static, so rounding a K needs neither the instance nor the bounds.
  static int roundK(double k) { return AiKTables::roundK(k); }

  // ---- the luck line (AiLuckLine): events ----
  void initGame() { luckLine_.initGame(); }
  // oldGold is the gold held before the round and deltaGold the signed change. Passing the gold
  // after the round as oldGold would count the change twice when the new total is compared with
  // the room's limits.
  void didSettle(int winStatus, double oldGold, double deltaGold, const RoomData& room) {
    luckLine_.didSettle(winStatus, oldGold, deltaGold, room);
  }
  void didCharge(std::optional<int> goodsId, std::optional<double> amount) { luckLine_.didCharge(goodsId, amount); }
  void didLogin() { luckLine_.didLogin(); }
  void didSign() { luckLine_.didSign(); }
  void didBroken() { luckLine_.didBroken(); }
  void didDownRoom() { luckLine_.didDownRoom(); }
  void didUpRoom() { luckLine_.didUpRoom(); }

  // ---- K ----
  double getK() { return luckLine_.getK(); }
  void setK(double k) { luckLine_.setK(k); }
  // The change is limited to kMinDeltaK..kMaxDeltaK; nullopt or 0 leaves K as it is, without a
  // write.
  void updateKWithDelta(std::optional<double> delta) { luckLine_.updateKWithDelta(delta); }
  void updateK(int winStatus, double oldGold, double deltaGold, double base, int hallId) {
    luckLine_.updateK(winStatus, oldGold, deltaGold, base, hallId);
  }
  std::optional<double> getSK() { return luckLine_.getSK(); }
  // nullopt removes the stored value, after which getSK has nothing to return. Storing 0 is
  // different: 0 is a value like another.
  void setSK(std::optional<double> k) { luckLine_.setSK(k); }
  double getTodayMinK() { return luckLine_.getTodayMinK(); }
  // nullopt gives up the day's own bound, so that getTodayMinK returns kMinK again; setTodayMaxK
  // does the same with kMaxK.
  void setTodayMinK(std::optional<double> k) { luckLine_.setTodayMinK(k); }
  double getTodayMaxK() { return luckLine_.getTodayMaxK(); }
  void setTodayMaxK(std::optional<double> k) { luckLine_.setTodayMaxK(k); }
  // Judges today's payment sum and count as they stand, so both have to be raised before the call,
  // as didCharge does.
  void updateKWithCharge() { luckLine_.updateKWithCharge(); }

  // ---- Y, Z, X, X2: each update adds a change and bounds the sum (default: the value's bounds) ----
  double getWinZ() { return luckLine_.getWinZ(); }
  // The plain setters of Z, Y, X and X2 store the number as given; the bounds are applied by the
  // update methods.
  void setWinZ(double z) { luckLine_.setWinZ(z); }
  void updateWinZWithDelta(double delta, std::optional<double> low = std::nullopt,
                           std::optional<double> high = std::nullopt) {
    luckLine_.updateWinZWithDelta(delta, low, high);
  }
  double getLoseY() { return luckLine_.getLoseY(); }
  void setLoseY(double y) { luckLine_.setLoseY(y); }
  void updateLoseYWithDelta(double delta, std::optional<double> low = std::nullopt,
                            std::optional<double> high = std::nullopt) {
    luckLine_.updateLoseYWithDelta(delta, low, high);
  }
  double getAdjustX() { return luckLine_.getAdjustX(); }
  void setAdjustX(double x) { luckLine_.setAdjustX(x); }
  void updateAdjustXWithDelta(double delta, std::optional<double> low = std::nullopt,
                              std::optional<double> high = std::nullopt) {
    luckLine_.updateAdjustXWithDelta(delta, low, high);
  }
  double getAdjustX2() { return luckLine_.getAdjustX2(); }
  void setAdjustX2(double x2) { luckLine_.setAdjustX2(x2); }
  void updateAdjustX2WithDelta(double delta, std::optional<double> low = std::nullopt,
                               std::optional<double> high = std::nullopt) {
    luckLine_.updateAdjustX2WithDelta(delta, low, high);
  }

  // ---- the hall triple {a, b, c} ----
  pf::Table getHallConfig(int hallId) { return luckLine_.getHallConfig(hallId); }
  // Stores the triple unbounded under the hall's current id. From then on it hides both the
  // defaults in kHallMap and a triple kept under an older id.
  void setHallConfig(int hallId, const pf::Table& triple) { luckLine_.setHallConfig(hallId, triple); }
  // Takes hall ids as text, for example {"101": {"a": 0.1}}; halls that are not named and members
  // that are left out do not change.
  void updateHallMapWithDelta(const pf::Table& deltas) { luckLine_.updateHallMapWithDelta(deltas); }

  // ---- qk and days without payment ----
  double getQk() { return luckLine_.getQk(); }
  void setQk(double qk) { luckLine_.setQk(qk); }
  void updateQkWithDelta(std::optional<double> delta) { luckLine_.updateQkWithDelta(delta); }
  int getNoChargeDay() { return luckLine_.getNoChargeDay(); }
  void setNoChargeDay(int days) { luckLine_.setNoChargeDay(days); }

  // ---- deal-id weights: deal id (decimal text) -> weight ----
  std::optional<pf::Table> getPlayerDealIdWeight() { return luckLine_.getPlayerDealIdWeight(); }
  // nullopt removes the stored weights; the same holds for the robot and qk weights below.
  void setPlayerDealIdWeight(const std::optional<pf::Table>& weights) { luckLine_.setPlayerDealIdWeight(weights); }
  std::optional<pf::Table> getRobotDealIdWeight() { return luckLine_.getRobotDealIdWeight(); }
  void setRobotDealIdWeight(const std::optional<pf::Table>& weights) { luckLine_.setRobotDealIdWeight(weights); }
  pf::Table getQkDealIdWeight() { return luckLine_.getQkDealIdWeight(); }
  void setQkDealIdWeight(const std::optional<pf::Table>& weights) { luckLine_.setQkDealIdWeight(weights); }
  // Derives the robot weights from today's wins in a row and gold won, so it has to run after
  // those counters have changed.
  void updateRobotDealIdWeight() { luckLine_.updateRobotDealIdWeight(); }

  // ---- history ----
  std::optional<std::int64_t> getRegisterTime() { return luckLine_.getRegisterTime(); }
  void setRegisterTime(std::int64_t time) { luckLine_.setRegisterTime(time); }
  int getRegisterDay() { return luckLine_.getRegisterDay(); }
  std::optional<std::int64_t> getLastLoginTime() { return luckLine_.getLastLoginTime(); }
  void updateLoginTime(std::int64_t time) { luckLine_.updateLoginTime(time); }
  std::optional<std::int64_t> getFirstChargeTime() { return luckLine_.getFirstChargeTime(); }
  std::optional<std::int64_t> getLastChargeTime() { return luckLine_.getLastChargeTime(); }
  void updateChargeTime(std::int64_t time) { luckLine_.updateChargeTime(time); }
  bool isDidCharge() { return luckLine_.isDidCharge(); }
  bool isDidTodayCharge() { return luckLine_.isDidTodayCharge(); }
  int getGameCount() { return luckLine_.getGameCount(); }
  void addGameCount() { luckLine_.addGameCount(); }
  std::optional<std::int64_t> getLastGameTime() { return luckLine_.getLastGameTime(); }
  void setLastGameTime(std::int64_t time) { luckLine_.setLastGameTime(time); }

  // ---- today's counters ----
  bool getTodayDidInitAi() { return luckLine_.getTodayDidInitAi(); }
  int getTodayGameCount() { return luckLine_.getTodayGameCount(); }
  void addTodayGameCount() { luckLine_.addTodayGameCount(); }
  double getTodayWinGold() { return luckLine_.getTodayWinGold(); }
  void setTodayWinGold(double gold) { luckLine_.setTodayWinGold(gold); }
  void addTodayWinGold(double gold) { luckLine_.addTodayWinGold(gold); }
  int getTodayWins() { return luckLine_.getTodayWins(); }
  void updateTodayWins(int winStatus, double deltaGold) { luckLine_.updateTodayWins(winStatus, deltaGold); }
  void addRealTodayWinGold(double gold) { luckLine_.addRealTodayWinGold(gold); }
  void updateRealTodayWins(int winStatus, double deltaGold) { luckLine_.updateRealTodayWins(winStatus, deltaGold); }
  void updateRealTodayLoses(int winStatus, double deltaGold) { luckLine_.updateRealTodayLoses(winStatus, deltaGold); }
  double getTodayRealChargeRmb() { return luckLine_.getTodayRealChargeRmb(); }
  // nullopt adds nothing to the sum. The count of payments is raised separately, so a payment of
  // unknown amount can still be counted.
  void addTodayRealChargeRmb(std::optional<double> amount) { luckLine_.addTodayRealChargeRmb(amount); }
  int getTodayRealChargeTimes() { return luckLine_.getTodayRealChargeTimes(); }
  void addTodayRealChargeTimes() { luckLine_.addTodayRealChargeTimes(); }

  // ---- store access (AiLuckStore) ----
  pf::Table getVKDataValue(const std::string& key, const pf::Table& defaultValue = nullptr) {
    return AiLuckStore::getVKDataValue(key, defaultValue);
  }
  std::optional<double> getVKDataNumberValue(const std::string& key,
                                             std::optional<double> defaultValue = std::nullopt) {
    return AiLuckStore::getVKDataNumberValue(key, defaultValue);
  }
  // A null value removes the key, so null cannot be stored as a value of its own.
  void saveVKData(const std::string& key, const pf::Table& value) { AiLuckStore::saveVKData(key, value); }
  pf::Table getTodayValue(const std::string& key, const pf::Table& defaultValue = nullptr) {
    return AiLuckStore::getTodayValue(key, defaultValue);
  }
  std::optional<double> getToayNumberValue(const std::string& key,
                                           std::optional<double> defaultValue = std::nullopt) {
    return AiLuckStore::getToayNumberValue(key, defaultValue);
  }
  void setTodayValueForKey(const std::string& key, const pf::Table& value) {
    AiLuckStore::setTodayValueForKey(key, value);
  }

  bool getHasBestRobot() const { return luckLine_.getHasBestRobot(); }
  void setHasBestRobot(bool flag) { luckLine_.setHasBestRobot(flag); }
  int getAB() { return luckLine_.getAB(); }

  // ---- the round's AI parameters (AiRoundParams) ----
  pf::Table newAiParams(long long gameId, int hallId, int playerCount) {
    return roundParams_.newAiParams(gameId, hallId, playerCount);
  }
  pf::Table getRandomAiParams(const PlayerKParamsData& playerRow, int playerCount, long long seed) {
    return roundParams_.getRandomAiParams(playerRow, playerCount, seed);
  }
  int getRandomControlDealId() { return roundParams_.getRandomControlDealId(); }

  // ---- the current hall's tables (AiKTables) ----
  std::optional<int> getHallId() const { return tables_.getHallId(); }
  void setHallId(int hallId) { tables_.setHallId(hallId); }
  void initAllConfig() { tables_.initAllConfig(); }
  const std::map<int, pf::Table>& getHallAiDict() { return tables_.getHallAiDict(); }
  // Hands out a plain pointer, not a copy: the caller does not own the table and must not delete
  // it.
  const pf::Table* getHallAiDataWithHallId(int hallId) { return tables_.getHallAiDataWithHallId(hallId); }
  const std::vector<int>& getCardLevelWeightList(bool isReady) { return tables_.getCardLevelWeightList(isReady); }
  int getCardLevelWeightWithLevel(int level, bool isReady) {
    return tables_.getCardLevelWeightWithLevel(level, isReady);
  }
  int getCardLevelWeightSum(bool isReady) { return tables_.getCardLevelWeightSum(isReady); }
  std::vector<int> getCardListWithLevel(const std::vector<int>& idList, int level, bool isReady = false) {
    return tables_.getCardListWithLevel(idList, level, isReady);
  }
  const RowDict& getPlayerKParamsDict(bool isReady) { return tables_.getPlayerKParamsDict(isReady); }
  const RowDict& getRobotKParamsDict(bool isReady) { return tables_.getRobotKParamsDict(isReady); }
  std::shared_ptr<PlayerKParamsData> getPlayerKParamsWithK(double k, bool isReady) {
    return tables_.getPlayerKParamsWithK(k, isReady);
  }
  KParamsDataPtr getRobotKParamsWithK(double k, bool isReady) { return tables_.getRobotKParamsWithK(k, isReady); }
  std::shared_ptr<PlayerKParamsData> getNormalPlayerKParams(bool isReady) {
    return tables_.getNormalPlayerKParams(isReady);
  }
  KParamsDataPtr getNormalRobotKParams(bool isReady) { return tables_.getNormalRobotKParams(isReady); }
  const pf::Table& getLastAiParams() const { return roundParams_.getLastAiParams(); }
  // Taken by value and moved on, so a caller that is done with its table can move it in without a
  // copy.
  void setLastAiParams(pf::Table params) { roundParams_.setLastAiParams(std::move(params)); }

 private:
  // Private, so that other code cannot make a second manager and has to go through getInstance.
  AiKParamsManager() = default;

  // Does nothing once bounds are in force, which is what lets a test install its own with
  // resetConfig first.
  static void ensureConfig();
  // Whether the bounds are in force, and whether the process ran its first initialisation.
  static inline bool configured_ = false;
  static inline bool didFirstInit_ = false;

  AiLuckLine luckLine_;
  AiKTables tables_;
  // Built from the two members above. Members are constructed in the order of their declaration,
  // so this one has to stay below them; it is also destroyed before them.
  AiRoundParams roundParams_{luckLine_, tables_};
};

}  // namespace mj
