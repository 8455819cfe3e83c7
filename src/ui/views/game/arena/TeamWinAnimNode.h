#pragma once
#include <memory>

#include "ui/views/game/arena/TeamResultAnimNode.h"

namespace mj {

// The team's victory. Its layout also fires "event_head1_end".."event_head3_end" as each head
// lands; they change nothing.
class TeamWinAnimNode : public TeamResultAnimNode {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/anims/layer_arena_team_win.csb";
  static constexpr const char* kSound = "sound/p_win.";

  static std::shared_ptr<TeamWinAnimNode> create(const ArenaMemberDataArr& members) {
    return LayoutAnimNode::create<TeamWinAnimNode>(members);
  }
  explicit TeamWinAnimNode(const ArenaMemberDataArr& members) : TeamResultAnimNode(kLayoutFile, kSound, members) {}
};

}  // namespace mj
