#pragma once
#include <memory>
#include <string>

#include "ui/views/game/table/SeatRoomBannerBase.h"

namespace mj {

// The banner of a move to a lower room: "keep it up" over the new room level's word, with a
// lightning effect and the level-down sound.
class SeatDownRoomAnimteNode : public SeatRoomBannerBase {
 public:
  // Nothing when one of its atlases is not among the resources; `downId` is the room level (room
  // id less ten times the hall id).
  static std::shared_ptr<SeatDownRoomAnimteNode> create(int downId);
  // The word frame of a level; the lowest level stands for any level outside the table.
  static std::string levelWord(int downId);
  static Look look(int downId);
};

}  // namespace mj
