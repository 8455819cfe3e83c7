/*
 * Converts a room between its configuration row and the table form, and tests an amount of gold
 * against the room's bounds. The two forms differ: the hall's names are written out but not read
 * in, while fee, minimum point and some pictures are read but not written.
 */
#include "services/models/room/RoomData.h"

namespace mj {

RoomData RoomData::fromTable(const pf::Table& row) {
  RoomData room;
  // A field absent from the row takes the default given here, so a sparse row still makes a room.
  room.roomId_ = row.value("roomId", 0);
  room.hallId_ = row.value("hallId", 0);
  room.name_ = row.value("name", std::string());
  room.nameImg_ = row.value("nameImg", std::string());
  room.modeType_ = row.value("modeType", 0);
  room.gameType_ = row.value("gameType", 0);
  room.playerCount_ = row.value("playerCount", 0);
  room.isSingle_ = row.value("isSingle", false);
  room.min_ = row.value("min", 0LL);
  room.max_ = row.value("max", 0LL);
  room.base_ = row.value("base", 0LL);
  room.bean_ = row.value("bean", 0LL);
  room.actionTime_ = row.value("actionTime", 0);
  room.minPoint_ = row.value("minPoint", 0LL);
  room.fee_ = row.value("fee", 0LL);
  room.roomNameImg_ = row.value("roomNameImg", std::string());
  room.roomBgImg_ = row.value("roomBgImg", std::string());
  room.baseImg_ = row.value("baseImg", std::string());
  room.baseLogoImg_ = row.value("baseLogoImg", std::string());
  return room;
}

pf::Table RoomData::toTable() const {
  return {{"roomId", roomId_},         {"hallId", hallId_},   {"name", name_},
          {"nameImg", nameImg_},       {"hallName", hallName_}, {"hallNameImg", hallNameImg_},
          {"modeType", modeType_},     {"gameType", gameType_}, {"playerCount", playerCount_},
          {"isSingle", isSingle_},     {"min", min_},         {"max", max_},
          {"base", base_},             {"bean", bean_},       {"actionTime", actionTime_}};
}

int RoomData::statusWithGold(std::optional<long long> gold) const {
  const long long amount = gold.value_or(0);
  // With bounds 1000 and 5000, 999 gives -1, 1000 and 4999 give 0, and 5000 gives 1.
  if (amount < min_) return -1;
  if (max_ > 0 && amount >= max_) return 1;
  return 0;
}

}  // namespace mj
