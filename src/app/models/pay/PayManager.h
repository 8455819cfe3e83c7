#pragma once
#include <optional>

#include "app/models/base/ManagerBase.h"
#include "app/models/goods/GoodsData.h"
#include "app/models/pay/OrderData.h"

namespace mj {

// Payment. Not built yet: the login's bootstrap asks it for the payment record, which is only logged.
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
};

}  // namespace mj
