#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/models/seat/ai/KParamsData.h"
#include "app/models/seat/ai/PlayerKParamsData.h"
#include "app/models/seat/ai/SpecialPointAiData.h"

namespace mj {

// The robot AI's tables: K rows by table name and K, card-level weights, and the special-hand
// thresholds by number of unseen tiles. Tables are read from "ai/<name>.json" on first use and
// kept. One instance for the run (getInstance); tests reset it.
class AiKParamsManager {
 public:
  using RowDict = std::map<int, pf::Table>;
  using SpecialDict = std::map<int, SpecialPointAiDataPtr>;

  static AiKParamsManager& getInstance();
  static void reset();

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

  // The luck line's hooks for a login and for a new day; the luck line does not act on them yet.
  void didLogin() {}
  void initGame() {}

 private:
  AiKParamsManager() = default;
  const SpecialDict& specialDict(const std::string& name, std::optional<SpecialDict>& cache);
  std::optional<int> specialCount(const SpecialDict& dict, int count, int hallId, bool isZi);

  std::map<std::string, RowDict> kTables_;
  std::optional<SpecialDict> pph_;
  std::optional<SpecialDict> qdz_;
  std::optional<SpecialDict> qys_;
};

}  // namespace mj
