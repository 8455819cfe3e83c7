/*
 * Fills a settlement card with the four-player wording by handing its row and panels to
 * GuoBiaoSettleCellText; without a row it stays empty.
 */
#include "ui/views/game/mjGuoBiao/DaZhongSettleCellGameUINode.h"

#include "ui/views/game/mjGuoBiao/GuoBiaoSettleCellText.h"

namespace mj {

void DaZhongSettleCellGameUINode::initLayout(const Params& params) {
  if (!params.data) return;
  GuoBiaoSettleCellText::forDaZhong(*params.data).addLabels(*this, params.winActionPanel, params.specialPanel,
                                                      kDefaultPanelWidth);
}

}  // namespace mj
