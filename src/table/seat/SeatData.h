#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "table/seat/SeatActionApplier.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "table/seat/SeatPlayerData.h"
#include "table/seat/SeatTaskData.h"
#include "table/seat/SeatWaitQueries.h"
#include "table/seat/SeatWaitWinData.h"
#include "table/seat/SeatWall.h"
#include "rules/mahjongLogic/MjData.h"
#include "rules/mahjongLogic/MjRoundSource.h"
#include "rules/mahjongLogic/MjStepTask.h"
#include "platform/base/Table.h"

namespace mj {

class DealCardManager;
class RoomData;
class SeatLocalSettleData;

// The model of one round at one table, built from its seat table: the banker, the status, the
// room, the seated players, one hand state per seat, the last two applied actions and the task.
// Its parts do the rest and are reached through it: the applier resolves claim windows of locally
// run tables and applies each numbered action to every seat, one seat per 0.05 s scheduler step;
// the wall holds the unseen tiles and bars tiles from controlled draws; the wait queries score a
// seat's waits. It knows no rule family: each family derives from it and answers the factory
// hooks (tiles, hand states, scoring, settlement); the base answers none or empty there.
class SeatData {
 public:
  using Done = std::function<void(bool applied)>;

  // A round of class T (a SeatData) from the seat table; none for an absent table.
  template <class T = SeatData>
  static std::shared_ptr<T> create(const pf::Table& seatTable) {
    if (!seatTable.is_object()) return nullptr;
    std::shared_ptr<T> round(new T(seatTable));
    round->initData();
    return round;
  }

  virtual ~SeatData();
  SeatData(const SeatData&) = delete;
  SeatData& operator=(const SeatData&) = delete;

  // Schema fields of the seat table.
  int getBid() const { return bid_; }
  void setBid(int bid) { bid_ = bid; }
  int getStatus() const { return status_; }
  // Stores the status and copies it into every hand state.
  void setStatus(int status);
  const pf::Table& getRoom() const { return room_; }
  // The catalogue's record of the round's room, which takes over the seat table's base, seats,
  // variant and action time; none (with a console line) while the catalogue lacks the room, which
  // is looked up again at the next call.
  const RoomData* getRoomData() const;
  long long getGameId() const { return gameId_; }
  void setGameId(long long gameId) { gameId_ = gameId; }
  bool getNeedDeal() const { return needDeal_; }
  void setNeedDeal(bool needDeal) { needDeal_ = needDeal; }
  std::optional<long long> getLastTime() const { return lastTime_; }
  void setLastTime(std::optional<long long> time) { lastTime_ = time; }
  const std::optional<std::vector<int>>& getBeClearUids() const { return beClearUids_; }
  // Appends a player left without gold this round; 0 is no player.
  void addBeClearUid(int uid);

  // Class-level operations (run before any round of the class exists): one per-seat table for
  // each player table, and the tile ids in play (none in the base).
  static pf::Table createPlayerCardsWithPlayers(const pf::Table& players);
  static std::vector<int> getClassCardIds() { return {}; }

  // The virtual operations of the rule variants.
  virtual void initData();
  virtual bool getIsSiChuanGame() const { return false; }
  virtual bool getIsGuiYangZhuoJiGame() const { return false; }
  virtual bool getEnableWinMore() const { return false; }
  virtual pf::Table toTable() const;
  // The log form: the round's key fields, each hand's text and the action texts.
  std::string tostring() const;
  virtual void initLastActionData();
  virtual void willRequestAction(const SeatActionDataPtr& action, int number) {
    applier_.willRequestAction(action, number);
  }
  virtual std::shared_ptr<MjStepTask> coroutineAction(const SeatActionDataPtr& action);
  virtual bool immediateActionData(const SeatActionDataPtr& action);
  virtual void didFlow();
  // Hooks of the variants with void suits and running settlement; the base plays neither.
  virtual bool checkRealTimeSettle(const pf::Table& settle);
  // Applies a running-settlement record the server pushed (checked first); the base plays none.
  virtual void addRealTimeSettle(const pf::Table& settle) { (void)settle; }
  virtual void lack(int uid, int suitType);
  virtual void confirmLose(int uid, bool lose, std::optional<long long> gold);
  virtual bool getIsAllLack() const { return true; }
  virtual bool getIsAllConfirmLose() const { return true; }
  virtual int getPlayerCount() const { return 4; }
  virtual std::vector<int> getDirectionList() const;
  virtual std::vector<int> getAllCardId() const { return getClassCardIds(); }
  // The scoring of a win of `uid` with the tile; none when the tiles do not win (the base scores
  // nothing).
  virtual std::shared_ptr<MjData> newMjData(int winnerUid, std::optional<int> fromUid, CardDataPtr winCard,
                                            int winAction) const;
  // The hand state of one seat table (the variant's hand class; the base hand state in the base).
  virtual std::shared_ptr<SeatPlayerCardsData> newPlayerCardsData(const pf::Table& table) const;
  // A new deal manager of the variant (its deal models and tile analysis); none in the base.
  virtual std::shared_ptr<DealCardManager> getDealCardManager() const { return nullptr; }
  // The settlement record of the finished round (the variant's settlement class); none in the base.
  virtual std::shared_ptr<SeatLocalSettleData> newSeatLocalSettleData() const { return nullptr; }
  virtual std::vector<int> getWinNextUids(const SeatActionDataPtr& action) const;
  // The robot decision for a seat the client plays; the base only takes a draw that is due, or the
  // discard of the drawn tile by a seat that may let go of nothing else and has no offer open.
  virtual SeatActionDataPtr getAiActionWithUid(int uid);
  // The own seat's winning tile ids, which a robot at another seat holds back from discarding.
  virtual std::vector<int> ai_beChowWinCardIdList(SeatPlayerCardsData& hand) const;
  // Tile id -> copies the drawer may not be given by a controlled draw: the missing model tiles and
  // reserved winning tiles of the first seat with a pre-arranged robot deal (none when that is the
  // own seat or the drawer itself).
  virtual std::map<int, int> ai_disabelDrawCardCountMap(const std::shared_ptr<SeatPlayerCardsData>& drawer) const;
  // The void suit to choose for a seat the client plays (a robot, or the own seat on auto-play)
  // that has none yet: its best void suit, characters when it has no preference; none otherwise.
  std::optional<int> getAiLackWithUid(int uid) const;
  // The seat's AI parameters record; none, with a warning, for a uid without a seat.
  AiParamsDataPtr getAiParamsDataWithUid(int uid) const;
  // The Guiyang game stops counting that seat's chickens; the base has none.
  virtual void stopCalculateJi(int uid) { (void)uid; }

  // Seat flags.
  std::optional<bool> ready(int uid);
  std::optional<bool> host(int uid);
  std::optional<bool> nohost(int uid);

  // Requests and claims.
  void requestActionFailed(const SeatActionDataPtr& action) { applier_.requestActionFailed(action); }
  // The action that wins the claim window opened by the last action, or none while undecided.
  SeatActionDataPtr competeAction(const SeatActionDataPtr& answer) { return applier_.competeAction(answer); }
  // Starts applying the action in steps; false while another application runs.
  bool action(const SeatActionDataPtr& action, Done onDone) { return applier_.action(action, std::move(onDone)); }
  bool getIsActing() const { return applier_.getIsActing(); }

  // End of round (the settlement flow builds on these).
  virtual void guoBiaoSettle(const SeatActionDataPtr& winAction);
  virtual void endSettle(bool keepTable);
  // Single play only: stores every player's gold, best and current streak in the single-play store.
  void savePlayer() const;
  // Puts one unseen tile, picked at random, straight onto the seat's discards; false when no tile is
  // unseen or the uid is not seated.
  bool drawAndDiscardOneCardForWeakGame(int uid) { return wall_.drawAndDiscardOneCardForWeakGame(uid); }
  const SeatActionDataPtr& getSettleActionData() const { return settleActionData_; }
  bool getIsFlow() const { return isFlow_; }

  // Round-wide queries.
  bool getIsSingle() const;
  int getModeType() const;
  // The room record's game type; none without a room record.
  std::optional<int> getGameType() const;
  bool getIsPlaying() const;
  int getSelfUid() const;
  bool getIsWeakGame() const;
  bool getIsLocalSettle() const;
  // Why the round cannot be played from the table it was built from: a hand table that was
  // refused, or a table that fails the checks of SeatTableCheck; none for a sound table.
  std::optional<std::string> getTableRefusal() const;
  bool getEnableSettleNegative() const;
  bool isContainActionData(const SeatActionDataPtr& action) const;
  std::optional<int> getCurrentActionUid() const;
  bool getIsInNextUids(int uid) const;
  std::optional<int> getHelpRobotUid() const;
  std::optional<int> getBankerDirection() const;
  std::optional<int> getCurrentActionDirection() const;
  std::optional<int> getEnableDrawUid() const;
  int getTickTime() const;
  bool hasAnyOneShang() const;
  bool isTianTingWithUid(int uid) const { return waitQueries_.isTianTingWithUid(uid); }
  std::string getFromListName(const std::optional<std::vector<int>>& uids) const;
  std::string getFromNameWithUid(int uid) const;

  // Seats.
  const std::vector<SeatPlayerDataPtr>& getPlayerDataArr() const { return playerDataArr_; }
  const std::vector<std::shared_ptr<SeatPlayerCardsData>>& getPlayerCardsDataArr() const { return playerCardsDataArr_; }
  SeatPlayerDataPtr getPlayerDataWithUid(int uid) const;
  std::shared_ptr<SeatPlayerCardsData> getPlayerCardsDataWithUid(int uid) const;
  std::optional<int> getPositionWithUid(int uid) const;
  std::optional<int> getDirectionWithUid(int uid) const;
  std::optional<int> getUidWithPosition(int position) const;
  std::optional<int> getUidWithDirection(int direction) const;
  SeatPlayerDataPtr getPlayerDataWithDirection(int direction) const;
  std::shared_ptr<SeatPlayerCardsData> getPlayerCardsDataWithDirection(int direction) const;
  std::shared_ptr<SeatPlayerCardsData> getPlayerCardsDataWithPosition(int position) const;
  bool getIsPlayingWithUid(int uid) const;
  bool getIsGiveUpWithUid(int uid) const;
  bool getIsWinEndWithUid(int uid) const;
  std::optional<bool> getIsReadyWithUid(int uid) const;
  bool getIsHostWithUid(int uid) const;
  bool getTingWithUid(int uid) const;
  long long getGoldWithUid(int uid) const;
  long long getSettleGoldWithUid(int uid) const;
  // The seat's waits with their points and the copies it cannot see; none without waits.
  std::optional<std::vector<std::shared_ptr<SeatWaitWinData>>> getPlayerCardsWaitWinArrWithUid(int uid) const {
    return waitQueries_.getPlayerCardsWaitWinArrWithUid(uid);
  }
  // For each discard that leaves the seat waiting, its waits as above; the counts are the unseen
  // copies only when unseenOnly. The hand is left as it was found. None without such discards.
  std::optional<std::map<int, std::vector<std::shared_ptr<SeatWaitWinData>>>> getPlayerCardsTingDictWithUid(
      int uid, bool unseenOnly) const {
    return waitQueries_.getPlayerCardsTingDictWithUid(uid, unseenOnly);
  }
  std::optional<int> getNeedAutoDiscardUid() const;
  int getRobotPlayerCount() const;
  // The server's gold change of one player: {uid, gold}.
  void updateGold(const pf::Table& change);
  std::optional<std::vector<int>> getEnableActionArrWithUid(int uid) const;
  std::vector<int> getOtherUids(int uid) const { return waitQueries_.getOtherUids(uid); }
  std::vector<int> getOtherNotWinAndPlayUids(int uid) const { return waitQueries_.getOtherNotWinAndPlayUids(uid); }
  std::vector<int> getOtherPlayUids(int uid) const { return waitQueries_.getOtherPlayUids(uid); }
  bool getIsXiaJiaoWithUid(int uid) const;
  // The current win streak of the seat, the own seat's when no uid is given.
  int getCurWinsWithUid(std::optional<int> uid = std::nullopt) const;
  std::vector<int> getOtherEnableShangUids(int uid, int lastActionKind, const CardDataPtr& card,
                                           std::optional<int> exceptUid, std::optional<int> kind) const {
    return waitQueries_.getOtherEnableShangUids(uid, lastActionKind, card, exceptUid, kind);
  }
  std::vector<int> getOtherEnableWinUids(int uid, const CardDataPtr& card, int kind) const {
    return waitQueries_.getOtherEnableWinUids(uid, card, kind);
  }

  // Actions.
  const SeatActionDataPtr& getLastActionData() const { return lastActionData_; }
  const SeatActionDataPtr& getExLastActionData() const { return exLastActionData_; }
  void setLastActionData(SeatActionDataPtr action);
  const SeatTaskDataPtr& getTaskData() const { return taskData_; }

  // What the scoring reads of the round.
  const MjRoundSource* getRoundSource() const { return &roundSource_; }

  // Unseen tiles (the wall).
  CardDataArr getAllCardData() const { return wall_.getAllCardData(); }
  const CardDataArr& getRemainCardDataArr() const { return wall_.getRemainCardDataArr(); }
  std::size_t getRemainCount() const { return wall_.getRemainCount(); }
  // The tiles still in the wall, hidden hands counted by their size (the compass's counter).
  int getWallCount() const { return wall_.getWallCount(); }
  int getRemainCountWithCardId(int id) const { return wall_.getRemainCountWithCardId(id); }
  int getRemainShowCountWithCardId(int uid, int id) const { return wall_.getRemainShowCountWithCardId(uid, id); }
  // The tile of the next draw: the wanted id while a copy is unseen, else a random unseen one;
  // none when the wall is exhausted. Nothing is removed here.
  std::optional<int> getOneRemainCardId(int wanted = 0) const { return wall_.getOneRemainCardId(wanted); }

 protected:
  explicit SeatData(const pf::Table& seatTable);

  void initPlayerData();
  void initPlayerCardsData();
  void initPosition();
  void initDirection();
  void initPlayerCardsDataLeftUid();
  void initTaskData();
  void initDrawWinCards();

  // Sets a flag on the player record, then on the hand state; none for an unseated uid.
  std::optional<bool> setSeatFlag(int uid, bool (SeatPlayerData::*playerOp)(), bool (SeatPlayerCardsData::*cardsOp)());

  // The barred map above; with barOwnWaits the drawer also gets no copy of its own winning tiles
  // while a model seat is barred against.
  std::map<int, int> dealModelBarredMap(const std::shared_ptr<SeatPlayerCardsData>& drawer, bool barOwnWaits) const {
    return wall_.dealModelBarredMap(drawer, barOwnWaits);
  }
  void setMinGold(long long gold) { minGold_ = gold; }

  // The steps of the base application, for the families' own step bodies.
  bool handActionToAllSeats(const SeatActionDataPtr& action) { return applier_.handActionToAllSeats(action); }
  // The applied action becomes the last one; a drawn tile leaves the unseen tiles.
  void takeAsLastAction(const SeatActionDataPtr& action) { applier_.takeAsLastAction(action); }
  bool commitAction(const SeatActionDataPtr& action) { return applier_.commitAction(action); }
  void finishAction(const SeatActionDataPtr& action) { applier_.finishAction(action); }
  void reportStepError(const std::string& what) { applier_.reportStepError(what); }

 private:
  // The applier shifts the last actions and takes drawn tiles off the wall.
  friend class SeatActionApplier;

  // The room of the table form, read back from the room record: {hall, room, base, actionTime}.
  pf::Table roomTable() const;

  // The round as the scoring reads it.
  class RoundSource : public MjRoundSource {
   public:
    explicit RoundSource(const SeatData& round) : round_(round) {}
    const MjPlayerCardsSource* getPlayerCardsDataWithUid(int uid) const override;
    const MjActionSource* getLastActionData() const override { return round_.lastActionData_.get(); }
    std::size_t getRemainCount() const override { return round_.getRemainCount(); }
    int getBid() const override { return round_.getBid(); }
    bool hasAnyOneShang() const override { return round_.hasAnyOneShang(); }
    bool isTianTingWithUid(int uid) const override { return round_.isTianTingWithUid(uid); }

   private:
    const SeatData& round_;
  };

  int bid_ = 0;
  int status_ = 0;
  pf::Table room_;
  long long gameId_ = 0;
  pf::Table players_;
  pf::Table playerCards_;
  pf::Table lastAction_;
  pf::Table exLastAction_;
  std::optional<long long> lastTime_;
  std::optional<std::vector<int>> beClearUids_;
  bool needDeal_ = false;
  pf::Table realTimeSettles_;
  std::optional<long long> minGold_;
  pf::Table task_;
  mutable RoomData* roomData_ = nullptr;
  mutable int roomGeneration_ = -1;  // the catalogue build the room record belongs to
  std::vector<int> refusedHandUids_;  // of the hand tables that could not be read

  std::vector<SeatPlayerDataPtr> playerDataArr_;
  std::vector<std::shared_ptr<SeatPlayerCardsData>> playerCardsDataArr_;
  std::map<int, SeatPlayerDataPtr> playerByUid_;
  std::map<int, std::shared_ptr<SeatPlayerCardsData>> cardsByUid_;
  SeatActionDataPtr lastActionData_;
  SeatActionDataPtr exLastActionData_;
  SeatTaskDataPtr taskData_;
  SeatActionDataPtr settleActionData_;
  bool isFlow_ = false;

  RoundSource roundSource_{*this};
  SeatWall wall_{*this};
  SeatWaitQueries waitQueries_{*this};
  // Last: a running application is stopped before the rest of the round goes.
  SeatActionApplier applier_{*this};
};

}  // namespace mj
