#pragma once
#include "table/seat/mjSiChuan/SiChuanDealCardManager.h"

namespace mj {

// The blood-flowing deal: the Sichuan deal as it is.
class XueLiuChengHeDealCardManager : public SiChuanDealCardManager {
 public:
  using SiChuanDealCardManager::SiChuanDealCardManager;
};

}  // namespace mj
