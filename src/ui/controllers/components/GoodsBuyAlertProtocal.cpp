/*
 * Handles a diamond purchase from the confirmed dialog to its result. Confirming compares the
 * player's diamonds with the price and either asks the store for the goods or hands a diamond
 * top-up to PayProtocal. The store's result arrives as the responseBuyGoods event, which opens the
 * success or failure dialog. Both paths record the button press with the goods being bought at
 * that step.
 */
#include "ui/controllers/components/GoodsBuyAlertProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/PayProtocal.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/models/store/StoreManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "services/network/NetCode.h"
#include "platform/base/TableReader.h"
#include "ui/views/pay/PayAlertOpeners.h"

namespace mj {
namespace {

void recordButton(const std::string& reason, const GoodsData& goods, const char* button) {
  // Goods without a recommended pay type are recorded with an empty type; the type goes out both
  // alone and as the single entry of an array.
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
    // An unknown balance counts as zero.
    const long long diamonds = gMgr().getUserManager()->getDiamond().value_or(0);
    if (diamonds < goods->getDiamond()) {
      // Goods at 100 with 30 diamonds held ask for a top-up covering 70; exactly 100 held goes to
      // the store request instead.
      if (auto charge = gMgr().getGoodsManager()->getGoodsWithDeltaDiamond(goods->getDiamond() - diamonds)) {
        if (auto* pay = getController().findComponent<PayProtocal>()) pay->buyGoods(charge, true, reason);
        recordButton(reason, *charge, "购买钻石");
      }
    } else {
      const pf::Table uid = VKData().value(kUid, pf::Table());
      // A stored uid that is not a number is passed as nullopt, and the request is still made.
      gMgr().getStoreManager()->requestBuyGoods(uid.is_number() ? std::optional<std::int64_t>(uid.get<std::int64_t>()) : std::nullopt,
                                               goods->getId());
      recordButton(reason, *goods, "购买道具");
    }
  }
  dialog.hide(true);
}

void GoodsBuyAlertProtocal::initEventListener() {
  regHandler("responseBuyGoods", &GoodsBuyAlertProtocal::handleBuyGoods);
}

void GoodsBuyAlertProtocal::handleBuyGoods(const BusPayload& msg) {
  const pf::Table& goodsId = pf::TableReader::field(msg.data, "goodsId");
  // An id that is not an integer leaves the goods null, and a result dialog is still requested.
  auto goods = goodsId.is_number_integer() ? gMgr().getGoodsManager()->getGoodsWithId(goodsId.get<int>()) : nullptr;
  const auto alerts = getController().getAlertRootLayer();
  if (!alerts) return;
  // A missing code counts as a failed purchase.
  if (pf::TableReader::fieldAs<int>(msg.data, "code") == NetCode::OK) {
    PayAlertOpeners(*alerts).showBuySuccessfulAlert(goods);
  } else {
    PayAlertOpeners(*alerts).showBuyFailedAlert(goods);
  }
}

}  // namespace mj
