#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

class ArenaTeamChatNode;
class ArenaTeamInviteCell;
class ArenaTeamInviteListView;
class ArenaTeamNode;
class VKButton;

// What the team lobby's views hand to their target, the team controller: the match and cancel
// buttons, a friend's invite button and the chat's send button. Each does nothing by default, so a
// target without a handler drops the tap.
struct ArenaTeamRootTarget : public virtual ViewTarget {
  virtual void arenaTeamNodeDidClickedMatch(ArenaTeamNode& node, VKButton& button) {
    (void)node;
    (void)button;
  }
  virtual void arenaTeamNodeDidClickedCancelMatch(ArenaTeamNode& node, VKButton& button) {
    (void)node;
    (void)button;
  }
  virtual void arenaTeamInviteListCellDidClickedInvite(ArenaTeamInviteListView& list, ArenaTeamInviteCell& cell) {
    (void)list;
    (void)cell;
  }
  virtual void arenaTeamChatNodeDidClickedSendMessage(ArenaTeamChatNode& node, VKButton& button) {
    (void)node;
    (void)button;
  }
};

}  // namespace mj
