#pragma once
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

// The arena. Not built yet: the level request is only logged and there are no level data to
// clear; the team and room the profile names are kept, and no team record is held. The team
// requests are only logged, and no invitation waits.
class ArenaManager : public ManagerBase {
 public:
  virtual void requestArenaLevelInfo();
  virtual void clearArenaLevelData();
  virtual void setArenaTeamId(const std::optional<std::string>& teamId);
  virtual void setSelectedRoomId(int roomId);
  const std::optional<std::string>& getArenaTeamId() const { return arenaTeamId_; }
  std::optional<int> getSelectedRoomId() const { return selectedRoomId_; }
  // The arena team record ({status, ...}), none while the arena is not built.
  virtual std::optional<pf::Table> getArenaTeamData() const { return std::nullopt; }
  virtual void requestArenaEnterTeam();
  // The own team's status (kArenaInit without a team record).
  virtual int getTeamStatus() const;
  // Answers an invitation to the inviter's team.
  virtual void requestArenaDealInviteTeam(const pf::Table& fromUid, const pf::Table& teamId, const pf::Table& roomId,
                                          bool accept);
  virtual void requestArenaLeaveTeam();
  // Forgets the player's arena team.
  virtual void clearTeamData();
  // Whether entering a team again invites the last group's players by itself.
  bool getIsNeedAutoInviteLastGroupPlayer() const { return isNeedAutoInviteLastGroupPlayer_; }
  void setIsNeedAutoInviteLastGroupPlayer(bool invite) { isNeedAutoInviteLastGroupPlayer_ = invite; }
  // The invitations that arrived while no screen could show them: [{inviter, inviteEndTime}].
  virtual pf::Table getArenaInviteingList() const { return pf::Table::array(); }

  // The arena level records ({level, winrate, rank, ...}): the one last shown to the player and the
  // current one; none (null) until the level answer arrives.
  const pf::Table& getOldArenaLevelData() const { return oldLevelData_; }
  void setOldArenaLevelData(pf::Table data) { oldLevelData_ = std::move(data); }
  const pf::Table& getArenaLevelData() const { return levelData_; }
  void setArenaLevelData(pf::Table data) { levelData_ = std::move(data); }
  // The current level less the one last shown; 0 while either is unknown.
  int getLevelChange() const;

 private:
  std::optional<std::string> arenaTeamId_;
  std::optional<int> selectedRoomId_;
  pf::Table oldLevelData_;
  pf::Table levelData_;
  bool isNeedAutoInviteLastGroupPlayer_ = false;
};

}  // namespace mj
