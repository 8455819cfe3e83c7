#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "services/configs/IdConfig.h"
#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

class GameState;
class KParamsData;

// What single play keeps beyond a round: each single-play seat's beans, best and current win
// streak, the own player's beans being the record of the own seat (-1000). The records live in the
// robot state file ("playerArr": uid as decimal text -> {uid, gold, wins, curWins}, "KParamsArr":
// the robots' K rows). Every grant or charge of beans passes through here. The robots' profiles
// come from the single-play robot table.
class RobotManager : public ManagerBase {
 public:
  RobotManager();
  ~RobotManager() override;

  // The common bus listeners, then the robot file (a missing or damaged one starts empty).
  void init() override;
  // The robot profiles, by uid.
  void initConfig() override;
  void reloadConfig() override;

  // The record of a single-play uid (-1000 or below), created when missing; none for other uids.
  std::optional<pf::Table> getRobotData(std::optional<int> uid);
  // Copies gold, wins and curWins (0 when missing) into the uid's record; false without values or
  // for a uid above -1000. The own seat's gold also becomes the player's beans.
  bool setRobotData(int uid, const pf::Table& values);
  // setRobotData, then a save 0.1 s later when it took the values.
  bool saveRobotData(int uid, const pf::Table& values);
  // setRobotData for each entry (uid as decimal text -> values), then one save.
  void setBeanWithDict(const pf::Table& dict);
  // The player's beans: the own seat's gold, 0 without a record.
  long long getBean();
  // Sets the own seat's beans, keeping its streaks, then saves; a single table on screen re-reads
  // the player's money.
  void setBean(long long bean);
  // Adds to the beans of a single-play uid's record (never below 0), then saves; other uids and a
  // change of 0 are ignored.
  void addBean(long long amount, int uid = kSelfRobotId);

  // The player table of a single game: the record with the profile (nickname, sex, title, lv,
  // city) of the robot or, for the own seat, of the player's settings; none without a record.
  std::optional<pf::Table> getSingleGamePlayerTable(int uid);
  // The profile row of a robot, or none.
  const pf::Table* getRobotInfoWithUid(int uid);

  // The robots' K rows.
  const std::vector<std::shared_ptr<KParamsData>>& getAiKParams() const { return kParams_; }
  // Takes the plain rows; a list that differs from the file's is stored and saved 0.1 s later.
  void setAiKParams(const pf::Table& rows);
  // The i-th K row, or the default row when there is none.
  std::shared_ptr<KParamsData> getAiKParamsWithIndex(std::size_t index) const;

 private:
  void openFile();
  pf::Table& players();
  void save();

  std::shared_ptr<pf::Table> data_;
  std::shared_ptr<GameState> state_;
  void setCachedBean(long long bean);

  std::optional<long long> bean_;
  std::optional<std::map<int, pf::Table>> profiles_;
  std::vector<std::shared_ptr<KParamsData>> kParams_;
};

}  // namespace mj
