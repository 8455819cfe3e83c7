#pragma once
#include <memory>
#include <optional>

#include "table/games/GameManagerBase.h"
#include "table/seat/SeatOnlineSettleData.h"
#include "table/seat/SeatWeakGameStore.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class RequestBase;

// The online mode manager: takes the player to gold tables of the game server. It enters a room,
// asks for a seat for the next round (ready), changes table, relays table chat, reacts to seat
// errors and remembers the last hall entered and how often each hall was entered (in the local
// data, for the life of the installation). Tables whose other seats are all server robots (weak
// games) are played on the device: this manager keeps them in the weak-game file, settles them
// with one request and names them to the login handshake.
class GameOnlineManager : public GameManagerBase {
 public:
  static constexpr int kMostHallEntries = 5;
  static constexpr double kLeaveDelay = 3;
  // A weak game counts as running for the login handshake this long after its last action.
  static constexpr std::int64_t kWeakGameAliveSeconds = 90;

  ~GameOnlineManager() override;
  void initPublishListener() override;

  // ---- mode hooks ----
  std::optional<int> getModeType() const override;
  std::optional<int> getQuickEnterHallId() const override { return 21; }
  bool getIsWaitReady() const override;
  EntryResult enterRoomWithData(const RoomData* room, bool checkGold) override;
  bool startGame() override;
  bool changeGame() override;
  void didExitScene(bool keepRoom = false) override;
  // Forgets the round model here and, when it is an online one, in the seat driver; a single-play
  // round runs on.
  void initSeatData() override;
  void clearPlayer() override;
  std::optional<bool> requestChat(int uid, const pf::Table& chatData) override;
  void restoreSeatData() override;

  // ---- last hall and entry counts ----
  std::optional<int> getLateHallId() const;
  void setLateHallId(std::optional<int> hallId);
  // Counts an answered entry into the hall; the local data is saved 0.1 s later.
  void addEnterHallCount(int hallId);
  // The hall entered most, once more than kMostHallEntries times; else none.
  std::optional<int> getEnterMostHall() const;

  // ---- requests ----
  SendResult requestEnter(int uid, int hall, std::optional<int> room);
  SendResult requestReady(int uid, int hall, int room);
  SendResult requestChange(int uid, int hall, int room);
  SendResult requestLeave(int uid);
  SendResult requestForceLeave(int uid);
  // The reaction to a seat error code, then "didHandleSeatError" with {code, data}.
  void handleError(int code, const pf::Table& data);
  // The own player's profile table as the only player, or none before the profile arrived.
  std::optional<pf::Table> createOnlinePlayerArr() const;

  // ---- weak games ----
  SeatWeakGameStore& getWeakGameStore();
  void setWeakGameStore(std::shared_ptr<SeatWeakGameStore> store) { weakGameStore_ = std::move(store); }
  // Stores the snapshot of the running weak game, or removes it with none.
  virtual void saveWeakGame(const std::optional<pf::Table>& seatTable);
  void saveWeakSettle(const std::optional<pf::Table>& settle);
  // The id of a weak game the server must still hear about: a stored settlement's, else the
  // snapshot's while its last action is at most 90 s old (any age once the own seat is out of
  // play); 0 for none.
  virtual int getWeakGameId();
  // The snapshot's minGold (none when the snapshot has none: a game outside the Sichuan family);
  // 0 without a snapshot.
  virtual std::optional<long long> getMinGold();
  // Removes the snapshot, stores the settlement until the server accepts it, shows the own row's
  // gold at once and sends the settlement with keepalive.
  SendResult requestSettle(const pf::Table& settle, bool keepalive);

  // ---- pushes (the push objects call these) ----
  void onPublishPlayerEnter(const pf::Table& data);
  void onPublishReady(const pf::Table& data);
  void onPublishLeave(const pf::Table& data);
  void onPublishForceLeave(const pf::Table& data);
  // A settlement of the round in play goes to the round first; then it is announced.
  void onPublishSettle(const SeatOnlineSettleDataPtr& settle, const pf::Table& data);
  void onPublishChat(const pf::Table& data);

 private:
  template <class R>
  SendResult sendSeat(const pf::Table& data, void (GameOnlineManager::*answered)(RequestBase&, const pf::Table&));
  void responseEnter(RequestBase& answer, const pf::Table& sent);
  void responseReady(RequestBase& answer, const pf::Table& sent);
  void responseChange(RequestBase& answer, const pf::Table& sent);
  void responseLeave(RequestBase& answer, const pf::Table& sent);
  void responseForceLeave(RequestBase& answer, const pf::Table& sent);
  void responseChat(RequestBase& answer, const pf::Table& sent);
  void responseSettle(RequestBase& answer);
  // A settlement still waiting for the server goes again before every enter, ready and change.
  void resendStoredSettle();
  pf::Table seatRequest(int uid, int hall, std::optional<int> room) const;
  int ownUid() const;

  std::shared_ptr<SeatWeakGameStore> weakGameStore_;
};

}  // namespace mj
