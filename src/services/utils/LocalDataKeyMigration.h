#pragma once
#include "platform/base/Table.h"

namespace mj {

// Older stores kept some keys under other names (the constant's name without its leading k; the
// lucky wheel's last cell with an underscore before the player id).
// At load a value found under an old name moves to the new name, unless the new name already holds
// one, and the old name goes; keys followed by a player id move with their id.
class LocalDataKeyMigration {
 public:
  // True when anything moved (the caller saves).
  static bool moveOldNames(pf::Table& data);
  static bool moveOldDayNames(pf::Table& data);
};

}  // namespace mj
