/*
 * Builds one button for each hall the hall manager lists as shown online and turns a press into
 * that hall's callback. A button's listener carries only the hall id; pressed then looks up the
 * target and picks the callback by id. The buttons are also stored under their ids, which is what
 * getHallButton searches.
 */
#include "ui/views/chooseMjMode/MjModeListNode.h"

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/models/hall/HallManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/home/HomeMjHallNode.h"
#include "platform/engine/Director.h"

namespace mj {

MjModeListNode::MjModeListNode() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto halls = gMgr().getHallManager();
  int place = 0;
  for (const HallData& hall : halls->getShowOnlineHallData()) {
    ++place;
    // place counts from 1, so the third hall gets row (3 + 1) / 2 = 2, column 1, and the fourth
    // row 5 / 2 = 2, column 2.
    const int row = (place + 1) / 2;
    const int column = place % 2 == 1 ? 1 : 2;
    auto node = std::make_shared<HomeMjHallNode>(hall, false);
    node->setOnlinePlayerCount(halls->getHallOnlineNum(hall.getId()));
    auto button = ButtonHelper::createScaleButton(node, kPressScale, node->getContentSize());
    button->setEnabled(true);
    button->setAnchorPoint(pf::Vec2(0, 0.5f));
    // Half of the width beyond 1138 is added on the left: at 1338 the columns start at 445 and
    // 837.
    button->setPosition(kLeft + (visible.width - 1138) / 2 + (column - 1) * kColumnStep,
                        visible.height / 2 + kTop - (row - 1) * kRowStep);
    // The listener copies the id, because the loop's hall reference is gone by the time of a
    // press.
    const int id = hall.getId();
    button->setClickedListener([this, id](VKButton&, bool) { pressed(id); });
    addChild(button);
    buttons_[id] = button;
  }
}

VKButtonPtr MjModeListNode::getHallButton(int hallId) const {
  auto found = buttons_.find(hallId);
  return found == buttons_.end() ? nullptr : found->second;
}

void MjModeListNode::pressed(int hallId) {
  auto target = target_.as<MjModeListTarget>();
  if (!target) return;
  switch (hallId) {
    case kXueLiuChengHeHall: target->xlchDidClickedCell(*this); break;
    case k2ClassicHall: target->erRenDidClickedCell(*this); break;
    case k4ClassicHall: target->siRenDidClickedCell(*this); break;
    case kFengKuangXueZhanHall: target->fkxzDidClickedCell(*this); break;
    case kGuiYangZhuoJiHall: target->gyzjDidClickedCell(*this); break;
    case kSiChuanXueZhanHall: target->xzddDidClickedCell(*this); break;
    default: break;
  }
}

}  // namespace mj
