/*
 * Places the four tiles of one own meld, all measured from the lying tile's configured width and
 * height so that the layout follows the tile art.
 */
#include "ui/views/game/seat/bottom/BottomPairNode.h"

#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"

namespace mj {

BottomPairNode::BottomPairNode()
    : PairNode(pf::Table{{"showState", MjConfig::kBottomHandFallShowState}, {"hideState", MjConfig::kBottomHandFallHideState}}) {
  setDirection(kBottomIndex);
}

float BottomPairNode::getTileStep() {
  return CardNode::getCardConfigWithState(MjConfig::kBottomHandFallShowState)->bgw - 4;
}

void BottomPairNode::initPosInfo() {
  const float step = getTileStep();
  for (int i = 0; i < 3; ++i) infoList_[i].x = static_cast<float>(i) * step;
  // The fourth record shares the middle tile's x and differs only in y; with a step of 76 it sits
  // at 76, 25.
  infoList_[3].x = step;
  infoList_[3].y = kKongLift;
  const float height = CardNode::getCardConfigWithState(MjConfig::kBottomHandFallShowState)->bgh;
  setContentSize(pf::Size(3 * step, height));
}

}  // namespace mj
