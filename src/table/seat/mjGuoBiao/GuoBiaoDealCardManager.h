#pragma once
#include "table/ai/DealCardManager.h"

namespace mj {

// The national-standard deal: tiles 1-34, a random exchange of the three suits per draw, and the
// national-standard hand analysis for the reserved winning tiles.
class GuoBiaoDealCardManager : public DealCardManager {
 public:
  static constexpr const char* kConfigName = "DealCardModelGuobiaoFourConfig";

  std::string getConfigFilePath() const override { return kConfigName; }
  // Every order of the three suits is equally likely; the other types keep their place.
  CardTypeTransform randomCardTypeTransform() override;
  CardIdMap getCardIdMap() const override;
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override;
};

}  // namespace mj
