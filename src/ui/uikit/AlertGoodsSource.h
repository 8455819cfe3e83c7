#pragma once
#include <memory>

namespace mj {

class GoodsData;

// A dialog about one goods, which its controller's components read back (to pay for it again, or to
// report that the purchase was abandoned).
class AlertGoodsSource {
 public:
  virtual ~AlertGoodsSource() = default;
  virtual std::shared_ptr<const GoodsData> getAlertGoods() const = 0;
};

}  // namespace mj
