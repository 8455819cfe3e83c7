#pragma once
#include <memory>

#include "ui/controllers/ControllerBase.h"
#include "ui/views/arena/team/ArenaTeamRootLayer.h"
#include "ui/views/arena/team/ArenaTeamRootTarget.h"

namespace mj {

// The arena team lobby: it shows the team, the friends to invite and the team chat as ArenaManager
// and the friend manager hold them, sends the match, invite and chat requests, and leaves for the
// arena table once the team plays. It keeps nothing of its own.
class ArenaTeamController : public ControllerBase, public ArenaTeamRootTarget {
 public:
  static constexpr float kRestoreHomeDelay = 1;
  static constexpr std::size_t kTeamMaxCount = 3;
  static constexpr const char* kNotReadyText = "还有玩家还没准备好";
  static constexpr const char* kTeamFullText = "队伍人数已满，不能邀请其他好友";
  static constexpr const char* kMatchingText = "队伍已开始匹配，不能邀请其他好友";
  static constexpr const char* kInvitePlayingText = "邀请失败, 对方正在游戏中";
  static constexpr const char* kInviteFailedText = "邀请失败";
  static constexpr const char* kLeftTeamFormat = "%s离开了队伍";
  static constexpr const char* kDissolvedText = "队伍已经解散";

  ArenaTeamController() : ControllerBase("ArenaTeamController") {}
  void ctor(const pf::Table& params) override;

  std::shared_ptr<ArenaTeamRootLayer> getArenaTeamRootLayer() const;

  void onEnterTransitionFinish() override;
  void backOnClicked() override;
  void reloadView() override;
  void switchMatchStatus();
  void updateTeamMembers();
  void updateInviteList();

  void arenaTeamNodeDidClickedMatch(ArenaTeamNode& node, VKButton& button) override;
  void arenaTeamNodeDidClickedCancelMatch(ArenaTeamNode& node, VKButton& button) override;
  void arenaTeamInviteListCellDidClickedInvite(ArenaTeamInviteListView& list, ArenaTeamInviteCell& cell) override;
  void arenaTeamChatNodeDidClickedSendMessage(ArenaTeamChatNode& node, VKButton& button) override;

 protected:
  void initSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;

 private:
  void handleArenaEnterTeam(const BusPayload& msg);
  void handleInviteTeam(const BusPayload& msg);
  void handleLeaveTeam(const BusPayload& msg);
  void handleMatchSucceed(const BusPayload& msg);
  void handleDealInviteTeam(const BusPayload& msg);
  void handleTeamMessage(const BusPayload& msg);
  void handleRestore(const BusPayload& msg);
  // The arena table of that room, when the room catalogue has it.
  void enterArenaTable(int roomId);
};

}  // namespace mj
