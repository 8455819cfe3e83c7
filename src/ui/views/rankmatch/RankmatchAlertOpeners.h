#pragma once
#include <optional>

#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// The ranking and ranked-match dialogs: the rank list, the ranked match and changing a sign-up.
class RankmatchAlertOpeners {
 public:
  explicit RankmatchAlertOpeners(AlertRootLayer& alerts) : alerts_(alerts) {}

  // None when either model is unknown to the ranked match.
  NormalAlertLayerPtr showRankmatchChangeSignup(int matchId, int modelId, int roundId, int signedModelId);
  AlertLayerBasePtr showRankAlert(int tabId);
  // On the tab of that hall's model, or without a hall of the player's own ranked-match model.
  AlertLayerBasePtr showRankmatchAlert(std::optional<int> hallId);

 private:
  AlertRootLayer& alerts_;
};

}  // namespace mj
