#pragma once
#include <memory>
#include <vector>

#include "ui/views/SceneRootLayer.h"
#include "ui/views/arena/team/ArenaTeamChatNode.h"
#include "ui/views/arena/team/ArenaTeamInviteNode.h"
#include "ui/views/arena/team/ArenaTeamNode.h"
#include "ui/views/public/ProfileNode.h"
#include "ui/views/public/SceneMenuNode.h"

namespace mj {

// What the controller hands to the lobby: the team part and the invitation part.
struct ArenaTeamViewInfo {
  pf::Table selectedRoomConfig = pf::Table::object();
  ArenaTeamDataPtr arenaTeamData;
  int onlineCount = 0;
  int inviteListSize = 0;
  std::vector<FriendDataPtr> inviteList;
};

// The team lobby: background, team panel on the left, invitation panel on the right, team chat at
// the bottom left, the menu and the profile bar without its head. It keeps no model: the team
// controller, target of every part, pushes what to show.
class ArenaTeamRootLayer : public SceneRootLayer {
 public:
  static constexpr int kBackgroundZ = 0;
  static constexpr int kTeamZ = 1;
  static constexpr int kInviteZ = 2;
  static constexpr int kChatZ = 3;
  static constexpr int kMenuZ = 4;
  static constexpr int kProfileZ = 5;
  static constexpr float kProfileLeft = 90;
  static constexpr const char* kPlist = "texture/arena.plist";
  static constexpr const char* kTitleImage = "#arena_font_jjms.png";

  ArenaTeamRootLayer(const pf::Table& params, const ViewTargetPtr& controller);

  using SceneRootLayer::reloadView;
  void reloadView(const ArenaTeamViewInfo& info);
  // The chat lines; the rule lines show only while there is none.
  void updateTeamMessage(const std::vector<pf::Table>& lines);

  const ArenaTeamNodePtr& getTeamNode() const { return teamNode_; }
  const ArenaTeamInviteNodePtr& getTeamInviteNode() const { return inviteNode_; }
  const ArenaTeamChatNodePtr& getTeamChatNode() const { return chatNode_; }

 private:
  ArenaTeamNodePtr teamNode_;
  ArenaTeamInviteNodePtr inviteNode_;
  ArenaTeamChatNodePtr chatNode_;
};

}  // namespace mj
