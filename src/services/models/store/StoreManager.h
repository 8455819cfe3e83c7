#pragma once
#include <cstdint>

#include "services/models/base/ManagerBase.h"

namespace mj {

// The store. Not built yet: its red point has nothing unread, and the diamond purchase of goods is
// only logged.
class StoreManager : public ManagerBase {
 public:
  virtual bool getIsHasUnread() { return false; }
  // Buys the goods with diamonds.
  virtual void requestBuyGoods(std::int64_t uid, int goodsId);
};

}  // namespace mj
