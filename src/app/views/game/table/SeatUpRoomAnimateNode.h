#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Node.h"

namespace mj {

// Stand-in: the banner of a move to a higher room, showing the room's place in its hall. Its
// animation atlases are not in the game yet, so it cannot be created and the move goes on without it.
class SeatUpRoomAnimateNode : public pf::Node {
 public:
  static std::shared_ptr<SeatUpRoomAnimateNode> create(int /*upId*/) { return nullptr; }
  // Plays the banner and calls back once it has finished.
  void play(std::function<void()> finished) {
    if (finished) finished();
  }
};

}  // namespace mj
