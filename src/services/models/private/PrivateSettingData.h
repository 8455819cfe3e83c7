/*
 * Carries the choices for a room and its next games as a plain record. It is filled from a table
 * through the schema or set field by field, and the setters accept any value, so valid ranges are
 * the caller's concern.
 */
#pragma once
#include <memory>
#include <string>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// The settings of a room and of its next series of games.
class PrivateSettingData : public DataBase {
 public:
  static const DataSchema& schema();
  // Lets base-class code work with this record's own key list through a DataBase reference.
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<PrivateSettingData> create(const pf::Table& table) {
    return DataBase::create<PrivateSettingData>(table);
  }

  int getApplyFriendAuth() const { return applyFriendAuth_; }
  void setApplyFriendAuth(int value) { applyFriendAuth_ = value; }
  int getEnterRoomAuth() const { return enterRoomAuth_; }
  void setEnterRoomAuth(int value) { enterRoomAuth_ = value; }
  int getDeposite() const { return deposite_; }
  void setDeposite(int value) { deposite_ = value; }
  int getPlayType() const { return playType_; }
  void setPlayType(int value) { playType_ = value; }
  int getRoundNum() const { return roundNum_; }
  void setRoundNum(int value) { roundNum_ = value; }
  int getPayType() const { return payType_; }
  void setPayType(int value) { payType_ = value; }
  bool getAutopay() const { return autopay_; }
  void setAutopay(bool value) { autopay_ = value; }
  int getRoomId() const { return roomId_; }
  void setRoomId(int value) { roomId_ = value; }

 private:
  int applyFriendAuth_ = 0;
  int enterRoomAuth_ = 0;
  int deposite_ = 0;
  int playType_ = 0;
  int roundNum_ = 0;
  int payType_ = 0;
  // Starts as true, unlike the numbers, which start at 0; a caller that wants it off must say so.
  bool autopay_ = true;
  // Stays 0 until a room is named.
  int roomId_ = 0;
};

using PrivateSettingDataPtr = std::shared_ptr<PrivateSettingData>;

}  // namespace mj
