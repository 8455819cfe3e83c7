/*
 * Adds a season id to the inherited row schema and looks up a row's arena level from its points on
 * each call, keeping no copy.
 */
#include "services/models/rankarena/RankarenaSeasonPlayerData.h"

#include "services/ManagerRegistry.h"
#include "services/models/arena/ArenaManager.h"

namespace mj {

const DataSchema& RankarenaSeasonPlayerData::schema() {
  static const DataSchema s =
      DataSchema("RankarenaSeasonPlayerData", RankPlayerData::schema()).add("seasonId", &RankarenaSeasonPlayerData::seasonId_);
  return s;
}

ArenaLevelDataPtr RankarenaSeasonPlayerData::getArenaLevelData() const {
  return gMgr().getArenaManager()->getArenaDataByPoint(value_);
}

}  // namespace mj
