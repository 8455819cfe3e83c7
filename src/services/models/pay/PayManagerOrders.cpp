/*
 * Merges each new word on an order into the copy kept in orderList_ and sets off what follows from
 * it. Pushed results and polling answers meet in updateOrderData, which looks the order up by id,
 * asks acceptsMove, copies the result fields and hands over to announceMove. From there a
 * submitted order goes to polling, and a paid one to didPayOrder for its counts, record and beans.
 * The polling code leaves ids in timedOutOrders_, and acceptsMove uses them up.
 */
#include "services/ManagerRegistry.h"
#include "services/ScreenHost.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/AppMiddleManagerCallbacks.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"

// The orders of this run and how they move: forward only, each move announced once.
namespace mj {

namespace {

bool isFinal(int status) { return status == OrderStatus::kPaySucceeded || status == OrderStatus::kPayFailed; }

// The most beans the bean lines of one order may give together: far above any goods, and far below
// what would overflow.
constexpr long long kMaxPaidBeans = 1'000'000'000'000;

// The beans of a paid order: the server's bean lines, else what the goods gives without VIP extras.
// Lines out of range (a negative one, or more than kMaxPaidBeans together) are refused: none are given.
long long paidBeans(const OrderData& incoming, const GoodsData& goods) {
  long long beans = 0;
  // Kept apart from the sum because a bean line of 0 is still the server's answer and must not
  // fall back to the goods.
  bool hasBeanLine = false;
  if (incoming.getItems().is_array()) {
    for (const pf::Table& line : incoming.getItems()) {
      if (pf::TableReader::fieldOr(line, "id", 0) != ItemId::kBean) continue;
      hasBeanLine = true;
      const long long count = pf::TableReader::fieldOr(line, "count", 0LL);
      // Comparing with the room left keeps the sum from overflowing. With 600'000'000'000 already
      // added, a line of 500'000'000'000 exceeds the 400'000'000'000 left, and the whole order
      // gives 0.
      if (count < 0 || count > kMaxPaidBeans - beans) {
        print_manager("PayManager: order %s has a bean line of %lld, out of range: no beans given",
                      incoming.getOrderId(), count);
        return 0;
      }
      beans += count;
    }
  }
  return hasBeanLine ? beans : goods.getGainBeanCount(false);
}

pf::Table textOrNull(const std::string& text) { return text.empty() ? pf::Table() : pf::Table(text); }

}  // namespace

void PayManager::addOrderData(const OrderDataPtr& order) {
  if (order) orderList_.push_back(order);
}

// Several kept orders may share an id, as addOrderData does not check for one. Of ranked copies
// the one with the highest rank, so the earliest stage, is returned: 2 wins over 1, and among
// equals the first. A copy without a rank neither replaces another nor is replaced.
OrderDataPtr PayManager::getProperOrderData(const std::string& orderId) const {
  if (orderId.empty()) return nullptr;
  OrderDataPtr found;
  for (const OrderDataPtr& order : orderList_) {
    if (order->getOrderId() != orderId) continue;
    if (!found || orderCompare(*order, *found)) found = order;
  }
  return found;
}

// Ranks count down as an order advances, from 3 to 1. Outcomes of one stage share a rank, so none
// of them replaces another by rank alone.
std::optional<int> PayManager::stageRank(std::optional<int> status) {
  if (!status) return std::nullopt;
  switch (*status) {
    case OrderStatus::kCallPaySucceeded:
    case OrderStatus::kCallPayFailed: return 3;
    case OrderStatus::kSubmitOrderSucceeded:
    case OrderStatus::kSubmitOrderFailed:
    case OrderStatus::kSubmitOrderUnkown: return 2;
    case OrderStatus::kPaySucceeded:
    case OrderStatus::kPayFailed: return 1;
    default: return std::nullopt;
  }
}

// A submitted order (2) against a paid one (1) gives true. Equal ranks or a missing one give
// false, which is what drops repeated results.
bool PayManager::orderCompare(const OrderData& a, const OrderData& b) {
  const auto rankA = stageRank(a.getStatus());
  const auto rankB = stageRank(b.getStatus());
  return rankA && rankB && *rankA > *rankB;
}

std::optional<bool> PayManager::getDidConfirmedOrderByGoodsId(int goodsId) const {
  const auto found = confirmedOrders_.find(goodsId);
  return found == confirmedOrders_.end() ? std::nullopt : std::optional<bool>(found->second);
}

void PayManager::setDidConfirmedOrderByyGoodsId(int goodsId, bool flag) { confirmedOrders_[goodsId] = flag; }

// Forward only; the one exception is the server's paid verdict on an order that the client itself
// failed for want of an answer, taken once.
bool PayManager::acceptsMove(const OrderData& stored, const OrderData& incoming) {
  // The erase stands last so that the mark is used up only when both statuses fit.
  if (stored.getStatus() == OrderStatus::kPayFailed && incoming.getStatus() == OrderStatus::kPaySucceeded &&
      timedOutOrders_.erase(stored.getOrderId()) != 0) {
    return true;
  }
  return orderCompare(stored, incoming);
}

OrderDataPtr PayManager::updateOrderData(const OrderDataPtr& incoming) {
  if (!incoming) return nullptr;
  // An empty id finds nothing, so an order without one is added as new at each call.
  OrderDataPtr stored = getProperOrderData(incoming->getOrderId());
  if (!stored) {
    addOrderData(incoming);
    stored = incoming;
  } else if (!acceptsMove(*stored, *incoming)) {
    return stored;
  } else {
    // The stored object itself is changed, so the polling list, which holds the same pointer, sees
    // the move. Fields not copied here, such as goods and price, keep their stored values.
    stored->setStatus(incoming->getStatus());
    stored->setErrorMsg(incoming->getErrorMsg());
    stored->setAwardData(incoming->getAwardData());
    stored->setPayname(incoming->getPayname());
    stored->setErrCode(incoming->getErrCode());
  }
  // Orders known only from the server have no goods: nothing to count or to show.
  if (!stored->getGoodsData()) return nullptr;
  announceMove(stored, *incoming);
  return stored;
}

// Needs stored to have goods, which updateOrderData checks beforehand.
void PayManager::announceMove(const OrderDataPtr& stored, const OrderData& incoming) {
  const int status = incoming.getStatus().value_or(-1);
  const int goodsId = stored->getGoodsData()->getId();
  if (stageRank(status) == 2) {
    // An unknown submit result is handled like a successful one, flagged and polled, while a
    // failed one gets neither.
    if (status != OrderStatus::kSubmitOrderFailed) {
      setDidConfirmedOrderByyGoodsId(goodsId, true);
      addPollingOrderData(stored);
    }
    reportStatus(*stored, false);
  }
  if ((status == OrderStatus::kSubmitOrderSucceeded || status == OrderStatus::kPaySucceeded) && incoming.getPayType()) {
    setDefaultPayType(*incoming.getPayType());
  }
  if (isFinal(status)) {
    setDidConfirmedOrderByyGoodsId(goodsId, false);
    if (status == OrderStatus::kPaySucceeded) didPayOrder(stored, incoming);
    reportStatus(*stored, true);
  }
  sendMsg("kDidUpdateOrderResult", BusPayload(pf::Table{{"data", stored->toTable()}}, stored));
}

// A second paid verdict on an order found by its id has the same rank and is turned away in
// updateOrderData, so nothing here is given twice for it.
void PayManager::didPayOrder(const OrderDataPtr& stored, const OrderData& incoming) {
  const auto& goods = stored->getGoodsData();
  didPaySuccussful(*stored);
  // Counts the purchase locally at once; the server's record requested next replaces the whole
  // local one if it arrives with an OK code.
  addRecord(goods->getId());
  requestGetPayRecord();
  gMgr().getMarqueeManager()->addRechargeGoldInfo(goods);
  // The bean lines are read from incoming because updateOrderData does not copy items to the
  // stored order.
  if (const long long beans = paidBeans(incoming, *goods); beans > 0) gMgr().getUserManager()->addBean(beans);
}

void PayManager::reportStatus(const OrderData& order, bool final) {
  STManager* st = gVKSTMgr();
  if (!st) return;
  const auto& goods = order.getGoodsData();
  const pf::Table firstGift = gMgr().getGoodsManager()->isHaveFirstGift(*goods);
  const pf::Table payType = order.getPayType() ? pf::Table(*order.getPayType()) : pf::Table();
  const pf::Table status = order.getStatus() ? pf::Table(*order.getStatus()) : pf::Table();
  auto report = final ? &STManager::stLEPayResult : &STManager::stLEPayOrderStatus;
  (st->*report)(order.getReason(), goods->getId(), order.getPrice(), order.getOrderId(), status, payType,
                order.getErrorMsg(), textOrNull(order.getPayname()), order.getErrCode(), firstGift);
}

void PayManager::didPaySuccussful(const OrderData& order) {
  if (order.getPayType().value_or(0) > 0) setDefaultPayType(*order.getPayType());
  if (pf::TableReader::fieldOr(VKData(), kDidPayRmb, false) != true) {
    VKData()[kDidPayRmb] = true;
    saveVKDataLater();
  }
  if (const auto& goods = order.getGoodsData()) {
    setPayCount(goods->getId(), getPayCount(goods->getId()) + 1);
  }
  setTodayDidPay(true);
  // The yuan price recorded when the payment started, never an amount a result reported.
  didPaySuccess(order, order.getPrice());
}

void PayManager::onPublishPayResult(const OrderDataPtr& order) {
  if (!order) {
    toastPayOutcome("广播无订单信息");
    return;
  }
  // Any status but paid, even none, becomes failed. That gives the push rank 1, so it can close an
  // order still at rank 3 or 2.
  if (order->getStatus() != OrderStatus::kPaySucceeded) order->setStatus(OrderStatus::kPayFailed);
  toastPayOutcome("广播" + order->tostring());
  updateOrderData(order);
  didPayErrorCode(order->getPayname().empty() ? std::nullopt : std::optional<std::string>(order->getPayname()),
                  order->getErrCode());
  // Looks at the pushed order, so the score is also cleared when updateOrderData refused the move
  // as a repeat.
  if (order->getStatus() == OrderStatus::kPaySucceeded) clearPayErrorCodeScore();
}

void PayManager::toastPayOutcome(const std::string& text) {
  print_manager("PayManager: %s", text);
#if !MJ_IS_RELEASE
  if (kToastPayError) ScreenHost::get().addToast(text, 5);
#endif
}

}  // namespace mj
