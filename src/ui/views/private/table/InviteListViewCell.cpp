/*
 * Lays out one friend row and turns taps on its button into calls to the target. Both buttons sit
 * on the same spot and share one handler, and resetData shows the one that fits the friend. The
 * lock is only the enabled_ flag, which a delayed action on the row sets back: taps still arrive
 * while it is off, and it is up to the target to look at getEnabled.
 */
#include "ui/views/private/table/InviteListViewCell.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/LayerColor.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/utils/NicknameFunctions.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr int kLockTag = 0x1A7E;
constexpr float kSideMargin = 14;
constexpr float kHeadScale = 0.8f;
constexpr float kNameBoxWidth = 250;
constexpr float kNameBoxHeight = 44;
constexpr float kNameFontSize = 22;
constexpr float kButtonWidth = 130;
constexpr pf::Color4B kPlateColor{90, 90, 90, 150};
constexpr pf::Color4B kNameBoxColor{40, 26, 16, 220};
constexpr pf::Color4B kNameColor{255, 236, 200, 255};

}  // namespace

InviteListViewCellPtr InviteListViewCell::create() {
  auto cell = TableViewCellBase::create<InviteListViewCell>();
  cell->initLayout();
  return cell;
}

void InviteListViewCell::initLayout() {
  setContentSize(pf::Size(kWidth, kHeight));
  addChild(pf::LayerColor::create(kPlateColor, kWidth, kHeight), 0);

  headNode_ = CardFriendHeadNode::createStill(kHeadScale);
  const float headSide = CardFriendHeadNode::kSize * kHeadScale;
  headNode_->setPosition(kSideMargin + headSide / 2, kHeight / 2);
  addChild(headNode_, 1);

  // One margin left of the head and one right of it: 2 * 14 plus the scaled head side.
  const float boxLeft = 2 * kSideMargin + headSide;
  auto nameBox = pf::LayerColor::create(kNameBoxColor, kNameBoxWidth, kNameBoxHeight);
  nameBox->setPosition(boxLeft, (kHeight - kNameBoxHeight) / 2);
  addChild(nameBox, 1);
  nameLabel_ = pf::Label::createWithSystemFont(kDefaultName, "", kNameFontSize);
  nameLabel_->setTextColor(kNameColor);
  nameLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  nameLabel_->setPosition(boxLeft + 10, kHeight / 2);
  addChild(nameLabel_, 2);

  seatButton_ = addButton(kSeatText);
  inviteButton_ = addButton(kInviteText);
  // A new row offers the invite button until resetData chooses.
  seatButton_->setVisible(false);
}

VKButtonPtr InviteListViewCell::addButton(const char* text) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(kNewYellowButton, text, kButtonWidth);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(kWidth - kSideMargin - kButtonWidth / 2, kHeight / 2);
  button->setClickedListener([this](VKButton&, bool) { buttonOnClicked(); });
  addChild(button, 2);
  return button;
}

void InviteListViewCell::resetData(const PrivatePlayerDataPtr& player) {
  if (!player) return;
  const std::string& icon = player->getIcon();
  headNode_->setUid(player->getUid());
  headNode_->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(icon), player->getDefaultIconImage());
  // The text starts 10 inside the box, so the name is cut to 230 of the 250 to keep the same space
  // on the right.
  nameLabel_->setString(getNicknameLabelString(static_cast<int>(kNameBoxWidth - 20), player->getNickname(),
                                               static_cast<int>(kNameFontSize)));
  seatButton_->setVisible(player->getAtroom());
  inviteButton_->setVisible(!player->getAtroom());
  uid_ = player->getUid();
  // A refill frees the row at once; the lock of the row's earlier friend must not fire later.
  stopActionByTag(kLockTag);
  enabled_ = true;
}

// The target goes first so that it still sees the state before the tap; locking first would make
// every tap look refused. If the target turns enabled_ off itself, no timer starts and the row
// stays locked until setEnabled or resetData frees it.
void InviteListViewCell::buttonOnClicked() {
  if (auto target = target_.as<InviteListViewCellTarget>()) target->invitedOnClicked(*this);
  if (enabled_) lock();
}

void InviteListViewCell::lock() {
  enabled_ = false;
  auto unlock = pf::Sequence::create({pf::DelayTime::create(kLockTime), pf::CallFunc::create([this] { enabled_ = true; })});
  unlock->setTag(kLockTag);
  runAction(unlock);
}

}  // namespace mj
