#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "services/models/base/DataBase.h"

namespace mj {

// The arena's standings and final settlement as one record: the arena's id, its room and base
// stake, the twelve players, the four teams and the settlements of the tables that have ended.
// The lists keep the message's own form; they are absent until the message gives them.
class GameArenaSettleData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<GameArenaSettleData> create(const pf::Table& table) {
    return DataBase::create<GameArenaSettleData>(table);
  }

  long long getId() const { return id_; }
  void setId(long long value) { id_ = value; }
  int getRoomId() const { return roomId_; }
  void setRoomId(int value) { roomId_ = value; }
  long long getBase() const { return base_; }
  void setBase(long long value) { base_ = value; }
  const pf::Table& getPlayers() const { return players_; }
  void setPlayers(pf::Table value) { players_ = std::move(value); }
  const pf::Table& getGroups() const { return groups_; }
  void setGroups(pf::Table value) { groups_ = std::move(value); }
  const pf::Table& getGameSettle() const { return gameSettle_; }
  void setGameSettle(pf::Table value) { gameSettle_ = std::move(value); }

 private:
  long long id_ = 0;
  int roomId_ = 0;
  long long base_ = 0;
  pf::Table players_;
  pf::Table groups_;
  pf::Table gameSettle_;
};

using GameArenaSettleDataPtr = std::shared_ptr<GameArenaSettleData>;

}  // namespace mj
