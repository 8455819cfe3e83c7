#pragma once
#include "table/seat/mjGuoBiao/GuoBiaoDealCardManager.h"

namespace mj {

// The Guiyang deal: tiles 1-27 and the Guiyang hand analysis. The suits are exchanged as in the
// national-standard deal (every order of the three equally likely); developer builds may name
// the deal model ("debugGuiYangZhuoJiDealModelId").
class GuiYangZhuoJiDealCardManager : public GuoBiaoDealCardManager {
 public:
  static constexpr const char* kConfigName = "DealCardModelGYZJConfig";

  std::string getConfigFilePath() const override { return kConfigName; }
  DealCardModelDataPtr randomDealCardModel(std::optional<int> dealId) override;
  CardIdMap getCardIdMap() const override;
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override;
};

}  // namespace mj
