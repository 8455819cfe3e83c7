#pragma once
#include <memory>

#include "services/models/base/ManagerBase.h"
#include "services/models/relief/ReliefData.h"
#include "platform/base/Table.h"

namespace mj {

class GameState;

// Relief for a broke player. The online relief is the server's: the relief state of the system
// information is only logged for now, and none is offered until an online offer is set. The
// single-play bean relief is the client's own: a few reliefs a day, each paying an amount drawn by
// weight from ReliefSingleConfig, counted in a state file of its own that survives restarts and
// starts again on a new day. It also keeps whether the home screen has examined relief in this run.
class ReliefManager : public ManagerBase {
 public:
  static constexpr long long kSingleReliefsPerDay = 2;
  static constexpr const char* kSingleReliefEvent = "onSingleBeanRelief";

  ReliefManager();
  ~ReliefManager() override;

  // Loads the single-play counters, or starts them afresh.
  void init() override;
  void reloadConfig() override;
  virtual void updateReliefInfo(const pf::Table& info);
  virtual void clearLocalData();

  // What the single-play relief dialog shows: today's counts, the amounts of the table as bean
  // items, the position of the amount the next relief pays and two amounts for the other boxes.
  virtual std::shared_ptr<ReliefData> getSingleReliefData();
  virtual std::shared_ptr<ReliefData> getNetReliefData() { return netRelief_; }
  void setNetReliefData(std::shared_ptr<ReliefData> relief) { netRelief_ = std::move(relief); }
  // Online relief is held and some of today's awards are left.
  bool checkNetRelief();
  // Some of today's single-play reliefs are left; the counters of an earlier day start again first.
  bool checkSingleRelief();
  // Pays the next single-play relief into the bean store and announces kSingleReliefEvent with
  // {data = the counts before paying, code}: code 200, or RELIEF_USE_UP when none is left.
  void doGetSingleRelief();
  // The relief of the dialog: the bean relief is paid here; the online claim is not built yet.
  void doGetRelief(int alertId);
  // An online relief claim has been sent and not yet answered.
  bool getRequestingReliefAward() const { return requestingReliefAward_; }
  void setRequestingReliefAward(bool requesting) { requestingReliefAward_ = requesting; }
  bool isCheckedRelief() const { return checkedRelief_; }
  void setCheckedRelief(bool checked) { checkedRelief_ = checked; }

 private:
  void openSingleState();
  // The single-play counters, loaded on first use.
  pf::Table& beanRelief();
  static pf::Table freshBeanRelief();
  std::shared_ptr<ReliefData> singleCounts();
  void saveSingleState();

  std::shared_ptr<ReliefData> netRelief_;
  std::shared_ptr<pf::Table> singleData_;
  std::shared_ptr<GameState> singleState_;
  bool requestingReliefAward_ = false;
  bool checkedRelief_ = false;
};

}  // namespace mj
