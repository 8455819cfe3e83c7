#include "app/models/pay/PayManager.h"

#include "app/utils/Log.h"

namespace mj {

void PayManager::requestGetPayRecord() {
  print_manager("PayManager:requestGetPayRecord");
}

bool PayManager::getTodayDidPay() { return false; }

std::optional<int> PayManager::getGoodsRecommendPayType(const GoodsData&) { return std::nullopt; }

}  // namespace mj
