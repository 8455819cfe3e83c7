/*
 * Turns the player card into a bubble that sits beside a seat head. create builds the layout and
 * shows it, and setHeadCellRect moves the root to the corner worked out by bubbleOrigin. The
 * overridden seat and voice rules are called by the base layout while it makes its buttons, and
 * they answer from the flags in params.
 */
#include "ui/views/private/table/PrivateHeadInfoAlertLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "ui/uikit/BlockLayer.h"

namespace mj {
namespace {

bool flag(const pf::Table& params, const char* key) { return pf::TableReader::fieldOr(params, key, false); }

}  // namespace

PrivateHeadInfoAlertLayerPtr PrivateHeadInfoAlertLayer::create(const pf::Table& params) {
  auto card = LayerBase::create<PrivateHeadInfoAlertLayer>(params);
  card->initLayout(params);
  card->show();
  return card;
}

void PrivateHeadInfoAlertLayer::initLayout(const pf::Table& params) {
  // An invisible catcher: a tap outside the bubble closes it.
  auto catcher = LayerBase::create<BlockLayer>();
  // shared_from_this needs an existing owner, so this cannot run from the constructor.
  catcher->setTarget(std::static_pointer_cast<AlertLayerBase>(shared_from_this()));
  // Order 0 keeps the catcher beneath the card, whose root the base adds at order 1.
  addChild(catcher, 0);
  setBlockLayer(catcher);
  setEnableOutside(true);
  PrivatePlayerInfoAlertLayer::initLayout(params);
}

// On a 1280 by 720 screen, a head spanning x 1100 to 1180 and y 500 to 580 has more room on its
// left and below, so a 420 by 260 bubble goes to (1100 - 420, 580 - 260) = (680, 320). Equal room
// picks the right side.
pf::Vec2 PrivateHeadInfoAlertLayer::bubbleOrigin(const pf::Rect& head, const pf::Size& bubble, const pf::Size& screen) {
  const float left = head.getMinX(), right = head.getMaxX();
  const float bottom = head.getMinY(), top = head.getMaxY();
  float x = 0, y = 0;
  if (screen.width - right < left) {
    x = std::max(bubble.width, left) - bubble.width;  // right edge at the head's left edge
  } else {
    x = std::min(screen.width - bubble.width, right);  // left edge at the head's right edge
  }
  if (bottom < screen.height - top) {
    y = std::min(screen.height - bubble.height - kTopMargin, bottom);  // bottom edge at the head's bottom
  } else {
    y = std::max(bubble.height, top) - bubble.height;  // top edge at the head's top
  }
  return pf::Vec2(x, y);
}

void PrivateHeadInfoAlertLayer::setHeadCellRect(const pf::Rect& headRect) {
  const auto& root = getRootNode();
  // There is no root before initLayout has run; the call is then ignored.
  if (!root) return;
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  root->setAnchorPoint(pf::Vec2(0, 0));
  root->setPosition(bubbleOrigin(headRect, root->getContentSize(), screen));
}

bool PrivateHeadInfoAlertLayer::isSilenceEnabled(const pf::Table& params) const {
  return flag(params, "isHost") && !flag(params, "isSelf");
}

int PrivateHeadInfoAlertLayer::seatTag(const pf::Table& params) const {
  return flag(params, "isInvite") && !flag(params, "isInDesk") ? kInviteTag : kOffSeatTag;
}

bool PrivateHeadInfoAlertLayer::isSeatEnabled(const pf::Table& params, int tag) const {
  if (!flag(params, "isHost") || flag(params, "isSelf")) return false;
  return tag != kInviteTag || flag(params, "isOnline");
}

}  // namespace mj
