#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/network/SocketClient.h"
#include "table/games/GameManagerBase.h"
#include "services/models/arena/ArenaMemberData.h"
#include "table/seat/SeatArenaSettleData.h"
#include "platform/base/Table.h"

namespace mj {

class RequestBase;
class SeatLocalSettlePlayerData;

// The game-mode manager of arena tables. An arena is four teams of three at three tables of four:
// table i holds the i-th member of every team. The session holds the one arena the player's team
// plays: the teams, the twelve players and their seat layout (row 1 the own table, column 1 the own
// team), the entry gold, the table settlements as they arrive, the standings of all three tables,
// watching a team-mate's table, and the battlefield reports about the other tables.
class GameArenaManager : public GameManagerBase {
 public:
  using Row = std::vector<ArenaMemberDataPtr>;  // four cells by column, empty where unknown
  using Layout = std::vector<Row>;
  static constexpr int kTeamCount = 4;
  static constexpr int kTableCount = 3;
  // The watch answer is taken this long after it arrives; a switch of watch waits the cooldown.
  static constexpr float kOnlookAnswerDelay = 1.0f;
  static constexpr float kSwitchOnlookCooldown = 5.0f;

  ~GameArenaManager() override;

  // ---- mode hooks ----
  void init() override;
  void initPublishListener() override;
  std::optional<int> getModeType() const override;
  EntryResult enterRoomWithData(const RoomData* room, bool checkGold) override;
  bool startGame() override;
  void realTimeSettle(const pf::Table&) override {}
  void settle(const pf::Table&) override {}
  void restoreSeatData() override;
  void didExitScene(bool keepRoom = false) override;
  void initSeatData() override;
  void clearPlayer() override;
  bool getIsWaitReady() const override;
  std::optional<bool> requestChat(int uid, const pf::Table& chatData) override;
  // Resets the arena's session and standings; watching, the entry gold, the members, the result
  // flags, the red-envelope list and the round model stay.
  void clear() override;

  // ---- session ----
  // {arenaId, roomId, roomBase, groupId, gameId, matchGold} of the own table.
  pf::Table getArenaGameInfo() const;
  const pf::Table& getGroupIds() const { return groupIds_; }
  void setGroupPlayers(const pf::Table& players);
  const ArenaMemberDataArr& getGroupPlayers() const { return groupPlayers_; }
  ArenaMemberDataPtr getGroupPlayerInfoByUid(int uid) const;
  void setGroupSeatPlayerInfoArr(const pf::Table& groups);
  const Layout& getGroupSeatPlayerInfoArr() const { return layout_; }
  // The own team, the player first; none without a layout.
  ArenaMemberDataArr getMyGroupPlayerDataArr() const;
  // The own table's players in column order as [{uid, isRobot, ...}]; none without a layout.
  pf::Table getMySeatPlayers() const;
  bool isMySeatPlayerByUid(int uid) const;
  // The uids of the player's team; none when no team holds him.
  std::optional<std::vector<int>> getSelfGroupMemberUids() const;
  std::optional<long long> getArenaId() const { return arenaId_; }
  int getArenaRoomId() const { return roomId_; }
  long long getRoomBase() const { return roomBase_; }
  long long getMyGroupId() const { return myGroupId_; }
  long long getMyGameId() const { return myGameId_; }
  long long getMatchGold() const { return matchGold_; }
  // uid -> seat label as the own team sees it.
  const std::map<int, std::string>& getFromNameArr() const { return fromNameArr_; }
  int getMySeatSettleNum() const { return mySeatSettleNum_; }
  const pf::Table& getWinGroupRedEnvelopeInfo() const { return winGroupRedEnvelopeInfo_; }
  std::optional<int> getLastErrorCode() const { return lastErrorCode_; }
  bool getIsRestoring() const { return restoring_; }

  // ---- requests and errors ----
  SendResult requestArenaSeatRestore(std::optional<int> uid = std::nullopt);
  void handleError(int code);

  // ---- pushes ----
  void onPublishArenaMatchGroupSucceed(const pf::Table& data);
  void onPublishArenaSeatSettle(const SeatArenaSettleDataPtr& settle, const pf::Table& data);
  void onPublishSeatRealTimeSettle(const pf::Table& data);
  void onPublishArenaSettle(const pf::Table& data);
  void onPublishArenaOnline(const pf::Table& data);
  void onPublishArenaSeatChat(const pf::Table& data);
  void onPublishArenaOnlook(const pf::Table& data);
  void onPublishArenaExitOnlook(const pf::Table& data);

  // ---- standings ----
  SendResult requestArenaSituation();
  void updatePlayerSituation(const pf::Table& message);
  const pf::Table& getPlayerSituationInfoArr() const { return playerSituationInfoArr_; }
  void setPlayerSituationInfoArr(pf::Table info) { playerSituationInfoArr_ = std::move(info); }
  const pf::Table& getSituationSettleData() const { return situationSettleData_; }
  void setSituationSettleData(pf::Table data) { situationSettleData_ = std::move(data); }
  const pf::Table& getSettlePlayerTabDict() const { return settlePlayerTabDict_; }
  // Table row (1-3) -> settled, by the last standings.
  const std::map<int, bool>& getSettledSeatIdArr() const { return settledSeatIdArr_; }
  bool getIsAllSeatSettleDone() const { return isAllSeatSettleDone_; }
  void setIsAllSeatSettleDone(bool done) { isAllSeatSettleDone_ = done; }
  bool isMyGroupWin() const { return isMyGroupWin_; }
  void setIsMyGroupWin(bool win) { isMyGroupWin_ = win; }
  bool getIsShowGroupInfo() const { return isShowGroupInfo_; }
  void setIsShowGroupInfo(bool show) { isShowGroupInfo_ = show; }
  bool isShowGroupInfo() const { return isShowGroupInfo_; }
  // The variant's settlement record of the player's entry; none when the game type is not known,
  // the uid has no entry or his table has not settled.
  std::shared_ptr<SeatLocalSettlePlayerData> getSeatSettlePlayerDataByUid(int uid) const;
  // The points a member brought into the arena, from the match push; none for a stranger.
  std::optional<long long> getMatchArenaPoint(int uid) const;
  long long getSelfRedEnvelopeReward() const;

  // ---- watching ----
  SendResult requestArenaOnlook(std::optional<int> touid);
  SendResult requestArenaExitOnlook();
  SendResult requestArenaOnlookList();
  void setOnlookers(const pf::Table& uids);
  const std::map<std::string, ArenaMemberDataPtr>& getOnlookers() const { return onlookers_; }
  ArenaMemberDataPtr getOnlookerByUid(int uid) const;
  void addOnlooker(const ArenaMemberDataPtr& member);
  void removeOnlooker(int uid);
  bool isOnlooking(int uid) const;
  bool isSelfAtOnlooking() const;
  void setOnlooking(int uid, bool onlooking);
  std::optional<int> getBeOnlookUid() const { return beOnlookUid_; }
  void setBeOnlookUid(std::optional<int> uid) { beOnlookUid_ = uid; }
  bool isBeOnlookSeatDidSettle() const { return isBeOnlookSeatDidSettle_; }
  void setBeOnlookSeatDidSettle(bool settled) { isBeOnlookSeatDidSettle_ = settled; }
  // Keeps a true copy of the live round model, rebuilt from its table form.
  void saveAsSelfSeatData();
  const std::shared_ptr<SeatData>& getSaveAsSelfSeatData() const { return saveAsSelfSeatData_; }
  void cooldownSwitchOnlook();
  bool canSwitchOnlook() const { return canSwitchOnlook_; }
  void setIsExitOnlook(bool exit) { isExitOnlook_ = exit; }
  bool isExitOnlook() const { return isExitOnlook_; }
  void setIsOnlookSwitching(bool switching) { isOnlookSwitching_ = switching; }
  bool isOnlookSwitching() const { return isOnlookSwitching_; }
  void setSwitchOnlookTouid(std::optional<int> uid) { switchOnlookTouid_ = uid; }
  std::optional<int> getSwitchOnlookTouid() const { return switchOnlookTouid_; }
  virtual void clearOnlookInfo();

  // ---- battlefield reports ----
  void generateBattlefieldReport(const pf::Table& settles, bool isSeatSettle);
  // The oldest report, taken off the queue; none when the queue is empty.
  std::optional<pf::Table> getBattlefieldReport();
  void clearBattlefieldReport() { battlefieldReports_.clear(); }
  std::size_t getBattlefieldReportCount() const { return battlefieldReports_.size(); }

 private:
  using Answered = void (GameArenaManager::*)(RequestBase&, const pf::Table&);
  template <class R>
  SendResult send(pf::Table data, Answered answered) { return sendToGameServer<R>(*this, std::move(data), answered); }
  int ownUid() const;
  // The arena a match or standings message names: members, teams, layout and stakes.
  void takeArena(const pf::Table& message);
  // Where a settlement's rows touch: the own table, the watched one, or another.
  enum class SettledTable { kOwn, kWatched, kOther };
  SettledTable tableOf(const pf::Table& settles) const;
  void countMatchInRoom(int roomId);
  void sendMatchStatistics(long long matchStart, int teamSize);
  void rebuildSituationRecord();
  pf::Table settleGroupTotals() const;

  void responseArenaSeatRestore(RequestBase& answer, const pf::Table& sent);
  void responseArenaSeatChat(RequestBase& answer, const pf::Table& sent);
  void responseArenaSituation(RequestBase& answer, const pf::Table& sent);
  void responseArenaOnlook(RequestBase& answer, const pf::Table& sent);
  void responseArenaExitOnlook(RequestBase& answer, const pf::Table& sent);
  void responseArenaOnlookList(RequestBase& answer, const pf::Table& sent);

  // session
  pf::Table groupIds_ = pf::Table::array();
  ArenaMemberDataArr groupPlayers_;
  Layout layout_;
  std::optional<long long> arenaId_;
  int roomId_ = 0;
  long long roomBase_ = 0;
  long long myGroupId_ = 0;
  long long myGameId_ = 0;
  long long matchGold_ = 0;
  std::map<int, std::string> fromNameArr_;
  int mySeatSettleNum_ = 0;
  pf::Table winGroupRedEnvelopeInfo_;
  bool restoring_ = false;
  std::optional<int> lastErrorCode_;
  // The points of every member at matching: a repeated standings message adds a settlement's
  // points to these, never to the current value.
  std::map<int, long long> matchArenaPoints_;
  // The arenas whose win has been counted, so a repeated standings message counts it once.
  std::vector<long long> countedWinArenaIds_;

  // standings
  pf::Table situationSettleData_;
  pf::Table playerSituationInfoArr_;
  pf::Table settlePlayerTabDict_ = pf::Table::object();
  std::map<int, bool> settledSeatIdArr_;
  // All three tables settled, by the last standings (the screen's flag is set back apart).
  bool lastStandingsAllDone_ = false;
  std::vector<long long> settleTotalGold_;
  std::vector<bool> groupWinStatus_;
  bool isAllSeatSettleDone_ = false;
  bool isMyGroupWin_ = false;
  bool isShowGroupInfo_ = true;
  std::deque<pf::Table> battlefieldReports_;

  // watching
  std::optional<int> beOnlookUid_;
  std::map<std::string, ArenaMemberDataPtr> onlookers_;
  std::map<std::string, bool> onlooking_;
  std::shared_ptr<SeatData> saveAsSelfSeatData_;
  bool canSwitchOnlook_ = true;
  bool isExitOnlook_ = false;
  bool isBeOnlookSeatDidSettle_ = false;
  bool isOnlookSwitching_ = false;
  std::optional<int> switchOnlookTouid_;
};

// Sends a request of class R (whose header the caller includes); its answer goes to `answered`
}  // namespace mj
