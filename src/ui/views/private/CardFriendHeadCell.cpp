/*
 * Shows one card friend's head in a cell of a given or default size. The constructor places the
 * head once, and resetData refills it, so a cell can be used again for another friend.
 */
#include "ui/views/private/CardFriendHeadCell.h"

#include "services/utils/NodeHelpers.h"

namespace mj {

CardFriendHeadCell::CardFriendHeadCell(std::optional<pf::Size> size) {
  const pf::Size cell = size.value_or(kDefaultSize);
  setContentSize(cell);
  head_ = CardFriendHeadNode::create();
  head_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  head_->setScale(kHeadScale);
  head_->setPosition(cell.width / 2, cell.height / 2);
  head_->setEnabled(false);
  addChild(head_);
}

void CardFriendHeadCell::resetData(const CardFriendDataPtr& cardFriend) {
  // A null friend leaves the cell as it was, with the earlier friend's data.
  if (!cardFriend) return;
  head_->setUid(cardFriend->getUid());
  head_->setVipLv(cardFriend->getVipLevel());
  const std::string& icon = cardFriend->getIcon();
  // An empty address is passed as no address, together with the default picture.
  head_->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(icon), cardFriend->getDefaultIconImage());
  head_->showImageView(true);
  head_->updateStatusLabel(CardFriendHeadNode::shownStatus(cardFriend->getOnline(), cardFriend->getStatus()));
  resetHeadNode(cardFriend->getOnline());
}

// Offline friends are drawn grey; an online one clears the grey left by an earlier friend.
void CardFriendHeadCell::resetHeadNode(bool online) { NodeHelpers::setGray(*head_, !online); }

}  // namespace mj
