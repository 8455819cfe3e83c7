/*
 * Adapts the shared head button into a round, tap-proof avatar: it supplies the mask and frame,
 * and the greying and hiding calls do nothing while there is no photo node.
 */
#include "ui/views/arena/team/ArenaTeamMenberHeadNode.h"

#include "ui/uikit/extensions/DisplayHelpers.h"
#include "platform/render/Sprite.h"
#include "services/utils/NodeHelpers.h"

namespace mj {

ArenaTeamMenberHeadNode::ArenaTeamMenberHeadNode(const pf::Table& params) : HeadButtonNode(params) {
  setEnabled(false);
}

pf::NodePtr ArenaTeamMenberHeadNode::getMarkSprite() {
  // Half of the 110 side gives 55, so the circle spans the whole square.
  return DisplayHelpers::newCircleNode(static_cast<int>(kSide / 2));
}

pf::NodePtr ArenaTeamMenberHeadNode::getFrameSprite() { return pf::Sprite::create(kFrameImage); }

void ArenaTeamMenberHeadNode::setGrayIcon(bool gray) {
  if (const auto& photo = getNetImage()) NodeHelpers::setGray(*photo, gray);
}

void ArenaTeamMenberHeadNode::hideHeadImage() {
  if (const auto& photo = getNetImage()) photo->setVisible(false);
}

void ArenaTeamMenberHeadNode::showHeadImage() {
  if (const auto& photo = getNetImage()) photo->setVisible(true);
}

}  // namespace mj
