#include "services/models/store/StoreManager.h"

#include "services/utils/Log.h"

namespace mj {

void StoreManager::requestBuyGoods(std::int64_t uid, int goodsId) {
  print_manager("StoreManager:requestBuyGoods %lld %d", static_cast<long long>(uid), goodsId);
}

}  // namespace mj
