#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "table/seat/SeatEquipList.h"
#include "services/models/user/UserData.h"
#include "platform/base/Result.h"
#include "platform/base/Table.h"

namespace mj {

class RealTimeSettleSource;

// One player seated for one round: the player record plus ready, auto-play, robot, position and
// direction, and the gold the round has moved while its money is tracked on the client (the gold
// shown is the server's confirmed gold plus settleGold until the final settlement replaces it).
class SeatPlayerData : public UserData {
 public:
  // The single-play player table of a uid (its `gold` among the profile values), or none.
  using SingleGamePlayerTableReader = std::function<std::optional<pf::Table>(int uid)>;

  // Built from a seat table entry; create checks the entry first.
  explicit SeatPlayerData(const pf::Table& table);

  // None for an absent table; none for a malformed one (a key of the wrong
  // type).
  static std::shared_ptr<SeatPlayerData> create(const pf::Table& table);
  // The record (none for an absent table), or why the table is refused.
  static pf::Result<std::shared_ptr<SeatPlayerData>> read(const pf::Table& table);

  static const Schema& schema();
  const char* getClassName() const override { return "SeatPlayerData"; }
  const Schema& getSchema() const override { return schema(); }

  // The player record's keys, then ready, host, isRobot, direction, position.
  pf::Table toTable() const override;

  bool getReady() const { return getField("ready") == true; }
  void setReady(bool ready) { setField("ready", ready); }
  bool getHost() const { return getField("host") == true; }
  void setHost(bool host) { setField("host", host); }
  bool getRobot() const { return getField("isRobot") == true; }
  void setRobot(bool robot) { setField("isRobot", robot); }
  int getDirection() const { return intField("direction"); }
  void setDirection(int direction) { setField("direction", direction); }
  int getPosition() const { return intField("position"); }
  void setPosition(int position) { setField("position", position); }
  long long getSettleGold() const { return settleGold_; }
  void setSettleGold(long long gold) { settleGold_ = gold; }
  bool getIsLocalSettle() const { return isLocalSettle_; }
  void setIsLocalSettle(bool local) { isLocalSettle_ = local; }
  bool getIsDidSettle() const { return isDidSettle_; }
  void setIsDidSettle(bool settled) { isDidSettle_ = settled; }

  // The equipment shown, as the table's plain entries: the own player's from the bag, the others'
  // from their `equips`. (The player record's equipment records stay under UserData's name.)
  EquipDataArrPtr getEquipDataArr() { return SeatEquipList::resolve(getUid(), equipDataArr_); }
  void setEquipDataArr(EquipDataArrPtr equips) { equipDataArr_ = std::move(equips); }

  std::string getFromName() const;
  bool ready();
  bool host();
  bool nohost();
  void didWin();
  void didLose();
  void didTie();
  void addSettleGold(long long delta);
  // A running settlement of a locally tracked round moves gold and settleGold together.
  void realTimeSettle(const RealTimeSettleSource* settle);
  // A settlement already in the table the round is rebuilt from: its gold already holds it.
  void initRealTimeSettle(const RealTimeSettleSource* settle);
  // The server's final gold; afterwards nothing the round does changes the gold again.
  void didSettle(long long gold);
  // Gold after giving up (lose) or topping up to play on; false once settled.
  bool confirmLose(bool lose, std::optional<long long> gold);
  void updateProfileGold(std::optional<long long> gold);
  // The gold the server knows: without this round's running result.
  long long getConfirmGold() const;

  // Where single-play balances are read from; installed by the single-play store.
  static void setSingleGamePlayerTableReader(SingleGamePlayerTableReader reader);
  static bool hasSingleGamePlayerTableReader();

 private:
  bool isSinglePlayer() const { return getUid() <= -1000; }
  // The gold of the single-play table of this uid, when there is one.
  std::optional<long long> singleGameGold() const;

  long long settleGold_ = 0;
  bool isLocalSettle_ = false;
  bool isDidSettle_ = false;
  EquipDataArrPtr equipDataArr_;
};

using SeatPlayerDataPtr = std::shared_ptr<SeatPlayerData>;

}  // namespace mj
