#pragma once
#include "app/views/game/table/GameStartMenuNode.h"

namespace mj {

// The single-play start menu: single play has no other table to change to, so the full
// arrangement shows start alone (with the up-room challenge when a room is given).
class GameSingleStartMenuNode : public GameStartMenuNode {
 public:
  void showAllItem(const std::optional<pf::Table>& room) override { showOnlyStartItem(room); }
};

}  // namespace mj
