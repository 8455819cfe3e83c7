#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/models/seat/SeatEquipList.h"
#include "app/models/seat/SeatUserData.h"
#include "platform/base/Table.h"

namespace mj {

class RealTimeSettleSource;
class SeatTableReader;

// One player seated for one round: the player record plus ready, auto-play, robot, position and
// direction, and the gold the round has moved while its money is tracked on the client (the gold
// shown is the server's confirmed gold plus settleGold until the final settlement replaces it).
class SeatPlayerData : public SeatUserData {
 public:
  // The single-play player table of a uid (its `gold` among the profile values), or none.
  using SingleGamePlayerTableReader = std::function<std::optional<pf::Table>(int uid)>;
  // The nickname colour of a VIP level, or none for a level the catalogue lacks.
  using VipNicknameColorReader = std::function<std::optional<pf::Table>(int level)>;

  // None for an absent table; none with the error text for a malformed one.
  static std::shared_ptr<SeatPlayerData> create(const pf::Table& table, std::string* error = nullptr);

  void readTable(SeatTableReader& reader);
  // The player record's keys, then ready, host, isRobot, direction, position.
  pf::Table toTable() const override;

  bool getReady() const { return ready_; }
  void setReady(bool ready) { ready_ = ready; }
  bool getHost() const { return host_; }
  void setHost(bool host) { host_ = host; }
  bool getRobot() const { return isRobot_; }
  void setRobot(bool robot) { isRobot_ = robot; }
  int getDirection() const { return direction_; }
  void setDirection(int direction) { direction_ = direction; }
  int getPosition() const { return position_; }
  void setPosition(int position) { position_ = position; }
  long long getSettleGold() const { return settleGold_; }
  void setSettleGold(long long gold) { settleGold_ = gold; }
  bool getIsLocalSettle() const { return isLocalSettle_; }
  void setIsLocalSettle(bool local) { isLocalSettle_ = local; }
  bool getIsDidSettle() const { return isDidSettle_; }
  void setIsDidSettle(bool settled) { isDidSettle_ = settled; }

  // The equipment shown: the own player's from the bag, the others' from their `equips`.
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
  // Where VIP nickname colours are read from; installed by the VIP catalogue.
  static void setVipNicknameColorReader(VipNicknameColorReader reader);

 private:
  bool isSinglePlayer() const { return getUid() <= -1000; }
  // The gold of the single-play table of this uid, when there is one.
  std::optional<long long> singleGameGold() const;

  bool ready_ = false;
  bool host_ = false;
  bool isRobot_ = false;
  int direction_ = 0;
  int position_ = 0;
  long long settleGold_ = 0;
  bool isLocalSettle_ = false;
  bool isDidSettle_ = false;
  EquipDataArrPtr equipDataArr_;
};

using SeatPlayerDataPtr = std::shared_ptr<SeatPlayerData>;

}  // namespace mj
