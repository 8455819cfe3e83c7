#pragma once
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// One room of a hall: stake, gold bounds (beans in single play), seats and variant. Room ids are
// the hall id times ten plus the room's place in the hall, counted from 1.
class RoomData {
 public:
  static RoomData fromTable(const pf::Table& row);
  // The room in the form the seat driver keeps.
  pf::Table toTable() const;

  // -1 below the minimum, 1 when the maximum is positive and reached, else 0; no gold counts as 0.
  int statusWithGold(std::optional<long long> gold) const;

  int getRoomId() const { return roomId_; }
  int getHallId() const { return hallId_; }
  const std::string& getName() const { return name_; }
  const std::string& getHallName() const { return hallName_; }
  void setHallName(const std::string& name) { hallName_ = name; }
  const std::string& getHallNameImg() const { return hallNameImg_; }
  void setHallNameImg(const std::string& image) { hallNameImg_ = image; }
  int getModeType() const { return modeType_; }
  int getGameType() const { return gameType_; }
  int getPlayerCount() const { return playerCount_; }
  bool getIsSingle() const { return isSingle_; }
  long long getMin() const { return min_; }
  void setMin(long long min) { min_ = min; }
  long long getMax() const { return max_; }
  void setMax(long long max) { max_ = max; }
  long long getBase() const { return base_; }
  long long getBean() const { return bean_; }
  int getActionTime() const { return actionTime_; }

 private:
  int roomId_ = 0;
  int hallId_ = 0;
  std::string name_;
  std::string nameImg_;
  std::string hallName_;
  std::string hallNameImg_;
  int modeType_ = 0;
  int gameType_ = 0;
  int playerCount_ = 0;
  bool isSingle_ = false;
  long long min_ = 0;
  long long max_ = 0;
  long long base_ = 0;
  long long bean_ = 0;
  int actionTime_ = 0;
};

}  // namespace mj
