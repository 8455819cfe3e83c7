#include "ui/views/game/seat/bottom/BottomPairListNode.h"

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "ui/views/game/seat/bottom/BottomPairNode.h"

namespace mj {

BottomPairListNode::BottomPairListNode() : PairListNode([] { return PairNode::create<BottomPairNode>(); }) {
  setDirection(kBottomIndex);
}

void BottomPairListNode::initPosInfo() {
  const float step = BottomPairNode::getTileStep();
  for (int k = 0; k < kPairCount; ++k) infoList_[k].x = static_cast<float>(k) * 3 * step;
  // As large as the own hand row: 14 steps and the drawn tile's fifth of a step.
  const float height = CardNode::getCardConfigWithState(MjConfig::kBottomHandFallShowState)->bgh;
  setContentSize(pf::Size(14.2f * step, height));
}

void BottomPairListNode::initScaleInfo() {
  for (auto& record : infoList_) record.scale = kPairScale;
}

void BottomPairListNode::initZorderInfo() {
  for (auto& record : infoList_) record.zorder = 1;
}

}  // namespace mj
