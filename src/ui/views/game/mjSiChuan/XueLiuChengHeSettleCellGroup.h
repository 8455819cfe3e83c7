#pragma once
#include "ui/views/game/mjSiChuan/XueLiuChengHePlayerSettleDetailNode.h"
#include "ui/views/game/mjSiChuan/XueLiuChenHeSettleCellGameUINode.h"
#include "ui/views/game/settle/VariantSettleCellGroup.h"

namespace mj {

// A blood-flowing card: the seat's status and counts over the card, and the blood-flowing detail beside it.
class XueLiuChengHeSettleCellGroup
    : public VariantSettleCellGroup<XueLiuChenHeSettleCellGameUINode, XueLiuChengHePlayerSettleDetailNode> {
 public:
  using VariantSettleCellGroup::VariantSettleCellGroup;
};

}  // namespace mj
