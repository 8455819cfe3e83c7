/*
 * Passes the amount of a successful payment on to AiKParamsManager; the other calls only log or
 * give fixed answers.
 */
#include "app/models/pay/PayManager.h"

#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/utils/Log.h"

namespace mj {

void PayManager::requestGetPayRecord() {
  print_manager("PayManager:requestGetPayRecord");
}

bool PayManager::getTodayDidPay() { return false; }

std::optional<int> PayManager::getGoodsRecommendPayType(const GoodsData&) { return std::nullopt; }

void PayManager::didPaySuccess(const OrderData& order, std::optional<double> orderPrice) {
  const auto& goods = order.getGoodsData();
  // A price given by the caller wins even when it is 0; without goods the id goes on as none.
  const double amount = orderPrice ? *orderPrice : goods ? goods->getPrice() : 0;
  AiKParamsManager::getInstance().didCharge(goods ? std::optional<int>(goods->getId()) : std::nullopt, amount);
}

}  // namespace mj
