#pragma once
#include <memory>
#include <string>

#include "services/models/base/DataBase.h"
#include "platform/base/Table.h"

namespace mj {

// The heart rules of the private rooms: refill time, the hearts a game and a hand view cost, the
// switch of the game cost, the start and refill amounts and the first-visit award.
class PrivateHeartConfig : public DataBase {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  // None when the value is not a table.
  static std::shared_ptr<PrivateHeartConfig> create(const pf::Table& table) {
    return DataBase::create<PrivateHeartConfig>(table);
  }

  int getUpdateTime() const { return updateTime_; }
  void setUpdateTime(int value) { updateTime_ = value; }
  int getPlay() const { return play_; }
  void setPlay(int value) { play_ = value; }
  int getOnlook() const { return onlook_; }
  void setOnlook(int value) { onlook_ = value; }
  int getPlayOnOff() const { return playOnOff_; }
  void setPlayOnOff(int value) { playOnOff_ = value; }
  int getInitValue() const { return initValue_; }
  void setInitValue(int value) { initValue_ = value; }
  int getMaxUpdateValue() const { return maxUpdateValue_; }
  void setMaxUpdateValue(int value) { maxUpdateValue_ = value; }
  int getAward() const { return award_; }
  void setAward(int value) { award_ = value; }

 private:
  int updateTime_ = 0;
  int play_ = 0;
  int onlook_ = 0;
  int playOnOff_ = 0;
  int initValue_ = 0;
  int maxUpdateValue_ = 0;
  int award_ = 0;
};

using PrivateHeartConfigPtr = std::shared_ptr<PrivateHeartConfig>;

}  // namespace mj
