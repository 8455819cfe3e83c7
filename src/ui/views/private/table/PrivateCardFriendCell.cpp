#include "ui/views/private/table/PrivateCardFriendCell.h"

namespace mj {

PrivateCardFriendCell::PrivateCardFriendCell() { initLayout(); }

void PrivateCardFriendCell::initLayout() {}

void PrivateCardFriendCell::resetData(const PrivatePlayerDataPtr& player) {
  if (player) data_ = player;
}

void PrivateCardFriendCell::setSelectBgVisible(bool visible) {
  if (selectBg_) selectBg_->setVisible(visible);
}

bool PrivateCardFriendCell::getSelectBgVisible() const { return selectBg_ && selectBg_->isVisible(); }

std::string PrivateCardFriendCell::roleText(const PrivatePlayerData& player) {
  if (player.getIsHost()) return kHostText;
  return player.isAtSeat() ? kSeatedText : kWatchText;
}

pf::Color3B PrivateCardFriendCell::roleColor(const PrivatePlayerData& player) {
  (void)player;
  return pf::Color3B{255, 255, 255};
}

void PrivateCardFriendCell::showBackground(bool self) { (void)self; }

}  // namespace mj
