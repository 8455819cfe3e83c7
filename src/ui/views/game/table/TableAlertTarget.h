#pragma once
#include "platform/base/Table.h"

namespace mj {

// What the table screen (the content layer of a table controller) offers the table dialogs: the
// move to another room, the reset of its start menu and the end of a relief dialog. The dialogs do
// nothing of it on a screen that does not offer it.
class TableAlertTarget {
 public:
  virtual ~TableAlertTarget() = default;
  // Moves to the room (a room record); with `startNext` the next game starts right after the move.
  virtual void upRoom(const pf::Table& room, bool startNext) = 0;
  // The start menu comes back as before the up-room hint.
  virtual void resetStartMenu() = 0;
  // A relief dialog closed: the table checks the player's bankrupt state again; false when it
  // could not (no profile yet).
  virtual bool closeRelief() = 0;
};

}  // namespace mj
