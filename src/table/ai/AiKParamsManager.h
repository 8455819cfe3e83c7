#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/room/RoomData.h"
#include "table/ai/KParamsData.h"
#include "table/ai/PlayerKParamsData.h"
#include "table/ai/SpecialPointAiData.h"
#include "platform/base/Random.h"

namespace mj {

// The luck line and the robot AI's tables. The luck line is one number K per device, kept for the
// player and moved after every settled game, every payment and once a day: negative K gives the
// player better draws and weaker robots. Around it live the terms that move it (Z after a gain, Y
// after a loss, the factors X and X2, a triple a, b, c per hall), the player's history, qk for
// long-time non-payers and the deal-id weights of the next rounds. From K and the hall's tables
// (K rows by table name and K, card-level weights, special-hand thresholds by unseen tiles, read
// from "ai/<name>.json" on first use and kept) it builds each locally run round's AI parameters.
// One instance for the run (getInstance; its first construction runs the daily initialisation);
// tests reset it.
class AiKParamsManager {
 public:
  using RowDict = std::map<int, pf::Table>;
  using SpecialDict = std::map<int, SpecialPointAiDataPtr>;

  // Persisted keys (VKData); they survive changes of account.
  static constexpr const char* kAkRegisterTime = "ak_registerTime";
  static constexpr const char* kAkLastLoginTime = "ak_lastLoginTime";
  static constexpr const char* kAkFirstChargeTime = "ak_firstChargeTime";
  static constexpr const char* kAkLastChargeTime = "ak_lastChargeTime";
  static constexpr const char* kAkLastGameTime = "ak_lastGameTime";
  static constexpr const char* kAkNoChargeDay = "ak_noChargeDay";
  static constexpr const char* kAkRealGameCount = "ak_gameCount";
  static constexpr const char* kAkPlayerDealIdWeight = "ak_playerDealIdWeight";
  static constexpr const char* kAkRobotDealIdWeight = "ak_robotDealIdWeight";
  static constexpr const char* kAkQkDealIdWeight = "ak_qkDealIdWeight";
  static constexpr const char* kAkQk = "ak_qk";
  static constexpr const char* kAkKline = "ak_kline";
  static constexpr const char* kAkSKline = "ak_skline";
  static constexpr const char* kAkWinZ = "ak_winZ";
  static constexpr const char* kAkLoseY = "ak_loseY";
  static constexpr const char* kAkAdjustX = "ak_adjustX";
  static constexpr const char* kAkAdjustX2 = "ak_adjustX2";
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
  static constexpr const char* kAkTodayGameCount = "ak_todayGameCount";
  static constexpr const char* kAkTodayWinGold = "ak_todayWinGold";
  static constexpr const char* kAkTodayWins = "ak_todayWins";
  static constexpr const char* kAkTodayRealWinGold = "r_todayWinGold";
  static constexpr const char* kAkTodayRealWins = "r_todayWins";
  static constexpr const char* kAkTodayRealLoses = "r_todayLoses";
  static constexpr const char* kAkTodayRealChargeRmb = "r_todayChargeRmb";
  static constexpr const char* kAkTodayRealChargeTimes = "r_todayChargeTimes";
  static constexpr const char* kAkTodayMinKline = "ak_todayMinKline";
  static constexpr const char* kAkTodayMaxKline = "ak_todayMaxKline";

  // The bounds, read from the data file "ai/pyden.json" when the first instance is made, unless a
  // test installed its own (resetConfig).
  static inline double kDefaultK = 0, kMinK = 0, kMaxK = 0, kMinDeltaK = 0, kMaxDeltaK = 0;
  static inline double kDefaultY = 0, kMinY = 0, kMaxY = 0, kDefaultZ = 0, kMinZ = 0, kMaxZ = 0;
  static inline double kDefaultX = 0, kMinX = 0, kMaxX = 0, kDefaultX2 = 0, kMinX2 = 0, kMaxX2 = 0;
  static inline double kMaxOldGold = 0, kBrokenMax = 0, kDownRoomMax = 0, kUpRoomMin = 0;
  static inline double kChargeMinRmb = 0, kChargeMaxRmb = 0, kChargeMinTimes = 0, kChargeMaxTimes = 0;
  static inline double kChargeMinK = 0, kChargeMaxK = 0, kQkMin = 0, kQkMax = 0;
  static inline double kAkNoChargeQ = 0, kAkLongNoChargeQ = 0;
  static inline pf::Table kQkDealIdWeight, kHallMap, kDidChargeHallDelta, kNotChargeHallDelta;

  static AiKParamsManager& getInstance();
  // Drops the instance and the bounds; the next instance reads the bounds again and runs the
  // daily initialisation.
  static void reset();
  // Installs bounds; false (and a log line naming the field) when a field is missing or of the
  // wrong kind, leaving the bounds as they were.
  static bool resetConfig(const pf::Table& bounds);

  // The rows of a K table keyed by k; empty for a missing table.
  const RowDict& getKTable(const std::string& name);
  // The row of that K (K rounded half up) as a robot row, or the neutral robot row.
  KParamsDataPtr getRobotRow(const std::string& name, double k);
  // The row of that K as a player row, or the neutral player row.
  std::shared_ptr<PlayerKParamsData> getPlayerRow(const std::string& name, double k);
  // The four card-level weights (ids 1 to 4) of a card-level table; 0 for a missing id.
  std::vector<int> getCardLevelWeights(const std::string& name);

  const SpecialDict& getPphDict();
  const SpecialDict& getQdzDict();
  const SpecialDict& getQysDict();
  // The threshold of exactly that count in the hall's column; none without a row.
  std::optional<int> getPphCount(int count, int hallId);
  std::optional<int> getQdzCount(int count, int hallId);
  std::optional<int> getQysCount(int count, int hallId, bool isZi);

  // K rounded half up to the row key.
  static int roundK(double k);

  // ---- events of the luck line ----
  // The daily initialisation (once a day) and the robot weights (always).
  void initGame();
  // A settled round: win status (1, 0, -1), gold before it, its gold change and its room.
  void didSettle(int winStatus, double oldGold, double deltaGold, const RoomData& room);
  void didCharge(std::optional<int> goodsId, std::optional<double> amount);
  void didLogin();
  void didSign();
  void didBroken();
  void didDownRoom();
  void didUpRoom();

  // ---- K ----
  double getK();
  void setK(double k);
  void updateKWithDelta(std::optional<double> delta);
  void updateK(int winStatus, double oldGold, double deltaGold, double base, int hallId);
  std::optional<double> getSK();
  void setSK(std::optional<double> k);
  double getTodayMinK();
  void setTodayMinK(std::optional<double> k);
  double getTodayMaxK();
  void setTodayMaxK(std::optional<double> k);
  void updateKWithCharge();

  // ---- Y, Z, X, X2: each update adds a change and bounds the sum (default: the value's bounds) ----
  double getWinZ();
  void setWinZ(double z);
  void updateWinZWithDelta(double delta, std::optional<double> low = std::nullopt,
                           std::optional<double> high = std::nullopt);
  double getLoseY();
  void setLoseY(double y);
  void updateLoseYWithDelta(double delta, std::optional<double> low = std::nullopt,
                            std::optional<double> high = std::nullopt);
  double getAdjustX();
  void setAdjustX(double x);
  void updateAdjustXWithDelta(double delta, std::optional<double> low = std::nullopt,
                              std::optional<double> high = std::nullopt);
  double getAdjustX2();
  void setAdjustX2(double x2);
  void updateAdjustX2WithDelta(double delta, std::optional<double> low = std::nullopt,
                               std::optional<double> high = std::nullopt);

  // ---- the hall triple {a, b, c} ----
  pf::Table getHallConfig(int hallId);
  void setHallConfig(int hallId, const pf::Table& triple);
  // Hall id -> deltas {a, b, c}, each sum bounded by the hall's min and max.
  void updateHallMapWithDelta(const pf::Table& deltas);

  // ---- qk and days without payment ----
  double getQk();
  void setQk(double qk);
  void updateQkWithDelta(std::optional<double> delta);
  int getNoChargeDay();
  void setNoChargeDay(int days);

  // ---- deal-id weights: deal id (decimal text) -> weight ----
  std::optional<pf::Table> getPlayerDealIdWeight();
  void setPlayerDealIdWeight(const std::optional<pf::Table>& weights);
  std::optional<pf::Table> getRobotDealIdWeight();
  void setRobotDealIdWeight(const std::optional<pf::Table>& weights);
  pf::Table getQkDealIdWeight();
  void setQkDealIdWeight(const std::optional<pf::Table>& weights);
  void updateRobotDealIdWeight();

  // ---- history ----
  std::optional<std::int64_t> getRegisterTime();
  void setRegisterTime(std::int64_t time);
  int getRegisterDay();
  std::optional<std::int64_t> getLastLoginTime();
  void updateLoginTime(std::int64_t time);
  std::optional<std::int64_t> getFirstChargeTime();
  std::optional<std::int64_t> getLastChargeTime();
  void updateChargeTime(std::int64_t time);
  bool isDidCharge();
  bool isDidTodayCharge();
  int getGameCount();
  void addGameCount();
  std::optional<std::int64_t> getLastGameTime();
  void setLastGameTime(std::int64_t time);

  // ---- today's counters ----
  bool getTodayDidInitAi();
  int getTodayGameCount();
  void addTodayGameCount();
  double getTodayWinGold();
  void setTodayWinGold(double gold);
  void addTodayWinGold(double gold);
  int getTodayWins();
  void updateTodayWins(int winStatus, double deltaGold);
  void addRealTodayWinGold(double gold);
  void updateRealTodayWins(int winStatus, double deltaGold);
  void updateRealTodayLoses(int winStatus, double deltaGold);
  double getTodayRealChargeRmb();
  void addTodayRealChargeRmb(std::optional<double> amount);
  int getTodayRealChargeTimes();
  void addTodayRealChargeTimes();

  // ---- store access ----
  pf::Table getVKDataValue(const std::string& key, const pf::Table& defaultValue = nullptr);
  // The stored value as a number (a number or decimal text), else the default.
  std::optional<double> getVKDataNumberValue(const std::string& key, std::optional<double> defaultValue = std::nullopt);
  // Stores and schedules a save only when the value differs; null removes the key.
  void saveVKData(const std::string& key, const pf::Table& value);
  pf::Table getTodayValue(const std::string& key, const pf::Table& defaultValue = nullptr);
  std::optional<double> getToayNumberValue(const std::string& key, std::optional<double> defaultValue = std::nullopt);
  void setTodayValueForKey(const std::string& key, const pf::Table& value);

  bool getHasBestRobot() const { return hasBestRobot_; }
  void setHasBestRobot(bool flag) { hasBestRobot_ = flag; }
  // The A/B group, 1 or 2, decided at the first call of the run.
  int getAB();

  // ---- the round's AI parameters ----
  // {aiParamsList, robotDealId, robotDealCount, robotDrawPro, robotDrawWinPro, playerDealId,
  // playerDealCount}: entry 1 of the list for the own seat, the others for the robots in order.
  pf::Table newAiParams(long long gameId, int hallId, int playerCount);
  // The draws of one set-up from the player row, on a generator seeded with the seed when it is
  // above 0 (the shared generator is left alone): {aiLevelList, robotDealId, ...}.
  pf::Table getRandomAiParams(const PlayerKParamsData& playerRow, int playerCount, long long seed);
  // A deal id from the overrides, the qk chance, the robot and the player weights; 0 for none.
  int getRandomControlDealId();
  std::optional<int> getHallId() const { return hallId_; }
  void setHallId(int hallId);
  void initAllConfig();
  const std::map<int, pf::Table>& getHallAiDict();
  const pf::Table* getHallAiDataWithHallId(int hallId);
  // Cumulative card-level weights of the current hall, level 1 first.
  const std::vector<int>& getCardLevelWeightList(bool isReady);
  int getCardLevelWeightWithLevel(int level, bool isReady);
  int getCardLevelWeightSum(bool isReady);
  // The band of an ordered tile list for a draw level 1-4.
  std::vector<int> getCardListWithLevel(const std::vector<int>& idList, int level, bool isReady = false);
  const RowDict& getPlayerKParamsDict(bool isReady);
  const RowDict& getRobotKParamsDict(bool isReady);
  std::shared_ptr<PlayerKParamsData> getPlayerKParamsWithK(int k, bool isReady);
  KParamsDataPtr getRobotKParamsWithK(int k, bool isReady);
  std::shared_ptr<PlayerKParamsData> getNormalPlayerKParams(bool isReady);
  KParamsDataPtr getNormalRobotKParams(bool isReady);
  const pf::Table& getLastAiParams() const { return lastAiParams_; }
  void setLastAiParams(pf::Table params) { lastAiParams_ = std::move(params); }

 private:
  AiKParamsManager() = default;
  // The qk factor for players who never paid, in A/B group 2.
  static constexpr double kGroup2NoChargeQ = 12;

  static void ensureConfig();
  // Whether the bounds are in force, and whether the process ran its first initialisation.
  static inline bool configured_ = false;
  static inline bool didFirstInit_ = false;
  int controlDealId(pf::Random& random);
  double boundedByToday(double k);
  void updateBounded(const char* key, double value, double delta, double low, double high);
  std::optional<pf::Table> weightMap(const char* key);
  void setWeightMap(const char* key, const std::optional<pf::Table>& weights);
  int todayInt(const char* key);
  void logValue(const char* name, const pf::Table& value);
  const std::string& tableName(std::size_t which);

  bool hasBestRobot_ = false;
  std::optional<int> abGroup_;
  std::optional<int> hallId_;
  // The six table names of the hall: card levels, card levels ready, player K, player K ready,
  // robot K, robot K ready.
  std::vector<std::string> hallTableNames_ = std::vector<std::string>(6);
  std::optional<std::vector<int>> cardLevelWeights_[2];
  std::optional<std::map<int, pf::Table>> hallAiDict_;
  pf::Table lastAiParams_ = pf::Table::object();
  const SpecialDict& specialDict(const std::string& name, std::optional<SpecialDict>& cache);
  std::optional<int> specialCount(const SpecialDict& dict, int count, int hallId, bool isZi);

  std::map<std::string, RowDict> kTables_;
  std::optional<SpecialDict> pph_;
  std::optional<SpecialDict> qdz_;
  std::optional<SpecialDict> qys_;
};

}  // namespace mj
