#pragma once
#include "ui/views/game/table/GameStartMenuNode.h"

namespace mj {

// The single-play start menu: single play has no other table to change to, so the full
// arrangement shows start alone, without the change-table and the up-room buttons.
class GameSingleStartMenuNode : public GameStartMenuNode {
 public:
  void showAllItem(const std::optional<pf::Table>& /*room*/) override { showOnlyStartItem(std::nullopt); }
};

}  // namespace mj
