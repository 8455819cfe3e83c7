/*
 * Turns a shortage, a chosen goods or an order into an open dialog on alerts_. The shortage calls
 * first ask the goods manager for goods covering the missing amount, then meet in
 * showQuickRechargeAlertWithConfigId, which fills a configured row with the goods' texts. The
 * diamond and payment success dialogs share openPurchaseResult, while a payment failure fills its
 * row itself. A null result means that no dialog came up, so callers have to check it. Where the
 * pay-dialog event is recorded, that happens before the dialog is opened.
 */
#include "ui/views/pay/PayAlertOpeners.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"

namespace mj {
namespace {

// An absent value becomes a null table, so the event can tell "no recommended pay type" from a
// real type number.
pf::Table optionalOf(std::optional<int> value) { return value ? pf::Table(*value) : pf::Table(); }

}  // namespace

// The pay-dialog event: label, goods id (-1 without goods), recommended pay type, no item list,
// whether a first-purchase gift is due, and the package dialogs' extra flag.
void PayAlertOpeners::recordPayAlert(const std::string& label, const GoodsData* goods, const pf::Table& extra) {
  // These defaults are what the event carries without goods: a null pay type and false for the
  // gift, beside the goods id -1.
  pf::Table payType, firstGift = false;
  if (goods) {
    payType = optionalOf(gMgr().getPayManager()->getGoodsRecommendPayType(*goods));
    firstGift = gMgr().getGoodsManager()->isHaveFirstGift(*goods);
  }
  gMgr().getSTManager()->stLEPayAlertShowed(label, goods ? goods->getId() : -1, payType, nullptr, firstGift, extra);
}

// The goods' texts as a quick-recharge row fills them; empty texts without goods.
pf::Table PayAlertOpeners::rechargePlaceholders(const GoodsData* goods) {
  // Both branches give the same five keys, so a row that names one of them is filled with empty
  // text instead of finding no entry.
  if (!goods) return {{"price", ""}, {"goodsName", ""}, {"giftDesc", ""}, {"firstGiftDesc", ""}, {"allGiftDesc", ""}};
  return {{"price", goods->getRichPriceString()},
          {"goodsName", goods->getName()},
          {"giftDesc", goods->getGiftDesc()},
          {"firstGiftDesc", goods->getFirstGiftDesc()},
          {"allGiftDesc", gMgr().getAlertManager()->getAllGiftDesc(goods->getGiftDesc(), goods->getFirstGiftDesc())}};
}

// Returns null without opening anything when the number, the goods or the configured row is
// missing. The shortage calls rely on this and pass on whatever the goods manager found, even
// nothing.
AlertLayerBasePtr PayAlertOpeners::showQuickRechargeAlertWithConfigId(std::optional<int> alertId,
                                                                      const std::shared_ptr<const GoodsData>& goods,
                                                                      const std::string& reason) {
  // An offer without its goods would show blank texts and a buy button that buys nothing.
  if (!alertId || !goods) return nullptr;
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(*alertId, rechargePlaceholders(goods.get()));
  if (!row) return nullptr;
  // The dialog takes its number from the row.
  const std::optional<int> id =
      row->contains("id") ? std::optional<int>(pf::TableReader::fieldOr(*row, "id", *alertId)) : alertId;
  return alerts_.openView("QuickRechargeAlertLayer", {id, {{"alertInfo", *row}, {"reason", reason}}, goods});
}

// The room's isSingle flag picks the currency, and a room without the flag counts as a gold room.
// With isSingle true and 500 missing, the goods come from getGoodsWithDeltaBean(500) and the bean
// row is used; otherwise getGoodsWithDeltaGold(500) and the gold row.
AlertLayerBasePtr PayAlertOpeners::showGoldNotenough(const pf::Table& roomData, long long missing) {
  auto goodsManager = gMgr().getGoodsManager();
  if (pf::TableReader::fieldOr(roomData, "isSingle", false)) {
    return showQuickRechargeAlertWithConfigId(AlertId::kBeanNotEnough,
                                              goodsManager->getGoodsWithDeltaBean(missing), "金豆不足");
  }
  return showQuickRechargeAlertWithConfigId(AlertId::kGoldNotEnough,
                                            goodsManager->getGoodsWithDeltaGold(missing), "金币不足");
}

AlertLayerBasePtr PayAlertOpeners::showDiamondNotenoughAlert(long long missing) {
  return showQuickRechargeAlertWithConfigId(
      AlertId::kDiamondNotEnough, gMgr().getGoodsManager()->getGoodsWithDeltaDiamond(missing), "钻石不足");
}

AlertLayerBasePtr PayAlertOpeners::showArenaGoldNotEnoughAlert(long long missing, const std::string& reason) {
  const auto goods = gMgr().getGoodsManager()->getGoodsWithDeltaGold(missing);
  // Checked here although the quick recharge checks it too, because the event is recorded in
  // between: without this line an event with goods id -1 would go out for an offer that is never
  // shown.
  if (!goods) return nullptr;
  recordPayAlert(reason, goods.get());
  return showQuickRechargeAlertWithConfigId(AlertId::kArenaGoldNotEnough, goods, reason);
}

AlertLayerBasePtr PayAlertOpeners::showGoodsBuyAlert(const std::shared_ptr<const GoodsData>& goods,
                                                     const std::string& reason) {
  // A purchase confirmation has nothing to confirm without its goods.
  if (!goods) return nullptr;
  recordPayAlert(reason, goods.get());
  // Opened without an alert number, as no configured row is read here; the reason serves both as
  // the event's label and as the dialog's parameter.
  return alerts_.openView("GoodsBuyAlertLayer", {std::nullopt, {{"reason", reason}}, goods});
}

// Unlike the purchase confirmation, this one still appears without goods, with an empty goods name
// in its text.
NormalAlertLayerPtr PayAlertOpeners::showBuyFailedAlert(const std::shared_ptr<const GoodsData>& goods) {
  NormalAlertLayerPtr alert =
      alerts_.addAlertLayerWithConfig(AlertId::kBuyFailed, {{"goodsName", goods ? goods->getName() : std::string()}});
  // The layer may be null, so the goods are attached only once it is known to exist.
  if (alert) alert->setGoodsData(goods);
  return alert;
}

// Takes params by value because it adds the filled row to them and then moves them into the
// dialog; the caller's own entries, such as orderData, stay beside it.
AlertLayerBasePtr PayAlertOpeners::openPurchaseResult(const std::string& name, int rowId,
                                                      const std::shared_ptr<const GoodsData>& goods, pf::Table params,
                                                      const std::string& orderId) {
  pf::Table placeholders = rechargePlaceholders(goods.get());
  // The order id wins over the goods id, and 0 stands in when there is neither. An order "A17" for
  // goods 5 gives "A17", an empty order id gives 5, and no goods either gives 0.
  placeholders["id"] = !orderId.empty() ? pf::Table(orderId) : pf::Table(goods ? goods->getId() : 0);
  std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(rowId, placeholders);
  if (!row) return nullptr;
  params["alertInfo"] = *row;
  return alerts_.openView(name, {pf::TableReader::fieldOr(*row, "id", rowId), std::move(params), goods});
}

AlertLayerBasePtr PayAlertOpeners::showBuySuccessfulAlert(const std::shared_ptr<const GoodsData>& goods) {
  // Without a goods the dialog would build nothing and stay on the stack unseen.
  if (!goods) return nullptr;
  // No order is involved here, so the "id" placeholder falls back to the goods id.
  return openPurchaseResult("BuySuccessfulAlertLayer", AlertId::kDiamondBuySuccess, goods, pf::Table::object());
}

// Does not go through openPurchaseResult: the row is filled with just the goods name and the error
// text, and the dialog receives it under "configInfo" instead of "alertInfo". An order without
// goods is still reported.
AlertLayerBasePtr PayAlertOpeners::showPayFailedAlert(const OrderDataPtr& order) {
  if (!order) return nullptr;
  const auto& goods = order->getGoodsData();
  const std::string goodsName = goods && !goods->getName().empty() ? goods->getName() : "商品";
  const std::string errorMsg = order->getErrorMsg().empty() ? "网络问题" : order->getErrorMsg();
  std::optional<pf::Table> row =
      gMgr().getAlertManager()->getAlertData(AlertId::kPayFailed, {{"goodsName", goodsName}, {"errorMsg", errorMsg}});
  if (!row) return nullptr;
  return alerts_.openView("PayFailAlertLayer", {pf::TableReader::fieldOr(*row, "id", AlertId::kPayFailed),
                                                {{"orderData", order->toTable()}, {"configInfo", *row}},
                                                goods});
}

AlertLayerBasePtr PayAlertOpeners::showPaySuccessAlert(const OrderDataPtr& order) {
  if (!order) return nullptr;
  const auto& goods = order->getGoodsData();
  // An order without goods also lands on the referenced-billing row, since the null check comes
  // first in the condition.
  const int rowId =
      goods && goods->getIsAbstract() ? AlertId::kDirectBillingBuySuccess : AlertId::kReferencBillingBuySuccess;
  return openPurchaseResult("PaySuccessAlertLayer", rowId, goods, {{"orderData", order->toTable()}}, order->getOrderId());
}

}  // namespace mj
