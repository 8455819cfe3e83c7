#pragma once
#include "app/models/base/ManagerBase.h"

namespace mj {

// The bag. Not built yet: the login's requests for the item table, the bag and the equipment are
// only logged; there is no local data to clear.
class BagManager : public ManagerBase {
 public:
  virtual void requestItemConfig(int uid);
  virtual void requestBagInfo(int uid);
  virtual void requestEquipInfo(int uid);
  virtual void clearOldLocalData();
};

}  // namespace mj
