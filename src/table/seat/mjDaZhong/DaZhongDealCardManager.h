#pragma once
#include "table/seat/mjGuoBiao/GuoBiaoDealCardManager.h"

namespace mj {

// The popular game's deal: the national-standard one, with a developer model override.
class DaZhongDealCardManager : public GuoBiaoDealCardManager {
 public:
  static constexpr const char* kDebugModelIdKey = "debugDaZhongDealModelId";

  DealCardModelDataPtr randomDealCardModel(std::optional<int> dealId) override;
};

}  // namespace mj
