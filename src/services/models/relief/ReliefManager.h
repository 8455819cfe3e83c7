#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "services/models/relief/ReliefData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class GameState;

// Relief for a broke player. The online relief is the server's: it sends the offer (with the
// system information, on request) and credits the gold it pays; the client only shows the offer
// and asks for the award, one request at a time. The single-play bean relief is the client's own: a few reliefs a day, each paying an amount drawn by
// weight from ReliefSingleConfig, counted in a state file of its own that survives restarts and
// starts again on a new day. It also keeps whether the home screen has examined relief in this run.
class ReliefManager : public ManagerBase {
 public:
  static constexpr long long kSingleReliefsPerDay = 2;
  static constexpr const char* kSingleReliefEvent = "onSingleBeanRelief";
  static constexpr const char* kReliefInfoEvent = "responseReliefInfo";
  static constexpr const char* kReliefEvent = "responseRelief";
  static constexpr const char* kNoReliefMessage = "没有救济信息";
  static constexpr const char* kRequestingMessage = "救济领取中...";

  ReliefManager();
  ~ReliefManager() override;

  // Loads the single-play counters, or starts them afresh.
  void init() override;
  void reloadConfig() override;
  void didChangeDay() override;
  void didDisconnectedSocket() override { dropNetRelief(); }
  void didDisconnectedHttp() override { dropNetRelief(); }
  // The relief fields of the system information: they become the online offer.
  virtual void updateReliefInfo(const pf::Table& info);
  virtual void clearLocalData();

  SendResult requestReliefInfo(std::int64_t uid);
  // Asks for the award of `relief` (default the held offer); refused without an offer or while
  // an earlier request waits for its answer. A send the socket refuses lets the next one go.
  SendResult requestReliefAward(std::int64_t uid, std::shared_ptr<ReliefData> relief = nullptr);
  SendResult doGetNetRelief();
  long long getNetReliefRemainCount() const;
  long long getDidAwardTimes() const;
  bool getDidGetAllRelief() const { return didGetAllRelief_; }
  void setDidGetAllRelief(bool all) { didGetAllRelief_ = all; }
  std::shared_ptr<ReliefData> getReliefData() const { return netRelief_; }
  void setReliefData(std::shared_ptr<ReliefData> relief) { netRelief_ = std::move(relief); }

  // What the single-play relief dialog shows: today's counts, the amounts of the table as bean
  // items, the position of the amount the next relief pays and two amounts for the other boxes.
  virtual std::shared_ptr<ReliefData> getSingleReliefData();
  virtual std::shared_ptr<ReliefData> getNetReliefData() { return netRelief_; }
  void setNetReliefData(std::shared_ptr<ReliefData> relief) { netRelief_ = std::move(relief); }
  // Online relief is held and some of today's awards are left.
  bool checkNetRelief() const;
  // Some of today's single-play reliefs are left; the counters of an earlier day start again first.
  bool checkSingleRelief();
  // Pays the next single-play relief into the bean store and announces kSingleReliefEvent with
  // {data = the counts before paying, code}: code 200, or RELIEF_USE_UP when none is left.
  void doGetSingleRelief();
  // The relief of the dialog: the bean relief is paid here, the online one asked of the server.
  void doGetRelief(int alertId);
  // An online relief claim has been sent and not yet answered.
  bool getRequestingReliefAward() const { return requestingReliefAward_; }
  void setRequestingReliefAward(bool requesting) { requestingReliefAward_ = requesting; }
  bool isCheckedRelief() const { return checkedRelief_; }
  void setCheckedRelief(bool checked) { checkedRelief_ = checked; }

 private:
  void dropNetRelief();
  void onReliefInfo(RequestBase& answer, const pf::Table& sent);
  void onReliefAward(RequestBase& answer, const std::shared_ptr<ReliefData>& sent);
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
  bool didGetAllRelief_ = false;
  bool checkedRelief_ = false;
};

}  // namespace mj
