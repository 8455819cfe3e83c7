/*
 * Finds the order carried by a bus message and the payment flow of the running screen, giving null
 * when there is none, so callers test the result first.
 */
#include "ui/views/pay/PayTargets.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/models/goods/GoodsManager.h"
#include "ui/uikit/AppContext.h"

namespace mj {

OrderDataPtr PaymentTarget::getOrderOf(const BusPayload& msg) {
  if (const auto* order = msg.getObject<OrderDataPtr>()) return *order;
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  if (!data.is_object() || data.empty()) return nullptr;
  const pf::Table& goodsId = pf::TableReader::field(data, "goodsId");
  // An id that is not an integer still yields an order, only with null goods.
  auto goods = goodsId.is_number_integer() ? gMgr().getGoodsManager()->getGoodsWithId(goodsId.get<int>()) : nullptr;
  auto order = std::make_shared<OrderData>(std::move(goods), pf::TableReader::fieldOr(data, "errMsg", ""));
  const pf::Table& status = pf::TableReader::field(data, "status");
  // Any other kind of status leaves the value the order was constructed with.
  if (status.is_number_integer()) order->setStatus(status.get<int>());
  return order;
}

PaymentTarget* PaymentHost::ofScreen() {
  auto host = std::dynamic_pointer_cast<PaymentHost>(app() ? app()->getScreen() : nullptr);
  return host ? host->getPayment() : nullptr;
}

}  // namespace mj
