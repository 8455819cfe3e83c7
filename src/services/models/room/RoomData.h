/*
 * Describes a room as a plain value with a getter and setter for each field. A room usually starts
 * in fromTable, gets its hall's names from the catalogue and may later have its base, seats,
 * variant and action time overwritten by a table being set up. The setters check nothing, so
 * bounds and ids are as good as what the caller passes.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// One room of a hall: stake, gold bounds (beans in single play), seats and variant. Room ids are
// the hall id times ten plus the room's place in the hall, counted from 1.
class RoomData {
 public:
  // The hall's name and name picture stay empty here; whoever builds the room sets them from its
  // hall.
  static RoomData fromTable(const pf::Table& row);
  // The room in the form the seat driver keeps.
  pf::Table toTable() const;

  // -1 below the minimum, 1 when the maximum is positive and reached, else 0; no gold counts as 0.
  int statusWithGold(std::optional<long long> gold) const;

  // By the numbering above, the second room of hall 3 has id 32.
  int getRoomId() const { return roomId_; }
  void setRoomId(int id) { roomId_ = id; }
  int getHallId() const { return hallId_; }
  void setHallId(int id) { hallId_ = id; }
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getHallName() const { return hallName_; }
  void setHallName(const std::string& name) { hallName_ = name; }
  const std::string& getHallNameImg() const { return hallNameImg_; }
  void setHallNameImg(const std::string& image) { hallNameImg_ = image; }
  int getModeType() const { return modeType_; }
  void setModeType(int mode) { modeType_ = mode; }
  int getGameType() const { return gameType_; }
  void setGameType(int type) { gameType_ = type; }
  int getPlayerCount() const { return playerCount_; }
  void setPlayerCount(int count) { playerCount_ = count; }
  bool getIsSingle() const { return isSingle_; }
  void setIsSingle(bool single) { isSingle_ = single; }
  // Inclusive: gold equal to the minimum is admitted by statusWithGold.
  long long getMin() const { return min_; }
  void setMin(long long min) { min_ = min; }
  // Exclusive: gold equal to a positive maximum is too much. Zero or less means no upper bound.
  long long getMax() const { return max_; }
  void setMax(long long max) { max_ = max; }
  // May hold the base of the table last set up for this room, not the one of its row.
  long long getBase() const { return base_; }
  void setBase(long long base) { base_ = base; }
  long long getBean() const { return bean_; }
  void setBean(long long bean) { bean_ = bean; }
  int getActionTime() const { return actionTime_; }
  void setActionTime(int seconds) { actionTime_ = seconds; }
  long long getMinPoint() const { return minPoint_; }
  void setMinPoint(long long point) { minPoint_ = point; }
  long long getFee() const { return fee_; }
  void setFee(long long fee) { fee_ = fee; }
  const std::string& getNameImg() const { return nameImg_; }
  void setNameImg(const std::string& image) { nameImg_ = image; }
  const std::string& getRoomNameImg() const { return roomNameImg_; }
  void setRoomNameImg(const std::string& image) { roomNameImg_ = image; }
  const std::string& getRoomBgImg() const { return roomBgImg_; }
  void setRoomBgImg(const std::string& image) { roomBgImg_ = image; }
  const std::string& getBaseImg() const { return baseImg_; }
  void setBaseImg(const std::string& image) { baseImg_ = image; }
  const std::string& getBaseLogoImg() const { return baseLogoImg_; }
  void setBaseLogoImg(const std::string& image) { baseLogoImg_ = image; }

 private:
  // The zeros make a default room admit every amount from 0 up, since a maximum of 0 sets no
  // bound.
  int roomId_ = 0;
  int hallId_ = 0;
  std::string name_;
  std::string nameImg_;
  // Both hall fields are copies, so a later change in the hall does not show here until they are
  // set again.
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
  // This and the fields below are not part of toTable, so they are lost to a reader of that form.
  long long minPoint_ = 0;
  long long fee_ = 0;
  std::string roomNameImg_;
  std::string roomBgImg_;
  std::string baseImg_;
  std::string baseLogoImg_;
};

}  // namespace mj
