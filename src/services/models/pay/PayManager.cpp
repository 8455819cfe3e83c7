#include "services/models/pay/PayManager.h"

#include "services/TableEngineHost.h"
#include "services/models/pay/OrderStatus.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

constexpr int kSms = 1;
constexpr int kWeixinPay = 4;

}  // namespace

void PayManager::requestGetPayRecord() {
  print_manager("PayManager:requestGetPayRecord");
}

bool PayManager::getTodayDidPay() { return false; }

std::optional<int> PayManager::getGoodsRecommendPayType(const GoodsData&) { return std::nullopt; }

void PayManager::didPaySuccess(const OrderData& order, std::optional<double> orderPrice) {
  const auto& goods = order.getGoodsData();
  const double amount = orderPrice ? *orderPrice : goods ? goods->getPrice() : 0;
  TableEngineHost::get().didCharge(goods ? std::optional<int>(goods->getId()) : std::nullopt, amount);
}

bool PayManager::enablePayType(int payType) {
  if (payType == kSms) return false;
  if (payType == kWeixinPay) return gAppMiddleMgr().checkInstallWeChat();
  return payType > 0;
}

std::string PayManager::getPayTypeName(int payType) {
  switch (payType) {
    case 1: return "话费支付";
    case 2: return "支付宝";
    case 4: return "微信支付";
    case 16: return "其他支付方式";
    case 32: return "测试成功";
    case 64: return "测试失败";
    case 128: return "测试未知";
    default: return "";
  }
}

bool PayManager::isTestPayType(int payType) { return payType == 32 || payType == 64 || payType == 128; }

std::vector<int> PayManager::getPayTypeList() {
  std::vector<int> payTypes = {2, 4, 16};
  if constexpr (!kIsRelease) payTypes.insert(payTypes.end(), {32, 64, 128});
  return payTypes;
}

PayManager::PayStart PayManager::payGoods(const std::shared_ptr<const GoodsData>& goods, int payType,
                                          const std::string& reason) {
  if (!goods) return {false, nullptr, "购买的商品不存在"};
  auto order = std::make_shared<OrderData>(std::make_shared<GoodsData>(*goods), "");
  order->setPayType(payType);
  order->setReason(reason);
  order->setPrice(goods->getPrice());
  if (isTestPayType(payType)) {
    order->setStatus(OrderStatus::kSubmitOrderSucceeded);
    return {true, order, ""};
  }
  order->setStatus(OrderStatus::kCallPayFailed);
  order->setErrorMsg("设备不支持" + getPayTypeName(payType));
  return {false, order, order->getErrorMsg()};
}

}  // namespace mj
