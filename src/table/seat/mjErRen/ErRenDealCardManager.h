#pragma once
#include "table/seat/mjGuoBiao/GuoBiaoDealCardManager.h"

namespace mj {

// The two-player deal: characters and honours only, no suit exchange (type 1 is always the
// characters), its own deal table and a developer model override.
class ErRenDealCardManager : public GuoBiaoDealCardManager {
 public:
  static constexpr const char* kConfigName = "DealCardModelGuobiaoTwoConfig";
  static constexpr const char* kDebugModelIdKey = "debugErRenDealModelId";

  std::string getConfigFilePath() const override { return kConfigName; }
  DealCardModelDataPtr randomDealCardModel(std::optional<int> dealId) override;
  CardTypeTransform randomCardTypeTransform() override { return {}; }
  CardIdMap getCardIdMap() const override;
};

}  // namespace mj
