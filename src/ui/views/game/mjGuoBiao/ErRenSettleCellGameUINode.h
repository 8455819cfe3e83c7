#pragma once
#include "ui/views/game/settle/SettleCellGameUINode.h"

namespace mj {

// The two-player national-standard part of a card: the way the hand ended in the win-action panel
// and the winner's points line in the special panel.
class ErRenSettleCellGameUINode : public SettleCellGameUINode {
 public:
  static constexpr float kDefaultPanelWidth = 238;

  void initLayout(const Params& params) override;
};

}  // namespace mj
