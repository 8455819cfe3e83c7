#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/PayTypeData.h"
#include "services/network/SocketClient.h"
#include "services/utils/AppMiddleManagerCallbacks.h"
#include "platform/engine/Scheduler.h"

namespace mj {

class RequestBase;

// Payment: the pay types this device and configuration may offer and the one to recommend, the
// online switches of payment, the pay limits and the pay-error score, the pay record with the paid
// counts, and real-money purchases from their checks to the server's verdict. The native layer
// only reports that a payment was submitted; an order becomes paid only by the game server's push
// or the pay server's answer.
class PayManager : public ManagerBase {
 public:
  ~PayManager() override;
  void init() override;
  void clear() override;
  void initPublishListener() override;
  void initConfig() override;
  void reloadConfig() override;
  void didUpdateConfig(const std::string& configName) override;

  // ---- Pay types (PayManager.cpp)
  const std::map<int, PayTypeDataPtr>& getPayTypeDataDict();
  PayTypeDataPtr getPayTypeDataWithId(int payType);
  // The pay types besides SMS that goods may be offered with, in the offered list's order.
  virtual std::vector<int> getOtherPayTypeIdList();
  // Whether this device can pay with the type now.
  virtual bool enablePayType(int payType);
  virtual bool getIsSupportSmsPay();
  virtual bool getDidInstallWeiXin();
  // The billing ids the device lets SMS pay; {0} when it supports no SMS pay at all.
  virtual const std::vector<int>& getEnableSmsPayGoodsIdList();
  bool isEnableSmsPayWithJfid(int jfid);
  // The player's default pay type, 0 for none (SMS reads 0 while it is not recommended).
  virtual int getDefaultPayType();
  void setDefaultPayType(int payType);
  // The pay type to offer for the goods, none when there is no preference.
  virtual std::optional<int> getGoodsRecommendPayType(const GoodsData& goods);
  // The display name of the pay type, empty for a type without one.
  virtual std::string getPayTypeName(int payType);
  // The three test pay types (success, failure, unknown result) of developer builds.
  static bool isTestPayType(int payType);
  // The pay types a goods without SMS would be offered with.
  virtual std::vector<int> getPayTypeList() { return getOtherPayTypeIdList(); }

  // ---- Online switches and values (PayManager.cpp)
  virtual bool isOpen();
  virtual bool isOpenAd();
  virtual bool smsIsNeedConfirm();
  virtual bool isNeedStoreConfirm();
  virtual std::string getConfirmTitle();
  virtual std::string getRmbFormat();
  // Lowest and highest goods price offered; -1 for no bound. Read once.
  virtual double getMinRmb();
  virtual double getMaxRmb();
  std::string getOtherName();
  std::string getOtherIcon();
  std::string getOtherIconSmall();

  // ---- Payment flow (PayManagerFlow.cpp)
  // What starting a payment gave: started, the order (if one was made) and, only without an
  // order, the failure text.
  struct PayStart {
    bool started = false;
    OrderDataPtr order;
    std::string message;
  };
  virtual PayStart payGoods(const std::shared_ptr<const GoodsData>& goods, int payType, const std::string& reason);
  // A native payment result. It moves only an order started in this run by the player named in
  // it, and never further than the submit stage; any other result is only logged.
  virtual void didPay(const PayCallbackResult& result);
  // The next number of the order random pool: each of 0-99 once in every 100 draws.
  int getOrderRandNum();
  // A client-made order id for the test payments.
  static std::string newOrderId(std::int64_t uid, int goodsId);
  // A payment is in progress; a result that came while the app was away leaves it set.
  bool getIsPay() const { return isPay_; }
  void onEnterBackground() { inBackground_ = true; }
  void onEnterForeground();
  // An order reached the status of a successful payment: the luck line learns the amount paid
  // (the order's price, else the goods' price, else 0).
  virtual void didPaySuccess(const OrderData& order, std::optional<double> orderPrice = std::nullopt);

  // ---- Orders (PayManagerOrders.cpp)
  const std::vector<OrderDataPtr>& getOrderList() const { return orderList_; }
  void addOrderData(const OrderDataPtr& order);
  // The stored order of the id at the earliest stage (the first of those); none for an empty id.
  OrderDataPtr getProperOrderData(const std::string& orderId) const;
  // True when a is at an earlier stage than b.
  static bool orderCompare(const OrderData& a, const OrderData& b);
  // The stage rank of a status: 3 call, 2 submit, 1 final; none for a status outside them.
  static std::optional<int> stageRank(std::optional<int> status);
  // Moves the stored order forward to the incoming one's status and tells everyone; returns the
  // stored order, none after an accepted move of an order without goods.
  OrderDataPtr updateOrderData(const OrderDataPtr& incoming);
  std::optional<bool> getDidConfirmedOrderByGoodsId(int goodsId) const;
  void setDidConfirmedOrderByyGoodsId(int goodsId, bool flag);
  // The counters of a paid order: default pay type, paid flags and count, the luck line.
  void didPaySuccussful(const OrderData& order);
  // The game server's order push: anything but paid counts as failed.
  void onPublishPayResult(const OrderDataPtr& order);

  // ---- Polling the pay server (PayManagerPolling.cpp)
  void addPollingOrderData(const OrderDataPtr& order);
  const std::vector<OrderDataPtr>& getPollingOrderList() const { return pollingList_; }
  std::optional<pf::Scheduler::TimerId> getPollingHandler() const { return pollingHandler_; }
  void setPollingHandler(std::optional<pf::Scheduler::TimerId> handler) { pollingHandler_ = handler; }
  void startPollingOrder();
  void stopPollingOrder();
  void pollingOrder();
  // Sends the pay server's order query when the pay address may be used; always true.
  bool requestOrderResultJson(const OrderDataPtr& order);
  void responseOrderResultJson(int code, const OrderDataPtr& answer, const OrderDataPtr& queried);
  // Release builds query only an https address (certificates are checked); developer builds also
  // plain http. Without a host there is no pay server.
  static bool isPayServerUsable(const std::string& baseUrl, bool release);
  static constexpr int kMaxPollingCount = 3;
  static constexpr float kFirstPollingDelay = 5;
  static constexpr float kPollingInterval = 10;

  // ---- Pay limits and the pay-error score (PayManagerLimits.cpp)
  // Counts one limited payment (price in fen) of the pay type.
  void payLimit(double price, int payType, const std::string& errorCode);
  // True when the type's day or month limits refuse it.
  bool checkPayLimit(int payType);
  // True with the seconds left while a limited type must still wait; else starts a new wait.
  std::pair<bool, std::int64_t> checkIntervalForLimitPayType(int payType);
  std::optional<std::int64_t> getLimitPayTime() const { return limitPayTime_; }
  void setLimitPayTime(std::optional<std::int64_t> time) { limitPayTime_ = time; }
  void didPayErrorCode(const std::optional<std::string>& payname, const std::string& errorCode);
  void clearPayErrorCodeScore();
  int getPayErrorScore() const;
  const std::map<std::string, int>& getPayErrorCodeMap();
  std::optional<int> getPayErrorCodeScore(const std::string& key);
  bool getIsNotRecommendSmsPay() const;

  // ---- Pay record and paid counts (PayManagerRecord.cpp)
  int getPayCount(int goodsId);
  void setPayCount(int goodsId, int count);
  // A payment succeeded today.
  virtual bool getTodayDidPay();
  void setTodayDidPay(bool didPay);
  virtual SendResult requestGetPayRecord();
  void responseGetPayRecord(const RequestBase& answer);
  // One more purchase of the goods in the record held; nothing before the first answer.
  void addRecord(int goodsId);
  struct PayRecord {
    int id = 0;
    int count = 0;
    std::int64_t lastPayTime = 0;
  };
  std::optional<PayRecord> getPayRecordByGoodsId(int goodsId) const;
  bool isGoodsHavetoPayRecord(int goodsId) const { return getPayRecordByGoodsId(goodsId).has_value(); }
  int getTheCountOfGoodsPayRecords(int goodsId) const;
  bool isBoughtGoods() const { return payRecord_ && !payRecord_->empty(); }

 private:
  std::vector<int> parsedPayTypeList(const char* key);
  const std::vector<int>& cachedList(std::optional<std::vector<int>>& cache, const char* key);
  void buildPayTypeDataDict();
  void buildPayErrorCodeMap();
  // Adds the score of a limit's code and tells whether the sum reached the cap.
  bool reachedLimit(double sum, const char* capKey);
  void clearMonthLimits();
  std::string payCountKey(int goodsId) const;

  std::optional<std::map<int, PayTypeDataPtr>> payTypeDataDict_;
  std::optional<std::map<std::string, int>> payErrorCodeMap_;
  std::optional<std::vector<int>> offeredList_, reviewList_, supportList_, otherList_;
  std::optional<bool> supportSmsPay_, installWeiXin_;
  std::optional<std::vector<int>> enableSmsGoodsIds_;
  std::optional<double> minRmb_, maxRmb_;
  std::optional<int> lastDefaultPayType_;
  std::map<std::string, bool> limitedThisRun_;
  std::optional<std::int64_t> limitPayTime_;
  std::optional<std::vector<PayRecord>> payRecord_;

  // ---- Flow and orders
  PayStart refuse(const std::shared_ptr<const GoodsData>& goods, int payType, const std::string& reason,
                  const std::string& message);
  PayStart startTestPayment(const OrderDataPtr& order, int fen);
  PayStart startNativePayment(const OrderDataPtr& order, int fen);
  OrderDataPtr startedOrder(const std::shared_ptr<const GoodsData>& goods, int payType, const std::string& reason);
  void rememberStarted(const OrderDataPtr& order, int fen);
  void sendTestPayMessage(const std::string& orderId, int payType);
  bool acceptsMove(const OrderData& stored, const OrderData& incoming);
  void announceMove(const OrderDataPtr& stored, const OrderData& incoming);
  void didPayOrder(const OrderDataPtr& stored, const OrderData& incoming);
  void reportStatus(const OrderData& order, bool final);
  // A failed copy of the order, applied as the client's own verdict.
  void failOrder(const OrderDataPtr& order, const std::string& errorMsg, bool timedOut);
  void handleOrderAnswer(long httpStatus, const std::string& body, const OrderDataPtr& queried);
  void toastPayOutcome(const std::string& text);
  void scheduleSelf();

  std::vector<OrderDataPtr> orderList_;
  std::map<int, bool> confirmedOrders_;
  std::vector<OrderDataPtr> pollingList_;
  std::optional<pf::Scheduler::TimerId> pollingHandler_;
  std::optional<pf::Scheduler::TimerId> firstPollingTick_;
  bool isPay_ = false;
  bool inBackground_ = false;
  std::vector<int> orderRandPool_;
  // The orders started in this run, with the fen amount the client asked the native layer for.
  std::map<std::string, int> startedOrders_;
  // Orders the client failed because the server never answered; the server's paid verdict may
  // still correct each once.
  std::set<std::string> timedOutOrders_;
  bool scheduledAny_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace mj
