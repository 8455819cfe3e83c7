#pragma once
#include <string>

#include "table/ai/DealCardManager.h"

namespace mj {

// The Sichuan deal: the 108 suit tiles, the Sichuan deal models under a random order of the three
// suits, and a hand analysis with no suit counted as void.
class SiChuanDealCardManager : public DealCardManager {
 public:
  static constexpr const char* kConfigName = "DealCardModelSichuanConfig";
  static constexpr const char* kDebugModelIdKey = "debugSiChuanDealModelId";

  using DealCardManager::DealCardManager;

  std::string getConfigFilePath() const override { return kConfigName; }
  // Developer builds take the model stored under kDebugModelIdKey when one has that id.
  DealCardModelDataPtr randomDealCardModel(std::optional<int> dealId) override;
  CardTypeTransform randomCardTypeTransform() override;
  CardIdMap getCardIdMap() const override;
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override;
};

}  // namespace mj
