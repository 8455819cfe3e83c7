#pragma once
#include <memory>
#include <string>

#include "ui/views/game/table/SeatRoomBannerBase.h"

namespace mj {

// The banner of a move to a higher room: "congratulations" over the new room level's word, with a
// fire effect and the level-up sound.
class SeatUpRoomAnimateNode : public SeatRoomBannerBase {
 public:
  // Nothing when one of its atlases is not among the resources; `upId` is the room level (room id
  // less ten times the hall id).
  static std::shared_ptr<SeatUpRoomAnimateNode> create(int upId);
  // The word frame of a level; the top level stands for any level outside the table.
  static std::string levelWord(int upId);
  static Look look(int upId);
};

}  // namespace mj
