#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "platform/base/Table.h"

namespace mj {

// The store's goods, standing in until the store is built: a small catalogue read from
// "config/GoodsConfig.json", one row per goods {id, name, rmb (price in yuan), diamond (price in
// diamonds, 0 when sold for money), kind ("gold", "diamond", "bean" or "heart": what it grants),
// count (how much), vipCount (how much for a player with a VIP level; count when absent), giftDesc,
// firstGiftDesc}. Offers for a shortfall are chosen from it by the store's rules; a shortfall below
// zero counts as zero.
class GoodsManager : public ManagerBase {
 public:
  // Gold, diamonds and beans: the goods priced at the quick-charge minimum or more first, then one
  // that covers the shortfall, then the cheaper, then at equal price the larger amount.
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaGold(long long delta);
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaDiamond(long long delta);
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaBean(long long delta);
  // Hearts: the smallest pack that covers the shortfall, else the largest.
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaHeart(long long delta);
  // The goods of that id, or none.
  virtual std::shared_ptr<GoodsData> getGoodsWithId(int id);
  // A first-purchase gift is still due for the goods.
  virtual bool isHaveFirstGift(const GoodsData& goods);

  // The quick-charge minimum price in yuan: the online parameter "payQuickMinRmb", 6 when it is
  // not a number.
  static double getQuickMinRmb();

 private:
  std::shared_ptr<const GoodsData> bestChargeGoods(const std::string& kind, long long delta);
};

}  // namespace mj
