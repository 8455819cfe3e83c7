#include "services/models/goods/GoodsManager.h"

namespace mj {

std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaGold(long long) { return nullptr; }
std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaDiamond(long long) { return nullptr; }
std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaBean(long long) { return nullptr; }
std::shared_ptr<const GoodsData> GoodsManager::getGoodsWithDeltaHeart(long long) { return nullptr; }
std::shared_ptr<GoodsData> GoodsManager::getGoodsWithId(int) { return nullptr; }
bool GoodsManager::isHaveFirstGift(const GoodsData&) { return false; }

}  // namespace mj
