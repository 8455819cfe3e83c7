/*
 * Builds a card friend's head and keeps a status word on a dark plate at its bottom. Callers turn
 * the online flag and the raw status number into a shown status with shownStatus and pass it to
 * updateStatusLabel, which sets the stored status, the word and its colour together.
 */
#include "ui/views/private/CardFriendHeadNode.h"

#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {

namespace {
constexpr float kPlateWidth = 56;
constexpr float kPlateHeight = 24;
constexpr float kPlateBottom = 2;  // the plate's bottom edge above the head's bottom
}  // namespace

CardFriendHeadNodePtr CardFriendHeadNode::create() {
  auto head = HeadButtonNode::create<CardFriendHeadNode>();
  head->initLayout();
  return head;
}

CardFriendHeadNodePtr CardFriendHeadNode::createStill(float scale) {
  auto head = create();
  head->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  head->setScale(scale);
  head->setEnabled(false);
  head->setIconUrl(std::nullopt, ImageResConfig::HEAD_GIRL_JPG);
  head->showImageView(true);
  return head;
}

// There is no default case: a value that matches no case leaves the switch and gets the same grey
// as offline.
pf::Color3B CardFriendHeadNode::statusColor(CardFriendStatusConfig status) {
  switch (status) {
    case CardFriendStatusConfig::kPlay:
    case CardFriendStatusConfig::kWatch: return pf::Color3B(0x4b, 0xf4, 0xfa);
    case CardFriendStatusConfig::kFree: return pf::Color3B(0x6c, 0xfd, 0x76);
    case CardFriendStatusConfig::kOffline: break;
  }
  return pf::Color3B(0xa8, 0xa8, 0xa8);
}

// The cast does not check the number, so an unknown status of an online friend passes through and
// ends as an empty grey label.
CardFriendStatusConfig CardFriendHeadNode::shownStatus(bool online, int status) {
  if (!online) return CardFriendStatusConfig::kOffline;
  return static_cast<CardFriendStatusConfig>(status);
}

void CardFriendHeadNode::buildStatusLabel() {
  statusPlate_ = CompatDisplay::newColorLayer(pf::Color4B(0, 0, 0, 170));
  statusPlate_->setContentSize(pf::Size(kPlateWidth, kPlateHeight));
  statusPlate_->setPosition((kSize - kPlateWidth) / 2, kPlateBottom);
  addChild(statusPlate_, 5);
  LabelParams text;
  text.size = kStatusFontSize;
  statusLabel_ = CompatDisplay::newTTFLabel(text);
  statusLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The label is a child of the plate, so this is the plate's own middle, (28, 12); words of
  // different lengths stay centred on it.
  statusLabel_->setPosition(kPlateWidth / 2, kPlateHeight / 2);
  statusPlate_->addChild(statusLabel_);
}

void CardFriendHeadNode::updateStatusLabel(CardFriendStatusConfig status) {
  curStatus_ = status;
  if (!statusLabel_) buildStatusLabel();
  // A number outside the four the client knows shows no word.
  const char* word = getCardFriendStatusLabel(status);
  statusLabel_->setString(word ? word : "");
  statusLabel_->setColor(statusColor(status));
}

}  // namespace mj
