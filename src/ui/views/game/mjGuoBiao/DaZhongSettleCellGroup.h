#pragma once
#include "ui/views/game/mjGuoBiao/DaZhongPlayerSettleDetailNode.h"
#include "ui/views/game/mjGuoBiao/DaZhongSettleCellGameUINode.h"
#include "ui/views/game/settle/VariantSettleCellGroup.h"

namespace mj {

// A four-player national-standard card: how the hand ended and the points over the card, and the
// national-standard detail beside it.
class DaZhongSettleCellGroup
    : public VariantSettleCellGroup<DaZhongSettleCellGameUINode, DaZhongPlayerSettleDetailNode> {
 public:
  using VariantSettleCellGroup::VariantSettleCellGroup;
};

}  // namespace mj
