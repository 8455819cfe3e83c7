#pragma once
#include <memory>

#include "services/models/base/ManagerBase.h"
#include "services/models/relief/ReliefData.h"
#include "platform/base/Table.h"

namespace mj {

// Relief gold. Not built yet: the relief state of the system information is only logged; there is
// no local data to clear, and no relief is offered until an online offer is set. It keeps whether
// the home screen has examined relief in this run.
class ReliefManager : public ManagerBase {
 public:
  virtual void updateReliefInfo(const pf::Table& info);
  virtual void clearLocalData();
  // The relief offered in single play and online; none while nothing is offered.
  virtual std::shared_ptr<ReliefData> getSingleReliefData() { return singleRelief_; }
  void setSingleReliefData(std::shared_ptr<ReliefData> relief) { singleRelief_ = std::move(relief); }
  virtual std::shared_ptr<ReliefData> getNetReliefData() { return netRelief_; }
  void setNetReliefData(std::shared_ptr<ReliefData> relief) { netRelief_ = std::move(relief); }
  // Online relief is held and some of today's awards are left.
  bool checkNetRelief();
  // Single-play bean relief is held and some of today's awards are left.
  bool checkSingleRelief();
  // An online relief claim has been sent and not yet answered.
  bool getRequestingReliefAward() const { return requestingReliefAward_; }
  void setRequestingReliefAward(bool requesting) { requestingReliefAward_ = requesting; }
  bool isCheckedRelief() const { return checkedRelief_; }
  void setCheckedRelief(bool checked) { checkedRelief_ = checked; }

 private:
  std::shared_ptr<ReliefData> netRelief_;
  std::shared_ptr<ReliefData> singleRelief_;
  bool requestingReliefAward_ = false;
  bool checkedRelief_ = false;
};

}  // namespace mj
