#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

class SeatData;
class SiChuanRealTimeSettleData;

// One player's view of one running-settlement record: its label, the multiple, its gold change
// and the names of its counterparts.
class SiChuanRealTimeSettlePlayerData {
 public:
  // None when the round, the record or the uid is missing.
  static std::shared_ptr<SiChuanRealTimeSettlePlayerData> createWithSeatData(const SeatData* round,
                                                                            const SiChuanRealTimeSettleData* record,
                                                                            std::optional<int> uid);
  // For a watcher's copy of a finished table: the counterparts' names from the map.
  static std::shared_ptr<SiChuanRealTimeSettlePlayerData> createWithTable(const SiChuanRealTimeSettleData* record,
                                                                         std::optional<int> uid,
                                                                         const std::map<int, std::string>* names);

  int getUid() const { return uid_; }
  const std::optional<std::vector<int>>& getFromUids() const { return fromUids_; }
  const std::string& getFromName() const { return fromName_; }
  int getAction() const { return action_; }
  int getStatus() const { return status_; }
  long long getDeltaGold() const { return deltaGold_; }
  const SiChuanPointDataArr& getPointDataArr() const { return pointDataArr_; }
  int getAllPoint() const { return allPoint_; }
  bool getIsWinAction() const { return isWinAction_; }

  // The label of the row ("自摸(清一色 2根)", "点炮(平胡)", "刮风", ...), computed once.
  const std::string& getPointName() const;
  // "%s %d倍  %d金币 %s": label, multiple, change and counterparts.
  std::string tostring() const;

 private:
  static std::shared_ptr<SiChuanRealTimeSettlePlayerData> fromRecord(const SiChuanRealTimeSettleData& record, int uid);
  std::string patternLabel() const;

  int uid_ = 0;
  std::optional<std::vector<int>> fromUids_;
  std::string fromName_;
  int action_ = 0;
  int status_ = 0;
  long long deltaGold_ = 0;
  SiChuanPointDataArr pointDataArr_;
  int allPoint_ = 0;
  bool isWinAction_ = false;
  mutable std::optional<std::string> pointName_;
};

using SiChuanRealTimeSettlePlayerDataPtr = std::shared_ptr<SiChuanRealTimeSettlePlayerData>;

}  // namespace mj
