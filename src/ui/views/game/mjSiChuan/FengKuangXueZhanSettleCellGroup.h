#pragma once
#include "ui/views/game/mjSiChuan/FengKuangXueZhanPlayerSettleDetailNode.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSettleCellGameUINode.h"
#include "ui/views/game/settle/VariantSettleCellGroup.h"

namespace mj {

// A crazy blood battle card: the seat's end status and its win and kong counts over the card, and
// the list of its running-settlement payments beside it.
class FengKuangXueZhanSettleCellGroup
    : public VariantSettleCellGroup<FengKuangXueZhanSettleCellGameUINode, FengKuangXueZhanPlayerSettleDetailNode> {
 public:
  using VariantSettleCellGroup::VariantSettleCellGroup;
};

}  // namespace mj
