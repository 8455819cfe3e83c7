#pragma once
#include "ui/views/game/mjSiChuan/XueZhanDaoDiPlayerSettleDetailNode.h"
#include "ui/views/game/mjSiChuan/XueZhanDaoDiSettleCellGameUINode.h"
#include "ui/views/game/settle/VariantSettleCellGroup.h"

namespace mj {

// A blood-battle card: the seat's status and counts over the card, and the blood-battle detail beside it.
class XueZhanDaoDiSettleCellGroup
    : public VariantSettleCellGroup<XueZhanDaoDiSettleCellGameUINode, XueZhanDaoDiPlayerSettleDetailNode> {
 public:
  using VariantSettleCellGroup::VariantSettleCellGroup;
};

}  // namespace mj
