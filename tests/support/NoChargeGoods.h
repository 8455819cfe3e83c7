#pragma once
#include <memory>

#include "services/models/goods/GoodsManager.h"

namespace testsupport {

// A goods catalogue that sells nothing to charge gold, diamonds, beans or hearts with, as for a player
// who cannot buy anything.
struct NoChargeGoods : mj::GoodsManager {
  std::shared_ptr<const mj::GoodsData> getGoodsWithDeltaGold(long long) override { return nullptr; }
  std::shared_ptr<const mj::GoodsData> getGoodsWithDeltaDiamond(long long) override { return nullptr; }
  std::shared_ptr<const mj::GoodsData> getGoodsWithDeltaBean(long long) override { return nullptr; }
  std::shared_ptr<const mj::GoodsData> getGoodsWithDeltaHeart(long long) override { return nullptr; }
};

}  // namespace testsupport
