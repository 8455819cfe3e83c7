/*
 * Builds a row of the operation list once and refills it for another friend whenever resetData is
 * called. The buttons pass the row itself to the target, which can then read the friend's uid, the
 * record and canInvite from it. An invite press also starts a cool-down kept in the row.
 */
#include "ui/views/private/CardFriendOperationCell.h"

#include "services/utils/NicknameFunctions.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

namespace {

constexpr const char* kPlateImage = "#private_row_bg.png";
constexpr const char* kSelectImage = "#private_row_select.png";
constexpr float kHeadScale = 0.85f;
constexpr float kHeadX = 58;
constexpr float kNameX = 110;
// A name starting at 110 and 160 wide ends at 270, left of the invite button placed at 330.
constexpr float kNameWidth = 160;
constexpr float kNameSize = 22;
constexpr float kInviteX = 330;
constexpr float kEnterX = 440;

pf::Scale9SpritePtr rowPicture(const char* image, const pf::Size& size) {
  auto picture = pf::Scale9Sprite::create(image);
  picture->setAnchorPoint(pf::Vec2(0, 0));
  picture->setPreferredSize(size);
  return picture;
}

}  // namespace

CardFriendOperationCell::CardFriendOperationCell() {
  setContentSize(kSize);
  const float middle = kSize.height / 2;
  addChild(rowPicture(kPlateImage, kSize), 0);

  head_ = CardFriendHeadNode::createStill(kHeadScale);
  head_->setPosition(kHeadX, middle);
  addChild(head_, 1);

  LabelParams name;
  name.text = kDefaultName;
  name.size = kNameSize;
  nameLabel_ = CompatDisplay::newTTFLabel(name);
  nameLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  nameLabel_->setPosition(kNameX, middle);
  addChild(nameLabel_, 1);

  inviteButton_ = PrivateCellButton::create(PrivateCellButtonConfig::kInvite);
  inviteButton_->setPosition(kInviteX, middle);
  inviteButton_->setClickedListener([this](VKButton&, bool) { inviteButtonOnClicked(); });
  addChild(inviteButton_, 1);
  enterButton_ = PrivateCellButton::create(PrivateCellButtonConfig::kEnter);
  enterButton_->setPosition(kEnterX, middle);
  enterButton_->setClickedListener([this](VKButton&, bool) { enterButtonOnClicked(); });
  addChild(enterButton_, 1);

  // The selection picture lies above the plate, head, name and buttons, and is shown or hidden
  // rather than remade.
  selectBg_ = rowPicture(kSelectImage, kSize);
  selectBg_->setVisible(false);
  addChild(selectBg_, 2);
}

void CardFriendOperationCell::resetData(const CardFriendDataPtr& cardFriend) {
  if (!cardFriend) return;
  // A reused row may still carry the selection of the friend it showed before.
  setSelectBgVisible(false);
  head_->setVipLv(cardFriend->getVipLevel());
  nameLabel_->setString(getNicknameLabelString(static_cast<int>(kNameWidth), cardFriend->getNickname(),
                                               static_cast<int>(kNameSize)));
  const bool online = cardFriend->getOnline();
  // An online friend who is watching can be invited; one who is playing cannot, nor can an offline
  // friend whose stored status is free.
  const bool invitable = online && cardFriend->getStatus() != static_cast<int>(CardFriendStatusConfig::kPlay);
  head_->updateStatusLabel(CardFriendHeadNode::shownStatus(online, cardFriend->getStatus()));
  // The uid must be set before setHead, which copies uid_ to the head; the other way round the
  // head would keep the previous friend's uid.
  setUid(cardFriend->getUid());
  setHead(cardFriend->getIcon(), cardFriend->getDefaultIconImage());
  resetBtn(*inviteButton_, invitable);
  NodeHelpers::setGray(*head_, !online);
  setData(cardFriend);
}

void CardFriendOperationCell::resetBtn(PrivateCellButton& button, bool enabled) {
  if (button.getEnabled() == enabled) return;
  button.setEnabled(enabled);
}

void CardFriendOperationCell::setSelectBgVisible(bool visible) { selectBg_->setVisible(visible); }

bool CardFriendOperationCell::getSelectBgVisible() const { return selectBg_->isVisible(); }

void CardFriendOperationCell::setHead(const std::string& icon, const std::string& defaultImage) {
  head_->setUid(uid_);
  // An empty icon is passed on as no url at all, together with the default picture.
  head_->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(icon), defaultImage);
}

void CardFriendOperationCell::inviteButtonOnClicked() {
  // Holds the row while the target runs, since canInvite_ and the timer are still used after that
  // call.
  auto keep = shared_from_this();
  // The list passes the press on at once, so the target still reads the row's state before the
  // cool-down starts.
  if (auto target = target_.as<CardFriendOperationCellTarget>()) target->inviteOnClicked(*this);
  // A press during the cool-down has reached the target by now but does not restart the timer:
  // after presses at 0 s and 3 s the row accepts invitations again at 5 s, not 8 s.
  if (!canInvite_) return;
  canInvite_ = false;
  scheduleOnce([this] { canInvite_ = true; }, kInviteCoolDown);
}

void CardFriendOperationCell::enterButtonOnClicked() {
  auto keep = shared_from_this();
  if (auto target = target_.as<CardFriendOperationCellTarget>()) target->enterOnClicked(*this);
}

}  // namespace mj
