/*
 * Draws a table seat from its private record, on top of the layout of the general game head.
 * resetData first sets what an empty seat needs too, the invite plus, the tap state and the host
 * badge, and then either clears the head or draws the player. clear() removes the player but
 * leaves those three alone, because resetData has just set them when it calls clear() for an empty
 * seat.
 */
#include "ui/views/private/table/PrivateGameHeadNode.h"

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/NodeHelpers.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

namespace {

constexpr const char* kAtlas = "res/texture/private_table.plist";
constexpr const char* kInviteImage = "#private_table_invite.png";
constexpr const char* kLeaveImage = "#private_table_leave.png";
constexpr const char* kOfflineImage = "#private_table_offline.png";
constexpr const char* kHostBadgeImage = "#private_table_host_badge.png";
constexpr float kHostTextSize = 16;
const pf::Vec2 kCentre{GameHeadNode::kSize / 2, GameHeadNode::kSize / 2};

}  // namespace

PrivateGameHeadNodePtr PrivateGameHeadNode::create() {
  auto head = HeadButtonNode::create<PrivateGameHeadNode>();
  head->initLayout();
  return head;
}

void PrivateGameHeadNode::initLayout() {
  GameHeadNode::initLayout();
  KitAtlas::addPlist(kAtlas);
  inviteSprite_ = CompatDisplay::newSprite(kInviteImage, pf::Vec2(kSize - 16, 16));
  leaveSprite_ = CompatDisplay::newSprite(kLeaveImage, kCentre);
  offlineSprite_ = CompatDisplay::newSprite(kOfflineImage, kCentre);
  addChild(leaveSprite_, 5);
  addChild(offlineSprite_, 5);
  addChild(inviteSprite_, 6);

  hostSprite_ = CompatDisplay::newSprite(kHostBadgeImage);
  LabelParams text;
  text.text = kHostText;
  text.size = kHostTextSize;
  auto label = CompatDisplay::newTTFLabel(text);
  const pf::Size badge = hostSprite_->getContentSize();
  label->setPosition(badge.width / 2, badge.height / 2);
  // The text is a child of the badge, so it shows and hides with it.
  hostSprite_->addChild(label);
  // Beside the head, on its upper side.
  hostSprite_->setPosition(kSize + badge.width / 2 - 4, kSize - badge.height / 2);
  addChild(hostSprite_, 6);
  for (const auto& mark : {inviteSprite_, leaveSprite_, offlineSprite_, hostSprite_}) mark->setVisible(false);
  setEnabled(false);
}

void PrivateGameHeadNode::resetData(const std::shared_ptr<SeatPlayerData>& player) { setData(player); }

void PrivateGameHeadNode::resetData(const PrivatePlayerDataPtr& record) {
  // Stored before the test, so getPrivateData also returns none after an empty record.
  privateData_ = record;
  if (!record) {
    clear();
    return;
  }
  // Empty seats are enabled only for the host, who may invite to them; occupied ones for all.
  inviteSprite_->setVisible(record->getEnabled());
  setEnabled(record->getEnabled());
  setHostSpriteFor(*record);
  // A record that is not visible is an empty seat, and the plus set above stays if the seat is
  // enabled. For a player the plus is hidden again after drawing.
  if (!record->getVisible()) {
    clear();
    return;
  }
  drawPlayer(*record);
  inviteSprite_->setVisible(false);
}

void PrivateGameHeadNode::setHostSpriteFor(const PrivatePlayerData& record) {
  if (record.getIsHost()) {
    showHostSprite();
  } else {
    // Stops the pending hide along with the badge. The badge does not come back if this seat
    // becomes the host's again, since showHostSprite works once per head.
    hostSprite_->stopActionByTag(kHostSpriteTag);
    hostSprite_->setVisible(false);
  }
}

void PrivateGameHeadNode::drawPlayer(const PrivatePlayerData& record) {
  getNetImage()->setVisible(true);
  setSex(record.getSex());
  // The icon decides whether there is a picture at all; the address used is the small one.
  const bool hasIcon = !record.getIcon().empty();
  setIconUrl(hasIcon ? std::optional<std::string>(record.getSmallIconUrl()) : std::nullopt,
             record.getDefaultIconImage());
  setNickname(record.getNickname());
  setGold(record.getGold());
  // An offline player shows only the offline mark, whether in the room or not.
  offlineSprite_->setVisible(!record.getOnline());
  // Both marks are set at each draw: online and in the room shows neither, online but away shows
  // this one.
  leaveSprite_->setVisible(record.getOnline() && !record.getAtroom());
  setVipLv(getIsShowVip() ? record.getVipLevel() : 0);
  // The private table shows no VIP nickname colour.
  setNicknameColor(pf::Color3B(255, 255, 255));
}

void PrivateGameHeadNode::clear() {
  // The table's flame stays: it goes with the table's own hide event.
  setNickname(std::nullopt);
  setGold(std::nullopt);
  setVipLv(std::nullopt);
  getNetImage()->setVisible(false);
  NodeHelpers::setGray(*this, false);
  stopBreathe();
  offlineSprite_->setVisible(false);
  leaveSprite_->setVisible(false);
}

void PrivateGameHeadNode::showHostSprite() {
  if (!isCanShowHostSprite_) return;
  // Spent before the badge shows: further records of the same host return above and leave the
  // running 3 s alone.
  isCanShowHostSprite_ = false;
  hostSprite_->setVisible(true);
  auto hide = pf::Sequence::create({pf::DelayTime::create(kHostSpriteTime), pf::Hide::create()});
  hide->setTag(kHostSpriteTag);
  hostSprite_->runAction(hide);
}

}  // namespace mj
