#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "services/models/pay/OrderData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the shop's views ask of the screen's payment flow: buying goods, and the pay-type picker
// for goods whose payment failed.
class PaymentTarget : public virtual ViewTarget {
 public:
  // The reason of a purchase that names none.
  static constexpr const char* kUnknownReason = "UNKNOWN";

  // The order an order update carries: the object itself, or its record in `data`; none without one.
  static OrderDataPtr getOrderOf(const BusPayload& msg);

  // Money-priced goods go through the payment flow, diamond-priced ones to the diamond purchase
  // confirmation; none, or goods with neither price, do nothing.
  virtual void buyGoods(const std::shared_ptr<const GoodsData>& goods, bool direct, const std::string& reason) = 0;
  // Pays with the pay type (none takes the recommended one); `confirmed` skips the confirmation.
  virtual void payGoods(const std::shared_ptr<const GoodsData>& goods, std::optional<int> payType, bool direct,
                        const std::string& reason, bool confirmed) = 0;
  virtual AlertLayerBasePtr showPayTypePicker(const std::shared_ptr<const GoodsData>& goods,
                                              const std::string& reason) = 0;
};

// A screen whose views may pay: it hands out its payment flow, none on a screen without one.
class PaymentHost : public virtual ViewTarget {
 public:
  virtual PaymentTarget* getPayment() const = 0;

  // The running screen's payment flow; none without a screen or a flow.
  static PaymentTarget* ofScreen();
};

}  // namespace mj
