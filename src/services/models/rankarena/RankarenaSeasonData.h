#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/DataBase.h"
#include "services/models/rankarena/RankarenaSeasonPlayerData.h"
#include "platform/base/Table.h"

namespace mj {

// One arena season: its name by its place (previous, current, next), its dates, the player's own
// points, rank and row, the number of ranked places, the key of its award tiers, and the rows
// loaded so far, contiguous from rank 1. The status follows the clock at every call.
class RankarenaSeasonData : public DataBase {
 public:
  static constexpr int kPageSize = 10;

  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // A season built from a table; one that has not begun gets rank -1. None for a value that is
  // not a table.
  static std::shared_ptr<RankarenaSeasonData> create(const pf::Table& table);

  int getTId() const { return id_; }
  int getId() const { return id_; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  long long getValue() const { return value_; }
  int getRank() const { return rank_; }
  bool getHasAward() const { return hasAward_; }
  int getRankCount() const { return rankCount_; }
  const pf::Table& getAwardConfig() const { return awardConfig_; }
  const std::vector<RankarenaSeasonPlayerDataPtr>& getPlayerRankDataArr() const { return rows_; }
  void clearPlayerRankDataArr() { rows_.clear(); hasMore_ = true; }
  const RankarenaSeasonPlayerDataPtr& getSelfRankData() const { return self_; }
  void setSelfRankData(RankarenaSeasonPlayerDataPtr self) { self_ = std::move(self); }
  bool getHasMore() const { return hasMore_; }
  void setHasMore(bool hasMore) { hasMore_ = hasMore; }

  std::int64_t getStartTimestamp();
  std::int64_t getEndTimestamp();
  int getStatus();
  // "积分%s": how the views print the season's points.
  const char* getValueFormat() const { return "积分%s"; }
  // Appends a page that continues the loaded rows; any other page is dropped whole.
  void addPlayerRankDataArr(const std::vector<RankarenaSeasonPlayerDataPtr>& page);
  int getNextRank() const;
  // The own row takes the rank and points.
  void updateSelfRankData(int rank, long long value);

 private:
  int id_ = 0;
  std::string name_;
  std::string showStartTime_;
  std::string showEndTime_;
  long long value_ = 0;
  int rank_ = 0;
  bool hasAward_ = false;
  int rankCount_ = 0;
  pf::Table awardConfig_;
  std::vector<RankarenaSeasonPlayerDataPtr> rows_;
  RankarenaSeasonPlayerDataPtr self_;
  bool hasMore_ = true;
  std::optional<std::int64_t> start_;
  std::optional<std::int64_t> end_;
};

using RankarenaSeasonDataPtr = std::shared_ptr<RankarenaSeasonData>;

}  // namespace mj
