#pragma once
#include <memory>

#include "services/models/goods/GoodsData.h"

namespace mj {

// What a screen adds to a refused payment once it has been announced; the controller offers it by
// implementing this interface (the table screens re-check the room).
class PayCancelTarget {
 public:
  virtual ~PayCancelTarget() = default;
  // The flag tells the table screens not to follow the cancel with their own move to a lower room
  // or offer of relief.
  virtual void didCancelPay(const std::shared_ptr<const GoodsData>& goods, bool keepTableOffer) {
    (void)goods;
    (void)keepTableOffer;
  }
};

}  // namespace mj
