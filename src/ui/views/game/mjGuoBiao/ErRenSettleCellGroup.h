#pragma once
#include "ui/views/game/mjGuoBiao/ErRenPlayerSettleDetailNode.h"
#include "ui/views/game/mjGuoBiao/ErRenSettleCellGameUINode.h"
#include "ui/views/game/settle/VariantSettleCellGroup.h"

namespace mj {

// A two-player national-standard card: how the hand ended and the points over the card, and the
// national-standard detail beside it.
class ErRenSettleCellGroup
    : public VariantSettleCellGroup<ErRenSettleCellGameUINode, ErRenPlayerSettleDetailNode> {
 public:
  using VariantSettleCellGroup::VariantSettleCellGroup;
};

}  // namespace mj
