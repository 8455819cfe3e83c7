#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/PayTypeData.h"
#include "services/network/SocketClient.h"

namespace mj {

class RequestBase;

// Payment: the pay types this device and configuration may offer and the one to recommend, the
// online switches of payment, the pay limits and the pay-error score, and the pay record with the
// paid counts. The native payment itself is not started here yet: the test types start (their
// result never comes), any other type fails with "设备不支持" and its name.
class PayManager : public ManagerBase {
 public:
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

  // ---- Payment (PayManager.cpp)
  // An order reached the status of a successful payment: the luck line learns the amount paid
  // (the order's price, else the goods' price, else 0).
  virtual void didPaySuccess(const OrderData& order, std::optional<double> orderPrice = std::nullopt);
  // What starting a payment gave: started, the order (if one was made) and the failure text.
  struct PayStart {
    bool started = false;
    OrderDataPtr order;
    std::string message;
  };
  virtual PayStart payGoods(const std::shared_ptr<const GoodsData>& goods, int payType, const std::string& reason);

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
};

}  // namespace mj
