#pragma once
#include <memory>

#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"

namespace mj {

// The store's goods. The goods table is not loaded yet, so no charge goods is chosen for any
// shortfall.
class GoodsManager : public ManagerBase {
 public:
  // The charge goods chosen for that shortfall of gold, diamonds, beans or hearts, or none.
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaGold(long long delta);
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaDiamond(long long delta);
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaBean(long long delta);
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaHeart(long long delta);
  // The goods of that id, or none.
  virtual std::shared_ptr<GoodsData> getGoodsWithId(int id);
  // A first-purchase gift is still due for the goods.
  virtual bool isHaveFirstGift(const GoodsData& goods);
};

}  // namespace mj
