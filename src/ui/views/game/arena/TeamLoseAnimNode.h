/*
 * Gives the shared team result animation its defeat layout and sound; create() passes the members
 * through the LayoutAnimNode factory to the constructor, which adds those two constants.
 */
#pragma once
#include <memory>

#include "ui/views/game/arena/TeamResultAnimNode.h"

namespace mj {

// The team's defeat.
class TeamLoseAnimNode : public TeamResultAnimNode {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/anims/layer_arena_team_lose.csb";
  static constexpr const char* kSound = "sound/p_lose.";

  static std::shared_ptr<TeamLoseAnimNode> create(const ArenaMemberDataArr& members) {
    return LayoutAnimNode::create<TeamLoseAnimNode>(members);
  }
  explicit TeamLoseAnimNode(const ArenaMemberDataArr& members) : TeamResultAnimNode(kLayoutFile, kSound, members) {}
};

}  // namespace mj
