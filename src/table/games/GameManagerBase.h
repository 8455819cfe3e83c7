#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "services/configs/GameModeConfig.h"
#include "table/games/GameRoomData.h"
#include "services/models/base/ManagerBase.h"
#include "services/models/room/RoomData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class SeatData;
class SeatPlayerData;

// Base of the game-mode managers (single play, online, private rooms, the arena). A mode manager
// holds what one stay at a table needs: the room record and the round model that the seat driver
// hands over. The table screens ask it for the room, the players, the own uid and money. The base
// picks a room of a hall by the player's money and chooses the table's tips under the daily
// limits kept on the device; everything that differs per mode is a hook.
class GameManagerBase : public ManagerBase {
 public:
  // Kinds of table tips.
  static constexpr int kCommonTipType = 1;
  static constexpr int kLimitTimeTipType = 2;
  static constexpr int kTriggerTipType = 3;

  // The answer of a room entry: the room's status for the player's money (-1 too poor, 0 fits,
  // 1 too rich), or none when there was no room.
  using EntryResult = std::optional<int>;

  // ---- fields ----
  const std::shared_ptr<GameRoomData>& getGameRoomData() const { return gameRoomData_; }
  void setGameRoomData(std::shared_ptr<GameRoomData> record) { gameRoomData_ = std::move(record); }
  bool getIsWeakGame() const { return isWeakGame_; }
  void setIsWeakGame(bool weak) { isWeakGame_ = weak; }
  const std::shared_ptr<SeatData>& getSeatData() const { return seatData_; }
  virtual std::optional<int> getShowUid() const { return showUid_; }
  virtual void setShowUid(std::optional<int> uid) { showUid_ = uid; }
  bool getIsPause() const { return isPause_; }
  void setIsPause(bool pause) { isPause_ = pause; }
  bool getKeepalive() const { return keepalive_; }
  void setKeepalive(bool keepalive) { keepalive_ = keepalive; }
  std::optional<bool> getIsNeedClearSeat() const { return isNeedClearSeat_; }
  void setIsNeedClearSeat(std::optional<bool> need) { isNeedClearSeat_ = need; }
  const RoomData* getCanUpRoomData() const { return canUpRoomData_; }
  void setCanUpRoomData(const RoomData* room) { canUpRoomData_ = room; }
  bool getIsCloseSettledLayer() const { return isCloseSettledLayer_; }
  void setIsCloseSettledLayer(bool closed) { isCloseSettledLayer_ = closed; }

  // ---- queries every mode answers the same way ----
  bool getIsSingle() const;
  bool getIsPlaying() const;
  int getSelfUid() const;
  // Beans in single play, else the gold of the profile (which counts the pending settled gold).
  std::optional<long long> getSelfGold() const;
  // The settled gold of the own player of the record, 0 without one.
  virtual std::int64_t getSelfSettleGold() const;
  // Passes the player's new money to the own player of the record.
  virtual void updateProfileGold(std::int64_t gold);
  RoomData* getRoomData() const;
  // The room being played, for the screens: the same as getRoomData.
  const RoomData* getGameRoom() const { return getRoomData(); }
  std::optional<int> getHallId() const;
  const std::vector<std::shared_ptr<SeatPlayerData>>* getPlayerDataArr() const;
  std::optional<int> getGameType() const;
  virtual std::optional<int> getPlayerCount() const;
  bool isMaxRoom() const;
  // Heads carry VIP marks everywhere but in the arena.
  bool getIsShowHeadVip() const { return getModeType() != kGameArenaMode; }

  // ---- room entry ----
  // Takes the highest room of the hall that fits the player's money, else the hall's first room.
  EntryResult quickEnterRoomWithHallId(int hallId, bool checkGold);
  EntryResult quickEnterRoom(bool checkGold);
  EntryResult enterRoomWithId(int hallId, int roomId, bool checkGold);

  // ---- mode hooks ----
  virtual bool getIsWaitReady() const { return false; }
  // Takes the round model the seat driver installs; the same model again changes nothing.
  virtual void setSeatData(std::shared_ptr<SeatData> seat);
  virtual std::optional<int> getQuickEnterHallId() const { return std::nullopt; }
  virtual std::optional<int> getModeType() const { return std::nullopt; }
  virtual EntryResult enterRoomWithData(const RoomData* /*room*/, bool /*checkGold*/) { return std::nullopt; }
  virtual bool startGame() { return false; }
  virtual bool changeGame() { return false; }
  virtual void realTimeSettle(const pf::Table& /*data*/) {}
  virtual void settle(const pf::Table& /*data*/) {}
  virtual void restoreSeatData() {}
  virtual void didEnterScene() {}
  // Leaving the table scene forgets the record (unless the room is kept) and the round model.
  virtual void didExitScene(bool keepRoom = false);
  // Forgets the round model here and in the seat driver.
  virtual void initSeatData();
  virtual void clearPlayer() {}
  // Table chat; the base has none.
  virtual std::optional<bool> requestChat(int /*uid*/, const pf::Table& /*chatData*/) { return std::nullopt; }

  // ---- table tips ----
  // The tip rows (id, typeId, content, proiority, showTime, single, hallIdArr).
  void setTableTipConfig(pf::Table rows);
  const std::vector<pf::Table>& getTableTipConfigByType(int typeId);
  std::optional<pf::Table> getCommonTip();
  std::optional<pf::Table> getLimitTimeTip(const std::optional<pf::Table>& showing);
  std::optional<pf::Table> getTriggerTip(int id);
  void initConfig() override;
  // The room as the seat driver keeps it: the catalogue row with hall, room id, base, seats,
  // variant and action time under the round's own keys.
  static pf::Table seatRoomTable(const RoomData& room);

 protected:
  // The round model of the seat driver as a room record of the mode: the model's room and its
  // own players.
  void adoptSeatData(const std::shared_ptr<SeatData>& seat);
  // Enters a gold room: the player's gold decides the status, and unless it bars the entry while
  // gold is checked, the room record (with the given players) and the seat driver take the room.
  EntryResult enterGoldRoom(const RoomData* room, bool checkGold, const std::optional<pf::Table>& players);
  void forgetSeatData() { seatData_.reset(); isWeakGame_ = false; }
  // Holds the round model alone, for a mode that keeps a room record of its own.
  void keepSeatData(std::shared_ptr<SeatData> seat) { seatData_ = std::move(seat); }

 private:
  void loadTips();

  std::shared_ptr<GameRoomData> gameRoomData_;
  bool isWeakGame_ = false;
  std::shared_ptr<SeatData> seatData_;
  std::optional<int> showUid_;
  bool isPause_ = false;
  bool keepalive_ = false;
  std::optional<bool> isNeedClearSeat_;
  const RoomData* canUpRoomData_ = nullptr;
  bool isCloseSettledLayer_ = false;

  std::optional<pf::Table> tipRows_;
  std::optional<int> tipHallId_;
  bool tipsCached_ = false;
  std::vector<pf::Table> tipLists_[3];
};

}  // namespace mj
