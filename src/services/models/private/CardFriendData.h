#pragma once
#include <memory>
#include <string>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// A card friend: a player met in private rooms, with the online state the server reports.
class CardFriendData : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<CardFriendData> create(const pf::Table& table) {
    return DataBase::create<CardFriendData>(table);
  }

  int getUid() const { return uid_; }
  void setUid(int value) { uid_ = value; }
  const std::string& getNickname() const { return nickname_; }
  void setNickname(std::string value) { nickname_ = std::move(value); }
  const std::string& getIcon() const { return icon_; }
  void setIcon(std::string value) { icon_ = std::move(value); }
  int getSex() const { return sex_; }
  void setSex(int value) { sex_ = value; }
  int getStatus() const { return status_; }
  void setStatus(int value) { status_ = value; }

 private:
  int uid_ = 0;
  std::string nickname_;
  std::string icon_;
  int sex_ = 0;
  int status_ = 0;
};

using CardFriendDataPtr = std::shared_ptr<CardFriendData>;

}  // namespace mj
