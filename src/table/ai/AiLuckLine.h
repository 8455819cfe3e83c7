#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "services/models/room/RoomData.h"
#include "platform/base/Table.h"

namespace mj {

// The luck line of the device: one number K, kept for the player and moved after every settled
// game, every payment and once a day; negative K gives the player better draws and weaker robots.
// Around it live the terms that move it (Z after a gain, Y after a loss, the factors X and X2, a
// triple a, b, c per hall), the player's history, today's counters, qk for long-time non-payers,
// the deal-id weights of the next rounds and the A/B group. Its bounds are AiKParamsManager's.
class AiLuckLine {
 public:
  // ---- events ----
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

  // A best robot was dealt this round: the next settlement starts today's win gold over.
  bool getHasBestRobot() const { return hasBestRobot_; }
  void setHasBestRobot(bool flag) { hasBestRobot_ = flag; }
  // The A/B group, 1 or 2, decided at the first call of the run.
  int getAB();

 private:
  double boundedByToday(double k);
  void updateBounded(const char* key, double value, double delta, double low, double high);
  std::optional<pf::Table> weightMap(const char* key);
  void setWeightMap(const char* key, const std::optional<pf::Table>& weights);
  int todayInt(const char* key);

  bool hasBestRobot_ = false;
  std::optional<int> abGroup_;
};

}  // namespace mj
