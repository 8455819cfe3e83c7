#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

class RequestBase;

// The player's red-envelope account for the running application: the balance (in fen, as every
// amount here), the own withdrawals, the envelope code and WeChat binding a withdrawal needs, the
// queue of other players' gains the withdraw tab shows as a ticker, the feature switch, and the
// dialog's tab and rebate tables. Nothing of it is stored: it lives until the next answer replaces
// it. Every answer is announced on the bus, whatever its code, after the state has been updated.
class HongBaoManager : public ManagerBase {
 public:
  static constexpr const char* kInfoEvent = "responseGetHongBaoInfo";
  static constexpr const char* kRecordEvent = "responseGetHongBaoRecord";
  static constexpr const char* kRecycleEvent = "responseHongBaoRecycle";
  static constexpr const char* kNoUidMessage = "参数错误";
  static constexpr std::size_t kShownRecordLimit = 50;
  static constexpr long long kLuckyTab = 1;

  // A rebate row with its computed columns isTimesOver and remainTimes; views change it in place.
  using GoodsRow = std::shared_ptr<pf::Table>;

  void init() override;
  void initConfig() override;
  void reloadConfig() override;

  virtual void setEnable(bool enable);
  virtual bool isEnable() const { return enable_; }
  long long getRemainMoney() const { return remainMoney_; }
  // Rows of time, red (fen) and status (1 succeeded, 2 failed, else in progress), in server order.
  const std::vector<pf::Table>& getExtractDetailList() const { return extractDetailList_; }
  const std::optional<std::string>& getHongBaoCode() const { return hongBaoCode_; }
  std::optional<bool> isBindWx() const { return isBindWx_; }
  // Ticker records (nickname, red, time) received and not yet shown.
  const std::deque<pf::Table>& getHongBaoGetRecord() const { return hongBaoGetRecord_; }
  // Ticker records shown, oldest first, at most kShownRecordLimit.
  const std::deque<pf::Table>& getShowedHongBaoGetRecord() const { return showedHongBaoGetRecord_; }
  std::optional<std::int64_t> getLastRecordTime() const { return lastRecordTime_; }

  // The tab rows to show. The lucky tab is left out unless the seven-day envelope sign-in runs and
  // its day-7 envelope has not been seen; the call that first sees it taken still shows the tab.
  std::vector<pf::Table> getHongBaoAlertTabConfig();
  // The rebate rows (the held objects) with their purchases counted from the pay record.
  std::vector<GoodsRow> getFanLiHongBaoGoodsConfig();
  // The first pending record, taken off the queue (none when empty), and how many are left.
  std::pair<std::optional<pf::Table>, std::size_t> getNextNeedShowedHongBaoGetRecord();
  const std::deque<pf::Table>& addShowedHongBaoGetRecord(pf::Table record);

  // Each needs the stored player id: without one nothing is sent and kNoUidMessage comes back.
  virtual SendResult requestGetHongBaoInfo();
  // Asks for the gains after the newest record held, or after the last login before the first.
  SendResult requestGetHongBaoRecord();
  SendResult requestHongBaoRecycle(long long level, long long version);

 private:
  void loadConfig(bool reload);
  void onInfo(RequestBase& answer, const pf::Table& sent);
  void onRecord(RequestBase& answer, const pf::Table& sent);
  void onRecycle(RequestBase& answer, const pf::Table& sent);

  bool enable_ = false;
  long long remainMoney_ = 0;
  std::vector<pf::Table> extractDetailList_;
  std::optional<std::string> hongBaoCode_;
  std::optional<bool> isBindWx_;
  std::deque<pf::Table> hongBaoGetRecord_;
  std::deque<pf::Table> showedHongBaoGetRecord_;
  std::optional<std::int64_t> lastRecordTime_;
  bool configLoaded_ = false;
  std::vector<pf::Table> hongBaoAlertTabConfig_;
  std::vector<GoodsRow> fanLiHongBaoGoodsConfig_;
};

}  // namespace mj
