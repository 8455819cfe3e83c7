#pragma once
#include <memory>
#include <string>

#include "services/models/private/CardFriendData.h"
#include "platform/base/Table.h"

namespace mj {

// A player in a private room: the card friend plus the desk position (0 for a watcher).
class PrivatePlayerData : public CardFriendData {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<PrivatePlayerData> create(const pf::Table& table) {
    return DataBase::create<PrivatePlayerData>(table);
  }

  int getPosition() const { return position_; }
  void setPosition(int value) { position_ = value; }
  bool getReady() const { return ready_; }
  void setReady(bool value) { ready_ = value; }

 private:
  int position_ = 0;
  bool ready_ = false;
};

using PrivatePlayerDataPtr = std::shared_ptr<PrivatePlayerData>;

}  // namespace mj
