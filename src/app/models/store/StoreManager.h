#pragma once
#include "app/models/base/ManagerBase.h"

namespace mj {

// The store. Not built yet: its red point has nothing unread.
class StoreManager : public ManagerBase {
 public:
  virtual bool getIsHasUnread() { return false; }
};

}  // namespace mj
