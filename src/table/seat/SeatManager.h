#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "table/seat/SeatActionData.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatRoundEnd.h"
#include "table/seat/SeatVariant.h"
#include "table/seat/SeatWeakGameStore.h"
#include "services/network/SocketClient.h"
#include "platform/base/StepRunner.h"
#include "platform/base/Table.h"
#include "platform/engine/Scheduler.h"

namespace mj {

class GameRoomData;

class GameManagerBase;
class RequestBase;
class SeatManagerAiDriver;
class SeatOnlineSettleData;
class SeatWeakGameCatchUp;

// The seat driver: holds the current round and its room, receives the seat pushes, sends the seat
// requests and applies the numbered action records strictly in number order. In single play and
// weak games it answers its own requests on the bus under the pushes' names, so that one push path
// serves both kinds of table. It ends and settles each round through the round's SeatRoundEnd.
// Its init creates the robot scheduler and hands it this driver.
class SeatManager : public ManagerBase {
 public:
  SeatManager();
  ~SeatManager() override;

  void init() override;
  void initPublishListener() override;
  void didDisconnectedSocket() override;
  void didDisconnectedHttp() override;

  // Round and room.
  const std::shared_ptr<SeatData>& getSeatData() const { return seatData_; }
  void setSeatData(std::shared_ptr<SeatData> round);
  const pf::Table& getRoomData() const { return roomData_; }
  void setRoomData(pf::Table room);
  std::optional<int> getHallId() const { return hallId_; }
  void setHallId(std::optional<int> hall) { hallId_ = hall; }
  int getUid() const { return uid_; }
  void setUid(int uid) { uid_ = uid; }
  int getNumber() const { return number_.value_or(0); }
  void setNumber(int number) { number_ = number; }
  bool getIsSingle() const;
  int getSelfUid() const;
  // While a weak game is replayed the round's events are not announced.
  bool getIsRestoringForWeakGame() const { return isRestoringForWeakGame_; }
  // The mode manager of the current room's mode; none without a room or for a mode whose manager
  // is not built (logged).
  std::shared_ptr<GameManagerBase> getGameManager() const;
  static std::shared_ptr<GameManagerBase> getGameManagerOfMode(int mode);
  // Hands the restore of a lost table to the current mode manager.
  void restoreSeatData();
  // A restore request is on its way to the server.
  bool getIsRestoring() const { return restoring_; }
  bool isLocalPublish() const { return getIsSingle() || isWeakGame_; }
  // The end and settlement of the current round; none without a round.
  SeatRoundEnd* getRoundEnd() const { return roundEnd_.get(); }

  bool getIsActioning() const { return isActioning_; }
  bool getIsWeakGame() const { return isWeakGame_; }
  void setIsWeakGame(bool weak) { isWeakGame_ = weak; }
  // A game start has been received since the client started.
  virtual bool getIsDidPlayGame() const { return isDidPlayGame_; }
  // The goods id of the surrender quick-charge offer for the room (the first row of the give-up
  // recharge table that names it), 0 when none.
  virtual int getGiveUpRechargeGoodsId(int roomId) const;
  // Matching timed out: set by the search screen when it gives up, cleared by the room screen.
  bool isSearchFailed() const { return isSearchFailed_; }
  void setSearchFailed(bool failed) { isSearchFailed_ = failed; }
  std::optional<int> getActionTickTime() const { return tickTime_; }
  void setActionTickTime(int seconds) { tickTime_ = seconds; }
  std::size_t getTmpActionCount() const { return tmpActionDataArr_ ? tmpActionDataArr_->size() : 0; }

  // The action queue.
  void addActionData(const SeatActionDataPtr& record);
  void addImmediateActionData(const SeatActionDataPtr& record);
  void clearTmpAction();
  // Release builds switch the developer setting that shows every hand face up off, saving the local
  // data 0.1 s later when it was on.
  static void switchOffMingGard();

  // Numbers a proposed action as the last applied number plus one and fixes a draw's tile.
  bool checkActionData(const SeatActionDataPtr& record, std::optional<int> number = std::nullopt);

  // Requests: true once sent or answered locally, else false and the reason.
  SendResult requestAction(const SeatActionDataPtr& record, std::optional<int> number = std::nullopt);
  SendResult requestHost(int uid);
  SendResult requestNohost(int uid);
  SendResult requestLack(int uid, int lack);
  SendResult requestConfirmLose(std::optional<int> uid, bool lose, std::optional<long long> gold);
  // Asks the server for the table of uid. Local tables send nothing (false); while a request is on
  // its way nothing is sent again (true and the reason).
  SendResult requestRestore(int uid);
  // Asks the server for a seated player's equipment; the answer dresses that seat and is announced
  // as "responseEquipInfo" {data, uid, code}. An id of 0 or below gives false and "未知UID".
  SendResult requestEquipInfo(int uid);
  // The server's restore answer: the table it gives is installed without a deal.
  void responseRestore(int code, const pf::Table& data);
  void handleError(int code, const pf::Table& data);

  // Pushes (the push objects call these; tests may too).
  void onPublishStart(const pf::Table& seatTable);
  // The action record of a last-action push; a record that made no action is none and ignored.
  void onPublishLastAction(const SeatActionDataPtr& record);
  void onPublishHost(const pf::Table& data);
  void onPublishNohost(const pf::Table& data);
  void onPublishLack(const pf::Table& data);
  void onPublishConfirmLose(const pf::Table& data);
  void onPublishUserGold(const pf::Table& data);
  // The online settle message, handed on by the online mode manager (the one listener of the push):
  // taken when its game id is 0 or the round's.
  void onPublishSeatSettle(const pf::Table& data);
  void onPublishSeatSettle(const std::shared_ptr<SeatOnlineSettleData>& message);
  // The server's running-settlement record, handed to the round when it belongs to this table.
  void onPublishSeatRealTimeSettle(const pf::Table& data);

  // The round class of a game type; none, with a log line, for a type without one.
  static const SeatVariant* getSeatDataClassWithGameType(int gameType);
  // The round class of the room's game type; none without a room.
  static const SeatVariant* getSeatDataClassWithRoomData(const RoomData* room);
  // The round class of the catalogue's room of that id; none when the catalogue lacks it.
  static const SeatVariant* getSeatDataClassWithRoomId(std::optional<int> roomId);
  // The round class of the room record of a game room {room, players}.
  static const SeatVariant* getSeatDataClassWithGameRoomData(GameRoomData& gameRoom);
  // The round class of a seat table's room {hall, room, ...}: chosen by its room id, unless the
  // table names its own game type, which the round's room record takes over.
  static const SeatVariant* getSeatDataClassWithSeatRoom(const pf::Table& room);
  // The round of a server's table when the table can be played; none, after a log line that says
  // why, when the server sent a table no round can be played from (`what` names it).
  static std::shared_ptr<SeatData> playableTable(std::shared_ptr<SeatData> round, const char* what);
  // A start table is a weak game when, outside the arena, all players but one are server robots.
  bool isWeakGameWithSeatTable(const pf::Table& seatTable) const;
  // The seat table of a new single-play game of the game room's variant, dealt.
  pf::Table createSingleGame(int uid, const pf::Table& gameRoom);

  // The weak-game file, which the online mode manager keeps.
  SeatWeakGameStore& getWeakGameStore();
  void setWeakGameStore(std::shared_ptr<SeatWeakGameStore> store);
  // Installs a restored round; a weak game first replays the time that passed while it was out of
  // sight, and a weak game the player is out of is settled at once when no table shows.
  void startRestoreSeatData(std::shared_ptr<SeatData> round);
  // Cancels a running replay; the loading stays as it was.
  void stopRestoreSeatData();
  // Numbers, resolves and applies a robot's action at once (the replay); true when one was applied.
  bool immediateAction(const SeatActionDataPtr& record);

 private:
  enum class Apply { Stepped, Immediate };

  void doAction(Apply mode);
  // Runs the three checks of a queued record; false when it is dropped.
  bool acceptQueued(const SeatActionDataPtr& record);
  void didApply(const std::shared_ptr<SeatData>& round, const SeatActionDataPtr& record, bool ok);
  // Ends and settles the current round once its status says it is over.
  void settleIfEnded();
  // The arena's restore of its table; none when no arena team is held.
  std::optional<SendResult> requestArenaRestore(int uid);
  void startCatchUp(const std::shared_ptr<SeatData>& round);
  void startAiChat(const SeatData& round);
  // The replay is done: the round goes back to the screens.
  void endCatchUp();
  void saveWeakGame();
  // Sends the fields on the bus under a push name, as the socket client does for a server push.
  static void publishLocally(const char* name, const pf::Table& data);
  // The restore answer as the screens read it: the code, the model's table form and the model.
  static BusPayload restorePayload(int code, const std::shared_ptr<SeatData>& round);
  // Sends a request of class R whose answer is announced under the response event.
  template <class R>
  SendResult sendSeatRequest(const pf::Table& data, const char* responseEvent);
  // Local tables answer on the bus under the push name; others send the request.
  template <class R>
  SendResult answerOrSend(const char* pushName, const pf::Table& data, const char* responseEvent);
  void chooseDrawTile(const SeatActionDataPtr& record) const;
  // Outside single play, the equipment of every hand that has none yet is asked for.
  void requestMissingEquips(const SeatData& round);
  void responseEquipInfo(RequestBase& answer, int uid);

  int uid_ = 0;
  std::optional<int> hallId_;
  pf::Table roomData_;
  std::shared_ptr<SeatData> seatData_;
  std::unique_ptr<SeatRoundEnd> roundEnd_;
  std::optional<int> number_;
  std::optional<std::deque<SeatActionDataPtr>> tmpActionDataArr_;
  bool isActioning_ = false;
  bool isWeakGame_ = false;
  bool isDidPlayGame_ = false;
  bool isSearchFailed_ = false;
  bool isRestoringForWeakGame_ = false;
  std::optional<int> tickTime_;
  std::unique_ptr<SeatManagerAiDriver> aiDriver_;
  bool restoring_ = false;
  std::unique_ptr<pf::StepRunner> restoreHandle_;  // runs the catch-up
  std::shared_ptr<SeatWeakGameCatchUp> catchUp_;
};

}  // namespace mj
