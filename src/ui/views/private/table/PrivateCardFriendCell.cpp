/*
 * Builds a room list row once and then redraws it from a player record at each resetData. The
 * constructor lays out the whole row, with both backgrounds stacked in the same place and one of
 * them shown at a time. The selection frame is not part of a redraw: it changes only through
 * setSelectBgVisible, so whoever refills a row for another player must set it too.
 */
#include "ui/views/private/table/PrivateCardFriendCell.h"

#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "services/utils/NicknameFunctions.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/NumberFunctions.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr const char* kAtlas = "res/texture/private_layers.plist";
constexpr float kHeadScale = 0.62f;
constexpr float kHeadX = 46;
constexpr float kNameX = 92;
constexpr float kNameAboveMiddle = 14;
constexpr float kGoldBelowMiddle = 16;
constexpr float kGoldIconScale = 0.5f;
constexpr float kRoleFromRight = 14;
constexpr float kRoleFontSize = 20;
constexpr float kInset = 3;

pf::Scale9SpritePtr rowPicture(const char* frame) {
  auto picture = pf::Scale9Sprite::create(frame, pf::Rect(12, 12, 16, 16));
  picture->setAnchorPoint(pf::Vec2(0, 0));
  picture->setPosition(kInset, kInset);
  // An inset of 3 on each side leaves 324 by 78 of the 330 by 84 row, so rows set edge to edge
  // show a gap of 6.
  picture->setContentSize(pf::Size(PrivateCardFriendCell::kSize.width - 2 * kInset,
                                   PrivateCardFriendCell::kSize.height - 2 * kInset));
  return picture;
}

pf::LabelPtr rowLabel(float size) {
  LabelParams params;
  params.size = size;
  auto label = CompatDisplay::newTTFLabel(params);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  return label;
}

}  // namespace

PrivateCardFriendCell::PrivateCardFriendCell() { initLayout(); }

void PrivateCardFriendCell::initLayout() {
  KitAtlas::addPlist(kAtlas);
  setContentSize(kSize);
  const float middle = kSize.height / 2;
  selfBg_ = rowPicture("#private_layers_row_self.png");
  otherBg_ = rowPicture("#private_layers_row_other.png");
  addChild(selfBg_, 0);
  addChild(otherBg_, 0);

  head_ = CardFriendHeadNode::createStill(kHeadScale);
  head_->setPosition(kHeadX, middle);
  addChild(head_, 1);

  nameLabel_ = rowLabel(kNameFontSize);
  // The middle is 42, which puts the name at 56 and the gold at 26.
  nameLabel_->setPosition(kNameX, middle + kNameAboveMiddle);
  addChild(nameLabel_, 1);
  auto goldIcon = pf::Sprite::create("res/image/icon/icon_middle_gold.png");
  goldIcon->setScale(kGoldIconScale);
  goldIcon->setPosition(kNameX + 10, middle - kGoldBelowMiddle);
  addChild(goldIcon, 1);
  goldLabel_ = rowLabel(kNameFontSize);
  goldLabel_->setTextColor(pf::Color4B(255, 214, 96, 255));
  goldLabel_->setPosition(kNameX + 26, middle - kGoldBelowMiddle);
  addChild(goldLabel_, 1);
  roleLabel_ = rowLabel(kRoleFontSize);
  // Anchored at its right edge, so a longer role text grows to the left from x = 316.
  roleLabel_->setAnchorPoint(pf::Vec2(1, 0.5f));
  roleLabel_->setPosition(kSize.width - kRoleFromRight, middle);
  addChild(roleLabel_, 1);

  selectBg_ = rowPicture("#private_layers_row_select.png");
  selectBg_->setVisible(false);
  // Drawn above the head and the texts, so they do not cover the frame.
  addChild(selectBg_, 2);
  showBackground(false);
}

void PrivateCardFriendCell::resetData(const PrivatePlayerDataPtr& player) {
  if (!player) return;
  // The row keeps the record itself: getUid reads it at each call, while the drawn parts change
  // only at the next resetData.
  data_ = player;
  showBackground(player->getSelf());
  head_->setUid(player->getUid());
  const std::string& icon = player->getIcon();
  head_->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(icon), player->getDefaultIconImage());
  // The head's badge shows the level digit only above 0.
  head_->setVipLv(player->getVipLevel());
  // Called for online players too, so that a row last used for an offline one gets its colours
  // back.
  NodeHelpers::setGray(*head_, !player->getOnline());
  nameLabel_->setString(getNicknameLabelString(static_cast<int>(kNameWidth), player->getNickname(),
                                               static_cast<int>(kNameFontSize)));
  goldLabel_->setString(stringWithNumer(player->getGold()));
  roleLabel_->setString(roleText(*player));
  roleLabel_->setTextColor(pf::Color4B(roleColor(*player), 255));
}

void PrivateCardFriendCell::setSelectBgVisible(bool visible) { selectBg_->setVisible(visible); }

bool PrivateCardFriendCell::getSelectBgVisible() const { return selectBg_->isVisible(); }

// The host test comes first, so a host reads as host whether he sits or watches. roleColor tests
// in the same order; a change to one must be made in both, or text and colour disagree.
std::string PrivateCardFriendCell::roleText(const PrivatePlayerData& player) {
  if (player.getIsHost()) return kHostText;
  return player.isAtSeat() ? kSeatedText : kWatchText;
}

pf::Color3B PrivateCardFriendCell::roleColor(const PrivatePlayerData& player) {
  if (player.getIsHost()) return pf::Color3B(255, 198, 2);
  return player.isAtSeat() ? pf::Color3B(65, 212, 219) : pf::Color3B(108, 253, 118);
}

void PrivateCardFriendCell::showBackground(bool self) {
  selfBg_->setVisible(self);
  otherBg_->setVisible(!self);
}

}  // namespace mj
