#pragma once

namespace mj {

// What the private table's controller offers the private-room dialogs: forgetting the room state
// before the player moves to another host's room, and leaving the room for the private hall.
class PrivateTableTarget {
 public:
  virtual ~PrivateTableTarget() = default;
  // The room state is forgotten, so the next state is drawn in full.
  virtual void resetPrivateData() = 0;
  // Leaves the room and goes to the private hall; false when the exit could not be sent.
  virtual bool doRequestExitRoom() = 0;
};

}  // namespace mj
