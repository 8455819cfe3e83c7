#pragma once
#include "table/seat/mjSiChuan/SiChuanDealCardManager.h"

namespace mj {

// The crazy blood battle deal: the Sichuan deal as it is.
class FengKuangXueZhanDealCardManager : public SiChuanDealCardManager {
 public:
  using SiChuanDealCardManager::SiChuanDealCardManager;
};

}  // namespace mj
