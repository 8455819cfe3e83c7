#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/pay/OrderData.h"

namespace mj {

// Payment. Not built yet: the login's bootstrap asks it for the payment record, which is only logged,
// and no native payment can start; the pay types and their names are those of the pay-type table.
class PayManager : public ManagerBase {
 public:
  virtual void requestGetPayRecord();
  // A payment succeeded today.
  virtual bool getTodayDidPay();
  // The pay type to offer for the goods, none when there is no preference.
  virtual std::optional<int> getGoodsRecommendPayType(const GoodsData& goods);
  // An order reached the status of a successful payment: the luck line learns the amount paid
  // (the order's price, else the goods' price, else 0).
  virtual void didPaySuccess(const OrderData& order, std::optional<double> orderPrice = std::nullopt);

  // The pay switch of the online parameters; on here.
  virtual bool isOpen() { return true; }
  // The online switch that asks for a confirmation before every payment; off here.
  virtual bool smsIsNeedConfirm() { return false; }
  // SMS billing needs carrier support (none here), WeChat Pay needs WeChat; other types above 0 do.
  virtual bool enablePayType(int payType);
  // The display name of the pay type, empty for a type without one.
  virtual std::string getPayTypeName(int payType);
  // The three test pay types (success, failure, unknown result) of developer builds.
  static bool isTestPayType(int payType);
  // The pay types offered on this device; the test types only in developer builds.
  virtual std::vector<int> getPayTypeList();

  // What starting a payment gave: started, the order (if one was made) and the failure text.
  struct PayStart {
    bool started = false;
    OrderDataPtr order;
    std::string message;
  };
  // Starts the native payment. There is no payment service here: the test types start (their result
  // never comes), any other type fails with "设备不支持" and its name.
  virtual PayStart payGoods(const std::shared_ptr<const GoodsData>& goods, int payType, const std::string& reason);
};

}  // namespace mj
