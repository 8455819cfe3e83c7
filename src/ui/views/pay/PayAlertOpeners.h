#pragma once
#include <optional>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "services/models/pay/OrderData.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The purchase dialogs: the quick recharge of a shortage, the diamond purchase and its result, and the
// payment results. Offers of goods record the pay-dialog event.
class PayAlertOpeners {
 public:
  explicit PayAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  // The pay-dialog event: label, goods id (-1 without goods), recommended pay type, no item list,
  // whether a first-purchase gift is due, and the package dialogs' extra flag.
  static void recordPayAlert(const std::string& label, const GoodsData* goods, const pf::Table& extra = nullptr);

  AlertLayerBasePtr showQuickRechargeAlertWithConfigId(std::optional<int> alertId,
                                                       const std::shared_ptr<const GoodsData>& goods,
                                                       const std::string& reason);
  AlertLayerBasePtr showGoldNotenough(const pf::Table& roomData, long long missing);
  AlertLayerBasePtr showDiamondNotenoughAlert(long long missing);
  AlertLayerBasePtr showArenaGoldNotEnoughAlert(long long missing, const std::string& reason);
  AlertLayerBasePtr showGoodsBuyAlert(const std::shared_ptr<const GoodsData>& goods, const std::string& reason);
  NormalAlertLayerPtr showBuyFailedAlert(const std::shared_ptr<const GoodsData>& goods);
  AlertLayerBasePtr showBuySuccessfulAlert(const std::shared_ptr<const GoodsData>& goods);
  // A failure names the goods ("商品" without) and its reason ("网络问题" without).
  AlertLayerBasePtr showPayFailedAlert(const OrderDataPtr& order);
  // Abstract goods take the direct-billing row, others the referenced-billing one.
  AlertLayerBasePtr showPaySuccessAlert(const OrderDataPtr& order);

 private:
  // The goods' texts as a quick-recharge row fills them; empty texts without goods.
  static pf::Table rechargePlaceholders(const GoodsData* goods);
  // A purchase-result dialog on the row of that number filled from the goods; its "id" placeholder
  // names the order when there is one, else the goods.
  AlertLayerBasePtr openPurchaseResult(const std::string& name, int rowId,
                                       const std::shared_ptr<const GoodsData>& goods, pf::Table params,
                                       const std::string& orderId = "");

  AlertRootLayer& alerts_;
};

}  // namespace mj
