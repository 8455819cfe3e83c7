#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/models/arena/ArenaLevelData.h"
#include "services/models/arena/ArenaTeamData.h"
#include "services/models/base/ManagerBase.h"
#include "services/network/SocketClient.h"
#include "services/utils/BusPayload.h"
#include "platform/base/Table.h"

namespace mj {

class FriendData;
class RequestBase;

// The lobby side of the arena. Levels: the player's level and points against the six-level table,
// the level change not yet shown, the national rank and share outranked. Rooms: the arena rooms,
// the one last chosen (kept on the device) and the one played most. Team: the player's team of
// three with its members and state, invitations sent and received, the team chat and the group
// matching; the arena table model takes over once a match succeeds.
//
// Every request returns false with "参数错误" and sends nothing when a value it needs is missing;
// every answer is announced on the bus under the request's name with its data and code.
class ArenaManager : public ManagerBase {
 public:
  // A level change nothing has shown is forgotten this long after it was noticed.
  static constexpr float kLevelChangeForgetDelay = 5;
  // An invitation received waits this long for an answer (seconds).
  static constexpr int kInviteWaitSeconds = 10;
  // The local value that opens the arena (tests and developer builds set it).
  static constexpr const char* kArenaOpenKey = "testArenaOpen";

  ~ArenaManager() override;
  void init() override;
  void initEventListener() override;
  void initPublishListener() override;
  void initConfig() override;
  void reloadConfig() override;
  void didUpdateConfig(const std::string& configName) override;

  // The arena switch: off unless the local value kArenaOpenKey is true.
  virtual bool isOpen() const;

  // ---- level and points ----
  int getArenaLevel() const { return arenaLevel_; }
  void setArenaLevel(int level) { arenaLevel_ = level; }
  long long getArenaPoint() const { return arenaPoint_; }
  void setArenaPoint(long long point) { arenaPoint_ = point; }
  // The record of the player's level; none before the first answer.
  const ArenaLevelDataPtr& getArenaLevelData() const { return levelData_; }
  void setArenaLevelData(ArenaLevelDataPtr data) { levelData_ = std::move(data); }
  // A copy of the level record before the latest change; none before the first answer.
  const ArenaLevelDataPtr& getOldArenaLevelData() const { return oldLevelData_; }
  void setOldArenaLevelData(ArenaLevelDataPtr data) { oldLevelData_ = std::move(data); }
  virtual void clearArenaLevelData();
  const pf::Table& getCurrentLevelWinrate() const { return currentLevelWinrate_; }
  void setCurrentLevelWinrate(pf::Table winrate) { currentLevelWinrate_ = std::move(winrate); }
  const pf::Table& getCurrentLevelRank() const { return currentLevelRank_; }
  void setCurrentLevelRank(pf::Table rank) { currentLevelRank_ = std::move(rank); }
  const std::vector<ArenaLevelDataPtr>& getArenaLevelDataList();
  // The record of that level number; level 1's when none has it (none when the table is empty).
  ArenaLevelDataPtr getArenaDataByLevel(int level);
  // The first record whose range holds the points; level 1's when none does.
  ArenaLevelDataPtr getArenaDataByPoint(long long points);
  // The record one level above the current one (level 1 counts as current without a record).
  ArenaLevelDataPtr getNextArenaLevelData();
  void updateArenaInfo(int level, long long points);
  // Current level less the old one (1 for a missing record). A change not shown is forgotten 5 s
  // after this call saw it.
  int getChangeArenaLevel();
  virtual SendResult requestArenaLevelInfo();

  // ---- rooms ----
  const std::vector<pf::Table>& getArenaRoomListConfig();
  // The rows offered on the arena home, in table order; built once.
  const std::vector<pf::Table>& getNeedShowArenaRoomList();
  std::optional<pf::Table> getArenaRoomConfigById(int roomId);
  // 1-based position in the room table, 0 when absent.
  int getRoomIndexByRoomId(int roomId);
  int getSelectedRoomIndex();
  std::optional<pf::Table> getSelectedArenaRoomConfig();
  int getDefaultRoomId() const { return defaultRoomId_; }
  // The room last chosen (the default room until one is), written to the device only on a change.
  std::optional<int> getSelectedRoomId() const { return selectedRoomId_; }
  virtual void setSelectedRoomId(int roomId);
  // The room the device played most, when it clearly leads; none otherwise.
  std::optional<int> getZCWRoomId() const;

  // ---- team ----
  const std::optional<std::string>& getArenaTeamId() const { return arenaTeamId_; }
  virtual void setArenaTeamId(const std::optional<std::string>& teamId);
  virtual ArenaTeamDataPtr getArenaTeamData() const { return teamData_; }
  void setArenaTeamData(ArenaTeamDataPtr team) { teamData_ = std::move(team); }
  // Forgets the team, its chat and the messages in flight; the invitations, the last members and
  // the auto-invite flag stay.
  virtual void clearTeamData();
  // The own team's status (kArenaInit without a team).
  virtual int getTeamStatus() const;
  // Sets the team's status; any status but kMatching also ends its match time.
  void changeTeamStatus(int status);
  ArenaMemberDataPtr getMemberByUid(int uid) const;
  void addTeamMember(const pf::Table& data);
  ArenaMemberDataPtr delTeamMemberByUid(int uid);
  bool isCanMatch() const;
  const std::vector<pf::Table>& getTeamMessage() const { return teamMessages_; }
  const std::map<std::string, pf::Table>& getSendingMessages() const { return sendingMessages_; }

  // ---- invitations ----
  // The friends who may be invited, and how many of them are online.
  std::vector<std::shared_ptr<FriendData>> getInviteList() const;
  int getInviteListOnlineCount() const;
  void startTickFriendInviteTime(int uid);
  void stopTickFriendInviteTime(int uid);
  // The friend's invite seconds left (0 or less when run out, stopped or not a friend).
  long long geytFriendLastInviteTime(int uid) const;
  // The invitations received and not answered: [{inviteStartTime, inviteEndTime, inviter}].
  virtual pf::Table getArenaInviteingList() const { return inviteingList_; }
  void delInviteingInfoByUid(const pf::Table& fromuid);
  const pf::Table& getInviteRoomId() const { return inviteRoomId_; }
  void setInviteRoomId(pf::Table roomId) { inviteRoomId_ = std::move(roomId); }
  const pf::Table& getInviteArenaTeamId() const { return inviteTeamId_; }
  void setInviteArenaTeamId(pf::Table teamId) { inviteTeamId_ = std::move(teamId); }
  // Whether the next team entry invites the last team members again.
  bool isNeedAutoInviteLastGroupPlayer() const { return isNeedAutoInviteLastGroupPlayer_; }
  void setIsNeedAutoInviteLastGroupPlayer(bool invite) { isNeedAutoInviteLastGroupPlayer_ = invite; }
  // The members of the team last played or matched with (the team's own list, shared).
  const std::shared_ptr<ArenaMemberDataArr>& getLastTeamMembers() const { return lastTeamMembers_; }
  void setLastTeamMembers(std::shared_ptr<ArenaMemberDataArr> members) { lastTeamMembers_ = std::move(members); }

  // ---- requests ----
  virtual SendResult requestArenaInviteTeam(int touid);
  // Answers an invitation (the inviter's fromuid, teamId and roomId as pushed).
  virtual SendResult requestArenaDealInviteTeam(const pf::Table& fromuid, const pf::Table& teamId,
                                                const pf::Table& roomId, bool result);
  // Enters the invited team (invite) or the own / a new team in the selected room.
  virtual SendResult requestArenaEnterTeam(bool invite = false);
  virtual SendResult requestArenaLeaveTeam();
  virtual SendResult requestArenaStartMatchGroup();
  virtual SendResult requestArenaCancelMatchGroup();
  virtual SendResult requestArenaSendTeamMessage(const std::string& content);

  // ---- pushes ----
  void onPublishArenaLevelChange(const pf::Table& data);
  void onPublishArenaInviteTeam(const pf::Table& data);
  void onPublishArenaDealInviteTeam(const pf::Table& data);
  void onPublishArenaEnterTeam(const pf::Table& data);
  void onPublishArenaLeaveTeam(const pf::Table& data);
  void onPublishArenaStartMatchGroup(const pf::Table& data);
  void onPublishArenaCancelMatchGroup(const pf::Table& data);
  void onPublishArenaMatchGroupFail(const pf::Table& data);
  void onPublishArenaSendTeamMessage(const pf::Table& data);
  void handleFriendStatus(const BusPayload& msg);

 private:
  using Answered = void (ArenaManager::*)(RequestBase&, const pf::Table&);
  template <class R>
  SendResult send(pf::Table data, Answered answered) { return sendToGameServer<R>(*this, std::move(data), answered); }
  static SendResult badParameters() { return {false, "参数错误"}; }
  void loadLevelList();
  void answerWithTeamStatus(RequestBase& answer, const char* event);
  std::optional<int> ownUid() const;
  void forgetLevelChangeLater(const ArenaLevelDataPtr& shown);
  int teamSize() const;
  long long secondsSinceMatch() const;
  std::string inviteResultReason(const pf::Table& data) const;

  void responseArenaLevelInfo(RequestBase& answer, const pf::Table& sent);
  void responseArenaInviteTeam(RequestBase& answer, const pf::Table& sent);
  void responseArenaDealInviteTeam(RequestBase& answer, const pf::Table& sent);
  void responseArenaEnterTeam(RequestBase& answer, const pf::Table& sent);
  void responseArenaLeaveTeam(RequestBase& answer, const pf::Table& sent);
  void responseArenaStartMatchGroup(RequestBase& answer, const pf::Table& sent);
  void responseArenaCancelMatchGroup(RequestBase& answer, const pf::Table& sent);
  void responseArenaSendTeamMessage(RequestBase& answer, const pf::Table& sent);

  int arenaLevel_ = 0;
  long long arenaPoint_ = 0;
  std::optional<std::vector<ArenaLevelDataPtr>> levelList_;
  ArenaLevelDataPtr levelData_;
  ArenaLevelDataPtr oldLevelData_;
  pf::Table currentLevelWinrate_;
  pf::Table currentLevelRank_;
  std::optional<std::vector<pf::Table>> roomList_;
  std::optional<std::vector<pf::Table>> shownRoomList_;
  int defaultRoomId_ = 5031;
  std::optional<int> selectedRoomId_;

  std::optional<std::string> arenaTeamId_;
  ArenaTeamDataPtr teamData_;
  std::map<std::string, pf::Table> sendingMessages_;
  std::vector<pf::Table> teamMessages_;
  pf::Table inviteingList_ = pf::Table::array();
  pf::Table inviteRoomId_;
  pf::Table inviteTeamId_;
  std::shared_ptr<ArenaMemberDataArr> lastTeamMembers_ = std::make_shared<ArenaMemberDataArr>();
  bool isNeedAutoInviteLastGroupPlayer_ = false;
};

}  // namespace mj
