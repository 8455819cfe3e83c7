#pragma once
#include <memory>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// What the private hall shows of the player's own side as one record: the own room's number, its
// people and state, the hearts, the owed gold and the seconds until the next heart refill.
class PrivateHallData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<PrivateHallData> create(const pf::Table& table) {
    return DataBase::create<PrivateHallData>(table);
  }

  int getRoomId() const { return roomId_; }
  void setRoomId(int value) { roomId_ = value; }
  int getPeople() const { return people_; }
  void setPeople(int value) { people_ = value; }
  int getStatus() const { return status_; }
  void setStatus(int value) { status_ = value; }
  int getHeart() const { return heart_; }
  void setHeart(int value) { heart_ = value; }
  long long getOwe() const { return owe_; }
  void setOwe(long long value) { owe_ = value; }
  int getHeartUpdateTime() const { return heartUpdateTime_; }
  void setHeartUpdateTime(int value) { heartUpdateTime_ = value; }

 private:
  int roomId_ = 0;
  int people_ = 0;
  int status_ = 0;
  int heart_ = 0;
  long long owe_ = 0;
  int heartUpdateTime_ = 0;
};

using PrivateHallDataPtr = std::shared_ptr<PrivateHallData>;

}  // namespace mj
