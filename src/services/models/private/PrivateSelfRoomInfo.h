/*
 * Holds the state of the player's own room as a plain record. The static create fills one from a
 * table by way of the schema, after which the getters and setters read and write single fields.
 * Setters store what they are given, with no range check and no notice to other code, so whoever
 * changes a value must refresh what depends on it.
 */
#pragma once
#include <memory>
#include <string>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// The player's own room: number, people, state, hearts and their refill, debt, first-visit gift and
// the room's settings.
class PrivateSelfRoomInfo : public DataBase {
 public:
  static const DataSchema& schema();
  // Virtual, so code that holds only a DataBase reference still reaches this class's keys.
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<PrivateSelfRoomInfo> create(const pf::Table& table) {
    // The template argument decides which record type the shared factory builds.
    return DataBase::create<PrivateSelfRoomInfo>(table);
  }

  int getRid() const { return rid_; }
  void setRid(int value) { rid_ = value; }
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
  int getHeartUpdate() const { return heartUpdate_; }
  void setHeartUpdate(int value) { heartUpdate_ = value; }
  int getGift() const { return gift_; }
  void setGift(int value) { gift_ = value; }
  int getApplyFriendAuth() const { return applyFriendAuth_; }
  void setApplyFriendAuth(int value) { applyFriendAuth_ = value; }
  int getEnterRoomAuth() const { return enterRoomAuth_; }
  void setEnterRoomAuth(int value) { enterRoomAuth_ = value; }
  int getDeposite() const { return deposite_; }
  void setDeposite(int value) { deposite_ = value; }
  int getPlayType() const { return playType_; }
  void setPlayType(int value) { playType_ = value; }
  int getPayType() const { return payType_; }
  void setPayType(int value) { payType_ = value; }
  bool getAutopay() const { return autopay_; }
  void setAutopay(bool value) { autopay_ = value; }
  bool getShowHeart() const { return showHeart_; }
  void setShowHeart(bool value) { showHeart_ = value; }

 private:
  int rid_ = 0;
  int people_ = 0;
  int status_ = 0;
  int heart_ = 0;
  // Wider than the other numbers: a debt above 2147483647 would not fit a 32-bit int. The getter
  // and setter must keep the same type.
  long long owe_ = 0;
  int heartUpdateTime_ = 0;
  int heartUpdate_ = 0;
  int gift_ = 0;
  int applyFriendAuth_ = 0;
  int enterRoomAuth_ = 0;
  int deposite_ = 0;
  int playType_ = 0;
  int payType_ = 0;
  // The one flag that starts on; a record nobody has filled therefore reports automatic payment as
  // enabled.
  bool autopay_ = true;
  bool showHeart_ = false;
};

using PrivateSelfRoomInfoPtr = std::shared_ptr<PrivateSelfRoomInfo>;

}  // namespace mj
