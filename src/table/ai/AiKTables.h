#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "table/ai/KParamsData.h"
#include "table/ai/PlayerKParamsData.h"
#include "table/ai/SpecialPointAiData.h"
#include "platform/base/Table.h"

namespace mj {

// The robot AI's tables, read from "ai/<name>.json" on first use and kept: K rows by table name
// and K, card-level weights, special-hand thresholds by unseen tiles, and the hall's choice of
// tables (six names per hall). A table with a malformed row counts as missing, which leaves the
// neutral rows in force.
class AiKTables {
 public:
  using RowDict = std::map<int, pf::Table>;
  using SpecialDict = std::map<int, SpecialPointAiDataPtr>;

  // K rounded half up to the row key.
  static int roundK(double k);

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

  // ---- the current hall's tables ----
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
  std::vector<int> getCardListWithLevel(const std::vector<int>& idList, int level, bool isReady);
  const RowDict& getPlayerKParamsDict(bool isReady);
  const RowDict& getRobotKParamsDict(bool isReady);
  // The row for a whole-number K, else the neutral row.
  std::shared_ptr<PlayerKParamsData> getPlayerKParamsWithK(double k, bool isReady);
  KParamsDataPtr getRobotKParamsWithK(double k, bool isReady);
  std::shared_ptr<PlayerKParamsData> getNormalPlayerKParams(bool isReady);
  KParamsDataPtr getNormalRobotKParams(bool isReady);

 private:
  const std::string& tableName(std::size_t which);
  const SpecialDict& specialDict(const std::string& name, std::optional<SpecialDict>& cache);
  std::optional<int> specialCount(const SpecialDict& dict, int count, int hallId, bool isZi);

  std::optional<int> hallId_;
  // The six table names of the hall: card levels, card levels ready, player K, player K ready,
  // robot K, robot K ready.
  std::vector<std::string> hallTableNames_ = std::vector<std::string>(6);
  std::optional<std::vector<int>> cardLevelWeights_[2];
  std::optional<std::map<int, pf::Table>> hallAiDict_;
  std::map<std::string, RowDict> kTables_;
  std::optional<SpecialDict> pph_;
  std::optional<SpecialDict> qdz_;
  std::optional<SpecialDict> qys_;
};

}  // namespace mj
