/*
 * Lays out the right discard columns in perspective and supplies the animated hand that throws
 * onto them. Places are numbered upwards from the bottom, so slot 1 is the lowest tile of the
 * column nearest the centre and slot 8 starts the next column.
 */
#include "ui/views/game/seat/right/RightOutCardsNode.h"

#include <cmath>

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "ui/views/game/seat/right/RightHandNode.h"

namespace mj {

RightOutCardsNode::RightOutCardsNode() : SideOutCardsNode(kRightIndex, MjConfig::kRightOutFallShowState) {}

void RightOutCardsNode::initPosInfo() {
  // Place 1 (the column's bottom) is full size; each place above stands on the one below it.
  float placeY[kColumnLength + 2] = {};
  float placeScale[kColumnLength + 1] = {};
  for (int j = 1; j <= kColumnLength; ++j) {
    placeScale[j] = static_cast<float>(std::pow(kPlaceRatio, j - 1));
    // The last pass writes placeY[8], the top of the column, which later gives the content height.
    placeY[j + 1] = placeY[j] + kPlaceHeight * placeScale[j];
  }
  const float lean = kColumnPitch / 2 - kNearColumn;
  for (int i = 1; i <= static_cast<int>(infoList_.size()); ++i) {
    const int c = (i - 1) / kColumnLength + 1, j = (i - 1) % kColumnLength + 1;
    const float distance = kNearColumn + kColumnPitch * static_cast<float>(c - 1);
    SlotRecord& record = infoList_[i - 1];
    record.scale = placeScale[j];
    record.x = lean + distance * placeScale[j];
    record.y = placeY[j];
    // Subtracting j puts a higher, farther tile under the one below it.
    record.zorder = kColumnDepth[c - 1] - j;
    record.tag = i;
  }
  setContentSize(pf::Size(kColumnPitch * 4, placeY[kColumnLength + 1] + 10));
  setAnchorPoint(pf::Vec2(0, 0));
  setPosition(static_cast<float>(displayTable.cx) + kNearColumn, kAreaY);
}

std::shared_ptr<HandNodeBase> RightOutCardsNode::getHandNodeCardAnim() { return makeHandNodeCardAnim<RightHandNode>(); }

}  // namespace mj
