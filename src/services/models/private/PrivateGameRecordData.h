#pragma once
#include <memory>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// One private game series as a record of the hall: its number, start time, the list of its games
// and the number of games set.
class PrivateGameRecordData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<PrivateGameRecordData> create(const pf::Table& table) {
    return DataBase::create<PrivateGameRecordData>(table);
  }

  long long getId() const { return id_; }
  void setId(long long value) { id_ = value; }
  long long getTime() const { return time_; }
  void setTime(long long value) { time_ = value; }
  // 0 until a list is given.
  const pf::Table& getGameList() const { return gameList_; }
  void setGameList(pf::Table value) { gameList_ = std::move(value); }
  int getRound() const { return round_; }
  void setRound(int value) { round_ = value; }

 private:
  long long id_ = 0;
  long long time_ = 0;
  pf::Table gameList_ = 0;
  int round_ = 0;
};

using PrivateGameRecordDataPtr = std::shared_ptr<PrivateGameRecordData>;

}  // namespace mj
