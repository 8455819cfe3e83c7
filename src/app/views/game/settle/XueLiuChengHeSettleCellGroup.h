#pragma once
#include "app/views/game/settle/XueLiuChengHePlayerSettleDetailNode.h"
#include "app/views/game/settle/XueLiuChenHeSettleCellGameUINode.h"
#include "app/views/game/settle/VariantSettleCellGroup.h"

namespace mj {

// A blood-flowing card: the seat's status and counts over the card, and the blood-flowing detail beside it.
class XueLiuChengHeSettleCellGroup
    : public VariantSettleCellGroup<XueLiuChenHeSettleCellGameUINode, XueLiuChengHePlayerSettleDetailNode> {
 public:
  using VariantSettleCellGroup::VariantSettleCellGroup;
};

}  // namespace mj
