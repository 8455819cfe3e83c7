#pragma once
#include "table/seat/mjSiChuan/SiChuanDealCardManager.h"

namespace mj {

// The blood battle deal: the Sichuan deal as it is.
class XueZhanDaoDiDealCardManager : public SiChuanDealCardManager {
 public:
  using SiChuanDealCardManager::SiChuanDealCardManager;
};

}  // namespace mj
