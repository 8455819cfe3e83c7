/*
 * Fills the settlement cell with labels that GuoBiaoSettleCellText builds from the player's data;
 * without data the cell stays empty.
 */
#include "ui/views/game/settle/ErRenSettleCellGameUINode.h"

#include "ui/views/game/settle/GuoBiaoSettleCellText.h"

namespace mj {

void ErRenSettleCellGameUINode::initLayout(const Params& params) {
  if (!params.data) return;
  GuoBiaoSettleCellText::forErRen(*params.data).addLabels(*this, params.winActionPanel, params.specialPanel,
                                                      kDefaultPanelWidth);
}

}  // namespace mj
