#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/configs/PrivateHallConfig.h"
#include "services/models/private/PrivateHeartConfig.h"
#include "services/models/private/PrivatePlayerData.h"
#include "services/models/private/PrivateRoundNumberConfig.h"
#include "services/models/private/PrivateSettingData.h"
#include "services/network/SocketClient.h"
#include "table/games/GameManagerBase.h"
#include "table/seat/SeatPrivateSettleData.h"
#include "platform/base/Table.h"

namespace mj {

class RequestBase;

// The game-mode manager of private (friend) rooms. It holds the one room the player is in, keyed
// by the host's uid: four desk positions (1 is the host's place), the onlookers, the series
// settings and their costs, the room's state through a series, who may see whose hand, and muting.
// The server decides every change; the manager mirrors the pushes and answers and announces each
// change on the bus after the model has changed.
//
// Desk positions in requests and pushes: 1-4 at the desk, 5 among the onlookers, 0 no particular
// seat. Screen directions: 0 bottom, 1 right, 2 top, 3 left; onlookers kWatchIndex.
class PrivateManager : public GameManagerBase {
 public:
  using DeskPlayers = std::map<int, PrivatePlayerDataPtr>;
  using Players = std::vector<PrivatePlayerDataPtr>;
  static constexpr int kDeskSize = 4;
  // The settle push reaches the model this long after it arrives.
  static constexpr float kSettleDelay = 1.0f;

  ~PrivateManager() override;
  void init() override;
  void initPublishListener() override;

  // ---- room state ----
  // The host of the room entered; 0 means none.
  std::int64_t getHostId() const { return hostId_; }
  virtual void setHostId(std::int64_t hostId) { hostId_ = hostId; }
  // The room number; none while an enter request is pending.
  std::optional<int> getCurrentRoomId() const { return currentRoomId_; }
  const DeskPlayers& getDeskPlayers() const { return deskPlayers_; }
  void setDeskPlayers(DeskPlayers players) { deskPlayers_ = std::move(players); }
  const Players& getWatchPlayers() const { return watchPlayers_; }
  void setWatchPlayers(Players players) { watchPlayers_ = std::move(players); }
  int getFullPlayerNumber() const { return fullPlayerNumber_; }
  void setFullPlayerNumber(int number) { fullPlayerNumber_ = number; }
  // None outside a room; kReentering while a re-entry is under way.
  std::optional<PrivateRoomStatus> getRoomStatus() const { return roomStatus_; }
  void setRoomStatus(std::optional<PrivateRoomStatus> status) { roomStatus_ = status; }
  const PrivatePlayerDataPtr& getExitPlayerData() const { return exitPlayerData_; }
  // The player's own record in the room last entered; its title is the one he wears, so the
  // achievement in use follows it as it follows the profile's.
  const PrivatePlayerDataPtr& getPrivateUserData() const { return privateUserData_; }
  void setPrivateUserData(PrivatePlayerDataPtr record);
  void setExitPlayerData(PrivatePlayerDataPtr player) { exitPlayerData_ = std::move(player); }
  const std::optional<Players>& getSortPlayersData() const { return sortPlayersData_; }
  // The four desk seats in direction order, as the last rotation drew them.
  const Players& getSeatPlayers() const { return seatPlayers_; }
  int getHostDirection() const { return hostDirection_; }
  int getNoRoomCount() const { return noRoomCount_; }
  bool getRestroe() const { return restroe_; }
  void setRestroe(bool restore) { restroe_ = restore; }
  int getEnterRoomAuth() const { return enterRoomAuth_; }
  int getEnterPosition() const { return enterPosition_; }
  void setEnterPosition(int position) { enterPosition_ = position; }
  // The host and seat of the last room invitation pushed to this player.
  std::optional<int> getInviteHostId() const { return inviteHostId_; }
  std::optional<int> getInvitePosition() const { return invitePosition_; }

  // ---- queries ----
  bool isHost() const;
  bool isInDesk(std::optional<int> uid = std::nullopt) const;
  bool isWatch(std::optional<int> uid = std::nullopt) const;
  PrivatePlayerDataPtr getDeskPlayerData(int uid) const;
  PrivatePlayerDataPtr getWatchPlayerData(int uid) const;
  PrivatePlayerDataPtr getPlayerData(int uid) const;
  int getCountInWatch() const { return static_cast<int>(watchPlayers_.size()); }
  int getCountInRoom() const { return static_cast<int>(deskPlayers_.size() + watchPlayers_.size()); }
  bool isfullDesk() const;
  // Card friends who may be invited and are not seated here; none when the card friends offer none.
  std::optional<Players> getInvitedList() const;

  // ---- lists ----
  void addPlayerData(const PrivatePlayerDataPtr& player);
  PrivatePlayerDataPtr removePlayerData(int uid);
  void changePositionPlayerData(int touid, int position);
  const Players& sortPlayers();
  std::optional<Players> mergeCardFriendData(const std::optional<std::vector<CardFriendDataPtr>>& list);
  void updateDeskStatus(int uid, bool online, int status);

  // ---- rotation ----
  void changeDeskToSeat();
  // The desk position drawn at a screen direction: 1 + ((direction - host direction) mod 4).
  int changeSeatToDesk(int direction) const;

  // ---- entry and seats ----
  GameManagerBase::EntryResult enterRoomWithData(const RoomData* room = nullptr, bool checkGold = false) override;
  std::optional<int> getModeType() const override;
  std::optional<int> getPlayerCount() const override { return kDeskSize; }
  virtual SendResult requestEnterRoom(std::int64_t touid, int type, int position);
  virtual SendResult requestExitRoom();
  SendResult requestCardFriendEnterRoom(int touid, int position);
  // Answers the invitation of the host (from the invitation push) into his room.
  virtual SendResult requestDealInviteEnterRoom(bool confirm, std::int64_t hostId);
  SendResult requestSetPlayerPosition(int touid, int position);
  SendResult requestDealInvitePlayerSeat(int fromuid, int touid, bool confirm);
  void handleError(int code, const pf::Table& data = pf::Table());

  // ---- settings, configuration and gold ----
  const PrivateHeartConfigPtr& getHeartConfig() const { return heartConfig_; }
  const std::vector<PrivateRoundNumberConfigPtr>& getRoundNumberConfig() const { return roundNumberConfig_; }
  int getPlayCostConfig() const { return playCostConfig_; }
  const PrivateSettingDataPtr& getDefaultSettingInfo() const { return defaultSettingInfo_; }
  const pf::Table& getSettingGameInfo() const { return settingGameInfo_; }
  void setSettingGameInfo(pf::Table info) { settingGameInfo_ = std::move(info); }
  std::optional<int> getGameRoomId() const { return gameRoomId_; }
  SendResult requestConfig();
  SendResult requestDefaultSettingInfo();
  virtual SendResult requestPrivateSettingRoom(std::int64_t uid, std::optional<int> applyFriendAuth,
                                               std::optional<int> enterRoomAuth, std::optional<bool> autopay);
  // The host's series choice: deposite, playType, gameNum, payType, autopay, roomId.
  SendResult requestSettingGameInfo(const pf::Table& choice);
  SendResult requestDealSettingInfo(bool confirm);
  SendResult requestHeartInfo();
  void updateDeskGold(const pf::Table& settles);
  void setPlayerGoldChanged(int uid, long long gold, std::optional<long long> owe);
  long long getOwe(std::optional<int> uid = std::nullopt) const;
  void setPlayerReady(int uid, bool ready);
  bool getPlayerReady(int uid) const;
  void setAllPlayersReady(bool ready);

  // ---- game flow ----
  void updateIsPause(std::optional<PrivateRoomStatus> status);
  const pf::Table& getCurGameInfo() const { return curGameInfo_; }
  void setCurGameInfo(pf::Table info) { curGameInfo_ = std::move(info); }
  const pf::Table& getGameRecordDetail() const { return gameRecordDetail_; }
  void setGameRecordDetail(pf::Table detail) { gameRecordDetail_ = std::move(detail); }
  const pf::Table& getRecordList() const { return recordList_; }
  SendResult requestReady();
  SendResult requestFinishTurn();
  SendResult requestPauseGame();
  SendResult requestContinueGame();
  // Nothing is sent (none) without a current game.
  std::optional<SendResult> requestGameRecordDetail();
  SendResult requestGameRecord();
  void setSeatData(std::shared_ptr<SeatData> seat) override;
  void realTimeSettle(const pf::Table&) override {}
  void settle(const pf::Table&) override {}

  // ---- hand viewing, chat and muting ----
  std::optional<std::vector<int>> getRejectlistByUid(int uid) const;
  std::optional<std::vector<int>> getRejectlistDataByUid(int uid) const { return getRejectlistByUid(uid); }
  void setRejectlistByUid(int uid, std::optional<std::vector<int>> list);
  void addUidToRejectList(int uid, int touid);
  SendResult requestApplyHandCard(int touid);
  SendResult requestDealApplyHandCard(int touid, bool confirm);
  std::optional<bool> requestChat(int uid, const pf::Table& chatData) override;
  SendResult requestMakeSilence(int touid, bool silence);
  void makePlayerSilence(int touid, bool silence);

  // ---- pushes ----
  void onPublishEnterRoom(const pf::Table& data);
  void onPublishInviteEnterRoom(const pf::Table& data);
  void onPublishExitRoom(const pf::Table& data);
  void onPublishSettingGameInfo(const pf::Table& data);
  void onPublishPrivateSettingGameInfo(const pf::Table& data);
  void onPublishDealSettingGameInfo(const pf::Table& data);
  void onPublishPauseGame(const pf::Table& data);
  void onPublishPlayerPosition(const pf::Table& data);
  void onPublishDealInviteEnterRoom(const pf::Table& data);
  void onPublishKickOut(const pf::Table& data);
  void onPublishStartGame(const pf::Table& data);
  void onPublishFinishTurn(const pf::Table& data);
  void onPublishReady(const pf::Table& data);
  void onPublishChat(const pf::Table& data);
  void onPublishMakeSilence(const pf::Table& data);
  void onPublishSettle(const SeatPrivateSettleDataPtr& settle, const pf::Table& data);
  void onPublishContinueGame(const pf::Table& data);
  void onPublishDealApplyHandCard(const pf::Table& data);
  void onPublishApplyHandCard(const pf::Table& data);

 private:
  static std::optional<int> intField(const pf::Table& data, const char* key);
  static std::optional<PrivateRoomStatus> statusField(const pf::Table& data, const char* key);
  using Answered = void (PrivateManager::*)(RequestBase&, const pf::Table&);
  template <class R>
  SendResult send(pf::Table data, Answered answered) { return sendToGameServer<R>(*this, std::move(data), answered); }
  int ownUid() const;
  // The usual answer: a failure goes to handleError, then the event with {code, data}.
  void answerWithEvent(RequestBase& answer, const char* event);
  void emptyRoom();
  void applySettle(const SeatPrivateSettleDataPtr& settle, const pf::Table& data);

  void responseEnterRoom(RequestBase& answer, const pf::Table& sent);
  void responseExitRoom(RequestBase& answer, const pf::Table& sent);
  void responseCardFriendEnterRoom(RequestBase& answer, const pf::Table& sent);
  void responseDealInviteEnterRoom(RequestBase& answer, const pf::Table& sent);
  void responseSetPlayerPosition(RequestBase& answer, const pf::Table& sent);
  void responseDealInvitePlayerSeat(RequestBase& answer, const pf::Table& sent);
  void responseConfig(RequestBase& answer, const pf::Table& sent);
  void responseDefaultSettingInfo(RequestBase& answer, const pf::Table& sent);
  void responsePrivateSettingRoom(RequestBase& answer, const pf::Table& sent);
  void responseSettingGameInfo(RequestBase& answer, const pf::Table& sent);
  void responseDealSettingInfo(RequestBase& answer, const pf::Table& sent);
  void responseHeartInfo(RequestBase& answer, const pf::Table& sent);
  void responseReady(RequestBase& answer, const pf::Table& sent);
  void responseFinishTurn(RequestBase& answer, const pf::Table& sent);
  void responsePauseGame(RequestBase& answer, const pf::Table& sent);
  void responseContinueGame(RequestBase& answer, const pf::Table& sent);
  void responseGameRecordDetail(RequestBase& answer, const pf::Table& sent);
  void responseGameRecord(RequestBase& answer, const pf::Table& sent);
  void responseApplyHandCard(RequestBase& answer, const pf::Table& sent);
  void responseDealApplyHandCard(RequestBase& answer, const pf::Table& sent);
  void responseChat(RequestBase& answer, const pf::Table& sent);
  void responseMakeSilence(RequestBase& answer, const pf::Table& sent);

  std::int64_t hostId_ = 0;
  std::optional<int> currentRoomId_;
  DeskPlayers deskPlayers_;
  Players watchPlayers_;
  int fullPlayerNumber_ = kDeskSize;
  std::optional<PrivateRoomStatus> roomStatus_;
  PrivatePlayerDataPtr exitPlayerData_;
  PrivatePlayerDataPtr privateUserData_;
  std::optional<Players> sortPlayersData_;
  Players seatPlayers_;
  int hostDirection_ = 0;
  int noRoomCount_ = 0;
  bool restroe_ = false;
  int enterRoomAuth_ = 0;
  int enterPosition_ = 0;
  std::optional<int> inviteHostId_;
  std::optional<int> invitePosition_;
  std::map<int, std::vector<int>> rejectLists_;

  PrivateHeartConfigPtr heartConfig_;
  std::vector<PrivateRoundNumberConfigPtr> roundNumberConfig_;
  int playCostConfig_ = 0;
  PrivateSettingDataPtr defaultSettingInfo_;
  pf::Table settingGameInfo_;
  std::optional<int> gameRoomId_;

  pf::Table curGameInfo_;
  pf::Table gameRecordDetail_;
  pf::Table recordList_;
};

}  // namespace mj
