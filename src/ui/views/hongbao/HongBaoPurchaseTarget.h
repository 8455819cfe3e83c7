#pragma once
#include <memory>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the red-envelope panels ask of the running screen: paying for an envelope's goods at once
// with the recommended pay type. A screen without payment lacks it, and nothing is bought there.
class HongBaoPurchaseTarget : public virtual ViewTarget {
 public:
  virtual void payHongBaoGoods(const std::shared_ptr<const GoodsData>& goods, const std::string& reason) = 0;
};

}  // namespace mj
