#pragma once
#include "services/models/hall/HallData.h"
#include "services/models/room/RoomData.h"

namespace mj {

class ControllerBase;

// The road from a lobby screen to a table, as every controller offers it: guards against leaving
// an unfinished game, checks the connection and the profile for online play, lets the mode
// manager set the room up and opens the search screen or the table scene.
class RoomEntry {
 public:
  static constexpr double kTableFadeTime = 0.1;
  static constexpr double kSearchSwitchTime = 0.01;

  explicit RoomEntry(ControllerBase& controller) : controller_(controller) {}

  // True when an unfinished game blocks entering another one (the player has been told).
  bool isExistGame();
  void quickEnterRoom(const HallData* hall);
  void enterRoom(const RoomData* room);
  // Opens the table scene of the mode; other modes open nothing.
  void enterTable(int mode, bool needGuide);
  bool needGameTypeGuideByHallData(const HallData* hall);
  bool needGameTypeGuideByRoomData(const RoomData* room);

 private:
  // Online play needs the connection and a loaded profile; false after telling the player.
  bool canPlayOnline();
  void showToast(const char* text);

  ControllerBase& controller_;
};

}  // namespace mj
