/*
 * Lays out the left discard columns in perspective and supplies the animated hand that throws onto
 * them. Scales and heights are worked out per place, then shared by the columns.
 */
#include "ui/views/game/seat/left/LeftOutCardsNode.h"

#include <cmath>

#include "services/configs/DisplayConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/MjConfig.h"
#include "ui/views/game/seat/left/LeftHandNode.h"

namespace mj {

LeftOutCardsNode::LeftOutCardsNode() : SideOutCardsNode(kLeftIndex, MjConfig::kLeftOutFallShowState) {}

void LeftOutCardsNode::initPosInfo() {
  // Place 7 (the column's bottom) is full size; each place above stands on the one below it.
  float placeY[kColumnLength + 1] = {};
  float placeScale[kColumnLength + 1] = {};
  float height = 0;
  for (int j = kColumnLength; j >= 1; --j) {
    placeScale[j] = static_cast<float>(std::pow(kPlaceRatio, kColumnLength - j));
    // Place 7 is split off because index 8 lies past both arrays; place 6 stands one full
    // kPlaceHeight up.
    placeY[j] = j == kColumnLength ? 0 : placeY[j + 1] + kPlaceHeight * placeScale[j + 1];
    height += kPlaceHeight * placeScale[j];
  }
  const float lean = kColumnPitch * 4 - kColumnPitch / 2 + kNearColumn;
  for (int i = 1; i <= static_cast<int>(infoList_.size()); ++i) {
    const int c = (i - 1) / kColumnLength + 1, j = (i - 1) % kColumnLength + 1;
    const float offset = -kNearColumn - kColumnPitch * static_cast<float>(c - 1);
    SlotRecord& record = infoList_[i - 1];
    record.scale = placeScale[j];
    // Scaling the offset draws the columns towards x = lean as they rise. At full size column 1
    // stands 3.5 pitches from the left edge and column 4 half a pitch.
    record.x = lean + offset * placeScale[j];
    record.y = placeY[j];
    record.zorder = kColumnDepth[c - 1] + j;
    record.tag = i;
  }
  setContentSize(pf::Size(kColumnPitch * 4, height + 10));
  setAnchorPoint(pf::Vec2(1, 0));
  setPosition(static_cast<float>(displayTable.cx) - kNearColumn, kAreaY);
}

std::shared_ptr<HandNodeBase> LeftOutCardsNode::getHandNodeCardAnim() { return makeHandNodeCardAnim<LeftHandNode>(); }

}  // namespace mj
