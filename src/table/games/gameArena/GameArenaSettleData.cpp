/*
 * Ties six message keys to the record's fields in one static table, built on the first call and
 * shared by all instances of the class.
 */
#include "table/games/gameArena/GameArenaSettleData.h"

namespace mj {

const DataSchema& GameArenaSettleData::schema() {
  static const DataSchema s = DataSchema("GameArenaSettleData")
      .add("id", &GameArenaSettleData::id_)
      .add("roomId", &GameArenaSettleData::roomId_)
      .add("base", &GameArenaSettleData::base_)
      .add("players", &GameArenaSettleData::players_)
      .add("groups", &GameArenaSettleData::groups_)
      .add("gameSettle", &GameArenaSettleData::gameSettle_);
  return s;
}

}  // namespace mj
