#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/goods/GoodsData.h"
#include "platform/base/Table.h"

namespace mj {

// The goods catalogue: one record per row of the goods table that this build and configuration
// sells, the billing list handed to the native pay, lookups by id, and the goods to offer when the
// player lacks gold, diamonds, beans or hearts. Charge lists and heart candidates are walked in
// goods-table order, which decides only full ties.
class GoodsManager : public ManagerBase {
 public:
  // The goods sold only once per player.
  static constexpr int kOnceOnlyGoodsId = 50;

  void init() override;
  void initConfig() override;
  void reloadConfig() override;
  void didUpdateConfig(const std::string& configName) override;

  const std::map<int, GoodsDataPtr>& getGoodsDataDict();
  // Every row of the goods table, sold here or not.
  const std::vector<pf::Table>& getGoodsConfig();
  // The goods of that id, or none when the catalogue does not sell it.
  virtual std::shared_ptr<GoodsData> getGoodsWithId(int id);
  // The catalogue's gold, diamond or bean goods in table order; none for any other item id.
  const std::vector<GoodsDataPtr>* getChargeDataArrWithItemId(std::optional<int> itemId);
  // The quick-charge minimum price in yuan: the online parameter "payQuickMinRmb", 6 when it is
  // not a number.
  static double getQuickMinRmb();
  // True when the goods is left out of the catalogue.
  bool needFilterGoods(const GoodsData& goods);

  // Gold, diamonds and beans: the goods priced at the quick-charge minimum or more first, then one
  // that covers the shortfall, then the cheaper, then at equal price the larger amount. A shortfall
  // below zero counts as zero.
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaGold(long long delta);
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaDiamond(long long delta);
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaBean(long long delta);
  // Hearts: the smallest pack that covers the shortfall, else the largest.
  virtual std::shared_ptr<const GoodsData> getGoodsWithDeltaHeart(long long delta);
  // The goods has first-purchase lines and the pay record holds no purchase of it.
  virtual bool isHaveFirstGift(const GoodsData& goods);
  // The dialog that shows the goods' pay details before a store purchase.
  int getGoodsPayDetailAlertId(const GoodsData& goods) const;

  // A paid order of the once-only goods takes it out of the catalogue and the billing list at
  // once, not only at the next build.
  void didPayOnceOnlyGoods();

 private:
  void ensureBuilt();
  void handBillingList() const;
  std::shared_ptr<const GoodsData> bestChargeGoods(int itemId, long long delta);

  std::optional<std::map<int, GoodsDataPtr>> goodsDict_;
  std::vector<GoodsDataPtr> goodsInOrder_;
  std::map<int, std::vector<GoodsDataPtr>> chargeLists_;
};

}  // namespace mj
