#pragma once
#include <memory>
#include <optional>

#include "app/configs/IdConfig.h"
#include "app/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

class GameState;

// What single play keeps beyond a round: each single-play seat's beans, best and current win
// streak, the own player's beans being the record of the own seat (-1000). The records live in the
// robot state file ("playerArr": uid as decimal text -> {uid, gold, wins, curWins}, "KParamsArr").
// Only the record operations are here so far; profiles and robot K rows come with the rest of
// single play.
class RobotManager : public ManagerBase {
 public:
  RobotManager();
  ~RobotManager() override;

  // The common bus listeners, then the robot file (a missing or damaged one starts empty).
  void init() override;

  // The record of a single-play uid (-1000 or below), created when missing; none for other uids.
  std::optional<pf::Table> getRobotData(std::optional<int> uid);
  // Copies gold, wins and curWins (0 when missing) into the uid's record; false without values or
  // for a uid above -1000. The own seat's gold also becomes the player's beans.
  bool setRobotData(int uid, const pf::Table& values);
  // setRobotData for each entry (uid as decimal text -> values), then one save.
  void setBeanWithDict(const pf::Table& dict);
  // The player's beans: the own seat's gold, 0 without a record.
  long long getBean();
  // Sets the own seat's beans, keeping its streaks, then saves.
  void setBean(long long bean);
  // Adds to the beans of a single-play uid's record, then saves; other uids are ignored.
  void addBean(long long amount, int uid = kSelfRobotId);

 private:
  void openFile();
  pf::Table& players();
  void save();

  std::shared_ptr<pf::Table> data_;
  std::shared_ptr<GameState> state_;
  std::optional<long long> bean_;
};

}  // namespace mj
