#pragma once
#include "ui/views/game/table/GameStartMenuNode.h"

namespace mj {

// The online table's start menu: the shared row as it stands.
class GameOnlineStartMenuNode : public GameStartMenuNode {};

}  // namespace mj
