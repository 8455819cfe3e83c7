/*
 * Fills a settlement card with the two-player wording, whose total includes doublings and task;
 * without a row it stays empty.
 */
#include "ui/views/game/mjGuoBiao/ErRenSettleCellGameUINode.h"

#include "ui/views/game/mjGuoBiao/GuoBiaoSettleCellText.h"

namespace mj {

void ErRenSettleCellGameUINode::initLayout(const Params& params) {
  if (!params.data) return;
  GuoBiaoSettleCellText::forErRen(*params.data).addLabels(*this, params.winActionPanel, params.specialPanel,
                                                      kDefaultPanelWidth);
}

}  // namespace mj
