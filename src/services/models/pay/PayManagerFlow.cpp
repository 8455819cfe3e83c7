#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "services/ManagerRegistry.h"
#include "services/configs/PayTypeIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/network/publish/user/UserPublishes.h"
#include "services/network/request/store/StoreRequests.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/VKData.h"
#include "platform/engine/Director.h"

// Starting a payment and taking the native layer's result. The native layer is trusted only to say
// that a payment was handed on: it never makes an order paid.
namespace mj {

namespace {

constexpr float kTestPayMessageDelay = 0.5f;
constexpr int kOrderRandPoolSize = 100;

std::int64_t ownUid() { return pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }

std::mt19937& randomEngine() {
  static std::mt19937 engine(std::random_device{}());
  return engine;
}

void reportEnterPay(const std::string& reason, int goodsId, int payType, const std::string& orderId,
                    const pf::Table& message) {
  if (STManager* st = gVKSTMgr()) st->stLEEnterPay(reason, goodsId, payType, orderId, message);
}

std::string formatted(const char* format, std::int64_t value) {
  char text[96];
  std::snprintf(text, sizeof text, format, static_cast<long long>(value));
  return text;
}

}  // namespace

PayManager::~PayManager() {
  if (scheduledAny_) pf::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

void PayManager::init() {
  ManagerBase::init();
  // Results reach this manager while it lives; one made later takes the results over.
  std::weak_ptr<bool> alive = alive_;
  setPayResultHandler([this, alive](const PayCallbackResult& result) {
    if (!alive.expired()) didPay(result);
  });
}

void PayManager::clear() {
  stopPollingOrder();
  ManagerBase::clear();
}

void PayManager::initPublishListener() {
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishOrder>([this](PublishBase& push) {
    onPublishPayResult(push.getResponseModelAs<OrderDataPtr>());
  }));
}

void PayManager::scheduleSelf() { scheduledAny_ = true; }

void PayManager::onEnterForeground() {
  isPay_ = false;
  inBackground_ = false;
}

int PayManager::getOrderRandNum() {
  if (orderRandPool_.empty()) {
    for (int n = 0; n < kOrderRandPoolSize; ++n) orderRandPool_.push_back(n);
  }
  std::uniform_int_distribution<std::size_t> pick(0, orderRandPool_.size() - 1);
  const std::size_t at = pick(randomEngine());
  const int drawn = orderRandPool_[at];
  orderRandPool_.erase(orderRandPool_.begin() + static_cast<std::ptrdiff_t>(at));
  return drawn;
}

std::string PayManager::newOrderId(std::int64_t uid, int goodsId) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
  std::uniform_int_distribution<int> pick(1, 999);
  char text[96];
  std::snprintf(text, sizeof text, "%s%03d_%03d_%08lld_%02d", std::to_string(seconds).c_str(), pick(randomEngine()),
                999, static_cast<long long>(uid), goodsId);
  return text;
}

PayManager::PayStart PayManager::refuse(const std::shared_ptr<const GoodsData>& goods, int payType,
                                        const std::string& reason, const std::string& message) {
  reportEnterPay(reason, goods ? goods->getId() : 0, payType, "", message);
  if (!goods || goods->getId() == 0) return {false, nullptr, message};
  auto order = std::make_shared<OrderData>(std::make_shared<GoodsData>(*goods), message);
  order->setPayType(payType);
  return {false, order, ""};
}

PayManager::PayStart PayManager::payGoods(const std::shared_ptr<const GoodsData>& goods, int payType,
                                          const std::string& reason) {
  if (!goods || goods->getId() == 0) return refuse(nullptr, payType, reason, "购买的商品不存在");
  if (checkPayLimit(payType)) return refuse(goods, payType, reason, "支付超限额或限次");
  if (const auto [wait, seconds] = checkIntervalForLimitPayType(payType); wait) {
    return refuse(goods, payType, reason, formatted("支付太过频繁, %lld秒后可购买", seconds));
  }
  if (ownUid() == 0 && !goods->isBean()) return refuse(goods, payType, reason, "此商品需要联网注册后购买");
  isPay_ = true;
  double discount = 100;
  if (!goods->getIsDisableDiscount()) {
    if (const auto record = getPayTypeDataWithId(payType)) discount = record->getDiscount();
  }
  const int fen = static_cast<int>(std::lround(goods->getRmb() * 100 * discount / 100));
  const OrderDataPtr order = startedOrder(goods, payType, reason);
  if (isTestPayType(payType)) return startTestPayment(order, fen);
  return startNativePayment(order, fen);
}

OrderDataPtr PayManager::startedOrder(const std::shared_ptr<const GoodsData>& goods, int payType,
                                      const std::string& reason) {
  auto order = std::make_shared<OrderData>(std::make_shared<GoodsData>(*goods), "");
  order->setPrice(goods->getRmb());
  order->setPayType(payType);
  order->setReason(reason);
  return order;
}

void PayManager::rememberStarted(const OrderDataPtr& order, int fen) {
  startedOrders_[order->getOrderId()] = fen;
  addOrderData(order);
}

// The test types ask the game server to settle the order (32 paid, 64 failed) or leave its
// outcome open (128); the client then follows the order like a real one.
PayManager::PayStart PayManager::startTestPayment(const OrderDataPtr& order, int fen) {
  const int payType = order->getPayType().value_or(0);
  const int goodsId = order->getGoodsData()->getId();
  order->setOrderId(newOrderId(ownUid(), goodsId));
  const bool unknown = payType == PayType::kTestUnknown;
  // At the call stage, so that the result below moves it to the submit stage and it is polled.
  order->setStatus(OrderStatus::kCallPaySucceeded);
  if (unknown) order->setErrorMsg("支付结果未知");
  rememberStarted(order, fen);
  if (!unknown) {
    scheduleSelf();
    pf::Director::getInstance().getScheduler().scheduleOnce(
        [this, id = order->getOrderId(), payType] { sendTestPayMessage(id, payType); }, kTestPayMessageDelay, this);
  }
  reportEnterPay(order->getReason(), goodsId, payType, order->getOrderId(), unknown ? pf::Table() : pf::Table(""));
  PayCallbackResult result;
  result.code = unknown ? 202 : 200;
  result.message = unknown ? "支付结果未知" : "";
  result.uid = ownUid();
  result.goodsId = goodsId;
  result.price = fen;
  result.payType = payType;
  result.orderId = order->getOrderId();
  didPay(result);
  return {true, order, ""};
}

void PayManager::sendTestPayMessage(const std::string& orderId, int payType) {
#if !MJ_IS_RELEASE
  const bool paid = payType == PayType::kTestSuccess;
  auto request = std::make_shared<RequestTestPayGoods>(pf::Table{{"orderId", orderId},
                                                                 {"payname", "testPay" + std::to_string(payType)},
                                                                 {"status", paid},
                                                                 {"resMsg", paid ? "测试成功" : "测试失败"}});
  gSocketClient().sendGameServer(request);
#else
  (void)orderId;
  (void)payType;
#endif
}

PayManager::PayStart PayManager::startNativePayment(const OrderDataPtr& order, int fen) {
  const GoodsData& goods = *order->getGoodsData();
  const int payType = order->getPayType().value_or(0);
  AppMiddleManager& bridge = gAppMiddleMgr();
  const pf::Table wechat = gMgr().getOnlineParamManager()->getNormalValue(kConfigPayWechat);
  bridge.pay_setWechat(wechat.is_string() ? wechat.get<std::string>() : std::string());
  const std::string desc = goods.getDesc() + "|" + std::to_string(goods.getJfid());
  const std::string orderId =
      bridge.pay_pay(ownUid(), goods.getId(), fen, payType, goods.getName(), desc, getOrderRandNum(), 0);
  order->setOrderId(orderId);
  const bool started = !orderId.empty();
  if (started) {
    order->setStatus(OrderStatus::kCallPaySucceeded);
  } else {
    isPay_ = false;
    const std::string name = getPayTypeName(payType);
    order->setStatus(OrderStatus::kCallPayFailed);
    order->setErrorMsg(name == "苹果内购" ? "无法连接到 iTunes Store"
                                          : "设备不支持" + (getPayTypeDataWithId(payType) ? name : "支付"));
  }
  reportEnterPay(order->getReason(), goods.getId(), payType, orderId, order->getErrorMsg());
  if (started) rememberStarted(order, fen);
  return {started, order, ""};
}

void PayManager::didPay(const PayCallbackResult& result) {
  const auto started = startedOrders_.find(result.orderId);
  const OrderDataPtr stored = getProperOrderData(result.orderId);
  if (started == startedOrders_.end() || !stored || !stored->getGoodsData() || result.uid != ownUid()) {
    printInfo("Warning: PayManager:didPay ignores a result for an order this player did not start: %s uid %d code %d",
              result.orderId, result.uid, result.code);
    return;
  }
  if (!inBackground_) isPay_ = false;
  const int status = result.code == 200   ? OrderStatus::kSubmitOrderSucceeded
                     : result.code == 202 ? OrderStatus::kSubmitOrderUnkown
                                          : OrderStatus::kSubmitOrderFailed;
  if (result.goodsId != stored->getGoodsData()->getId()) {
    printInfo("Warning: PayManager:didPay names goods %d for an order of goods %d", result.goodsId,
              stored->getGoodsData()->getId());
  }
  // The record carries what the client asked for, not what the result claims.
  auto record = std::make_shared<OrderData>(stored->getGoodsData(), result.message);
  record->setOrderId(result.orderId);
  record->setStatus(status);
  record->setPrice(started->second);
  record->setPayType(stored->getPayType());
  record->setErrCode(result.errorCode);
  updateOrderData(record);
  if (status == OrderStatus::kSubmitOrderUnkown) requestOrderResultJson(stored);
  if (result.code == 200 && result.errorCode.find("vk_successed_need_limit") != std::string::npos) {
    payLimit(started->second, stored->getPayType().value_or(0), result.errorCode);
  }
  didPayErrorCode(std::nullopt, result.errorCode);
}

}  // namespace mj
