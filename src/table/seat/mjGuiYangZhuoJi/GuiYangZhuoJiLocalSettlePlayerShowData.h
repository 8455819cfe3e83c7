#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

class SeatData;

// One row of a Guiyang settlement: a payment of one pattern between a seat and its
// counterparties, received (status true) or paid. Equal rows are merged into one with a count.
class GuiYangZhuoJiLocalSettlePlayerShowData {
 public:
  // None (with a log line) without a round, uid, counterparties, pattern row or room record.
  static std::shared_ptr<GuiYangZhuoJiLocalSettlePlayerShowData> createWithSeatData(const SeatData* round, int uid,
                                                                                   int pointId,
                                                                                   const std::vector<int>& fromUids,
                                                                                   bool receives);

  int getUid() const { return uid_; }
  void setUid(int uid) { uid_ = uid; }
  const std::vector<int>& getFromUids() const { return fromUids_; }
  void setFromUids(std::vector<int> uids) { fromUids_ = std::move(uids); }
  const std::string& getFromName() const { return fromName_; }
  void setFromName(std::string name) { fromName_ = std::move(name); }
  bool getStatus() const { return status_; }
  void setStatus(bool receives) { status_ = receives; }
  long long getDeltaGold() const { return deltaGold_; }
  void setDeltaGold(long long gold) { deltaGold_ = gold; }
  const std::shared_ptr<GuiYangZhuoJiPointDataBase>& getPointData() const { return pointData_; }
  void setPointData(std::shared_ptr<GuiYangZhuoJiPointDataBase> point) { pointData_ = std::move(point); }
  int getNum() const { return num_; }
  void setNum(int num) { num_ = num; }
  long long getAllPoint() const { return allPoint_; }
  void setAllPoint(long long point) { allPoint_ = point; }

  // Whether the row is merged into this one: same pattern, counterparties' name and direction.
  bool isSameAs(const GuiYangZhuoJiLocalSettlePlayerShowData& row) const;
  // Counts one more equal row.
  void addOne();

 private:
  int uid_ = 0;
  std::vector<int> fromUids_;
  std::string fromName_;
  bool status_ = false;
  long long deltaGold_ = 0;
  std::shared_ptr<GuiYangZhuoJiPointDataBase> pointData_;
  int num_ = 1;
  long long allPoint_ = 0;
};

using GuiYangZhuoJiLocalSettlePlayerShowDataPtr = std::shared_ptr<GuiYangZhuoJiLocalSettlePlayerShowData>;

}  // namespace mj
