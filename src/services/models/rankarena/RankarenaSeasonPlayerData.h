#pragma once
#include <memory>

#include "services/models/arena/ArenaLevelData.h"
#include "services/models/rank/RankPlayerData.h"

namespace mj {

// One row of an arena season's board, or the player's own row of the season.
class RankarenaSeasonPlayerData : public RankPlayerData {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  static std::shared_ptr<RankarenaSeasonPlayerData> create(const pf::Table& table) {
    return createRow<RankarenaSeasonPlayerData>(table);
  }

  int getSeasonId() const { return seasonId_; }
  void setSeasonId(int id) { seasonId_ = id; }
  // The arena level whose point band holds the row's points.
  ArenaLevelDataPtr getArenaLevelData() const;

 private:
  int seasonId_ = 0;
};

using RankarenaSeasonPlayerDataPtr = std::shared_ptr<RankarenaSeasonPlayerData>;

}  // namespace mj
