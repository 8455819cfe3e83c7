/*
 * Decides what confirming a diamond purchase does by comparing the player's diamonds with the
 * price. Too few lead to buying charge goods looked up by the shortfall, while enough lead to a
 * log line in place of a purchase. Each of these two outcomes is recorded in the statistics, and
 * the dialog closes in every case.
 */
#include "app/controllers/components/GoodsBuyAlertProtocal.h"

#include "app/ManagerRegistry.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/components/AlertLayerProtocal.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/pay/PayManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/Log.h"

namespace mj {
namespace {

// The recommended pay type is passed twice, alone and as a one-element list; without a
// recommendation both carry a default Table.
void recordButton(const std::string& reason, const GoodsData& goods, const char* button) {
  const std::optional<int> payType = gMgr().getPayManager()->getGoodsRecommendPayType(goods);
  const pf::Table type = payType ? pf::Table(*payType) : pf::Table();
  if (auto* st = gVKSTMgr()) st->stLEPayAlertButtonClicked(reason, goods.getId(), type, button, pf::Table::array({type}),
                                       gMgr().getGoodsManager()->isHaveFirstGift(goods), nullptr);
}

}  // namespace

void GoodsBuyAlertProtocal::goodsBuyAlertDidClickedConfirm(AlertLayerBase& dialog) {
  const auto keepAlive = dialog.shared_from_this();
  const auto goods = AlertLayerProtocal::goodsOf(dialog);
  const std::string reason = AlertLayerProtocal::reasonOf(dialog);
  if (goods) {
    // An unknown diamond count is treated as 0, so any positive price then takes the charge
    // branch.
    const long long diamonds = gMgr().getUserManager()->getDiamond().value_or(0);
    if (diamonds < goods->getDiamond()) {
      // With 30 diamonds and a price of 100 the lookup gets 70. If it finds no goods, nothing is
      // bought or recorded.
      if (auto charge = gMgr().getGoodsManager()->getGoodsWithDeltaDiamond(goods->getDiamond() - diamonds)) {
        getController().buyGoods(charge, true, reason);
        // Records the charge goods, not the goods the dialog was opened for.
        recordButton(reason, *charge, "购买钻石");
      }
    } else {
      // The store's diamond purchase is not part of this client yet.
      print_manager("StoreManager:requestBuyGoods %d", goods->getId());
      recordButton(reason, *goods, "购买道具");
    }
  }
  dialog.hide(true);
}

}  // namespace mj
