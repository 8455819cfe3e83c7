#pragma once
#include <memory>

#include "platform/engine/Node.h"

namespace mj {

// Stand-in: the banner of a move to a lower room, showing the room's place in its hall. Its
// animation atlases are not in the game yet, so it cannot be created and the move goes on without it.
class SeatDownRoomAnimteNode : public pf::Node {
 public:
  static std::shared_ptr<SeatDownRoomAnimteNode> create(int /*downId*/) { return nullptr; }
  void play() {}
};

}  // namespace mj
