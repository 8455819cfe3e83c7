/*
 * Draws one friend's row and runs the waiting time of an invitation sent to that friend. Cells are
 * recycled, so reloadView stops the old countdown, stores the new friend and repaints every part
 * that depends on him, then picks one of the button's states: hidden, disabled with a countdown,
 * or enabled. A click goes to the target and changes nothing here; the row enters the waiting
 * state when setInviteing is called. The countdown is an action on the cell, while the friend's
 * record keeps the time left.
 */
#include "ui/views/arena/team/ArenaTeamInviteCell.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/RichLabel.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

constexpr float kHeadX = 52;
constexpr float kTextX = 102;
// Three rows beside the head: the name, the status and the arena title, clear of the button.
constexpr float kNameY = 72;
constexpr float kInfoY = 46;
constexpr float kTitleY = 20;
constexpr float kSexGap = 8;
constexpr float kButtonX = 262;
constexpr float kButtonWidth = 96;
constexpr pf::Color4B kStatusYellow{255, 222, 0, 255};
constexpr pf::Color4B kTitleGreen{18, 96, 40, 255};
constexpr pf::Color4B kOfflineBrown{112, 78, 52, 255};

// The name colour is converted to a Color3B, but labels take a Color4B, so full alpha is added.
pf::Color4B opaque(const pf::Color3B& c) { return pf::Color4B(c.r, c.g, c.b, 255); }

}  // namespace

ArenaTeamInviteCell::ArenaTeamInviteCell(const pf::Table& params) : TableViewCellBase(params) {
  setContentSize(pf::Size(kWidth, kHeight));
  plate_ = pf::Sprite::create(kOfflinePlate);
  plate_->setPosition(kWidth / 2, kHeight / 2);
  addChild(plate_, 0);
  // The friend's head as the friend screens draw it.
  head_ = FriendHeadNode::create();
  head_->setScale(kHeadScale);
  head_->setPosition(kHeadX, kHeight / 2);
  addChild(head_, 1);
  nameLabel_ = pf::Label::createWithSystemFont("", "", kNameFontSize);
  nameLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  nameLabel_->setPosition(kTextX, kNameY);
  addChild(nameLabel_, 1);
  sexBackground_ = pf::Sprite::create(kSexBackground);
  sexBackground_->setAnchorPoint(pf::Vec2(0, 0.5f));
  addChild(sexBackground_, 1);
  sexMark_ = pf::Sprite::create("#public_sex_man.png");
  addChild(sexMark_, 2);
  statusLabel_ = pf::Label::createWithSystemFont("", "", kInfoFontSize);
  statusLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  statusLabel_->setPosition(kTextX, kInfoY);
  addChild(statusLabel_, 1);
  titleLabel_ = pf::Label::createWithSystemFont("", "", kInfoFontSize);
  titleLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  titleLabel_->setPosition(kTextX, kTitleY);
  addChild(titleLabel_, 1);
  ButtonTitle title(kInviteTitle);
  // A second text for the disabled state, so switching the button off also changes what it says.
  title.disabled = kInvitedTitle;
  inviteButton_ = ButtonHelper::createButtonWithType(kA4YellowButton, title, kButtonWidth);
  if (!inviteButton_) inviteButton_ = std::make_shared<VKButton>();
  inviteButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  inviteButton_->setPosition(kButtonX, kHeight / 2);
  inviteButton_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<ArenaTeamInviteCellTarget>()) target->arenaTeamInviteCellDidClickedInvite(*this);
  });
  addChild(inviteButton_, 2);
  // A new cell has no friend yet, so its button cannot be pressed until reloadView finds that he
  // can be invited.
  setInviteEnabled(false);
}

void ArenaTeamInviteCell::reloadView(const FriendDataPtr& friendData) {
  // The countdown's callback works on friend_, so one left over from the row's former friend would
  // clear the new friend's invitation and enable his button.
  stopAllActions();
  friend_ = friendData;
  // Without a friend the labels and the plate keep their last contents; just the stored friend and
  // the countdown are gone.
  if (!friendData) return;
  nameLabel_->setString(friendData->getNickname());
  const bool man = friendData->getSex() == 1;
  sexMark_->setSpriteFrame(man ? "public_sex_man.png" : "public_sex_lady.png");
  // Measured after the name is set, because the mark follows its width: a name 80 wide puts the
  // background at 102 + 80 + 8 = 190.
  const float sexX = kTextX + nameLabel_->getContentSize().width + kSexGap;
  sexBackground_->setPosition(sexX, kNameY);
  sexMark_->setPosition(sexX + sexBackground_->getContentSize().width / 2, kNameY);
  head_->setSex(friendData->getSex());
  head_->setIconUrl(friendData->getSmallIconUrl());
  head_->setVipInfo(friendData->getVipLevel(), friendData->getVipIcon());
  titleLabel_->setString(friendData->getArenaLevelTitleTxt());
  refreshStatus();
  // Disabled first, so the countdown branch below needs only to show the button.
  setInviteEnabled(false);
  const bool online = friendData->getOnline();
  paint(online);
  if (!online) {
    inviteButton_->setVisible(false);
    return;
  }
  // A running invitation is tested first. The action was stopped above, so it is started anew with
  // the time left: with 12 seconds remaining, the button comes back after 12 seconds, not after a
  // full wait.
  if (const FriendData::InviteState invite = friendData->isInviteing(); invite.running) {
    inviteButton_->setVisible(true);
    tickInviteBtnStatus(invite.secondsLeft);
  } else if (friendData->canInvite() && !gMgr().getArenaManager()->getMemberByUid(friendData->getUid())) {
    friendData->stopTickInviteTime();
    inviteButton_->setVisible(true);
    setInviteEnabled(true);
  } else {
    inviteButton_->setVisible(false);
  }
}

void ArenaTeamInviteCell::paint(bool online) {
  // The frame names without the atlas mark.
  plate_->setSpriteFrame(std::string(online ? kOnlinePlate : kOfflinePlate).substr(1));
  // Grey is set for both cases, since a recycled cell may come from a friend with the other state.
  NodeHelpers::setGray(*head_, !online);
  NodeHelpers::setGray(*sexMark_, !online);
  NodeHelpers::setGray(*sexBackground_, !online);
  if (online) {
    // Reads friend_, so reloadView must store the friend before it paints; a colour that cannot be
    // converted falls back to white.
    nameLabel_->setTextColor(opaque(RichLabel::convertColor(friend_->getVipNicknameColor()).value_or(pf::Color3B(255, 255, 255))));
    statusLabel_->setTextColor(kStatusYellow);
    titleLabel_->setTextColor(kTitleGreen);
  } else {
    for (const auto& label : {nameLabel_, statusLabel_, titleLabel_}) label->setTextColor(kOfflineBrown);
  }
}

void ArenaTeamInviteCell::setInviteing() {
  if (!friend_) return;
  setInviteEnabled(false);
  // startTickInviteTime marks the friend as invited and returns the seconds to wait. The status is
  // refreshed after it, so that the label reads the changed record.
  tickInviteBtnStatus(friend_->startTickInviteTime());
  refreshStatus();
}

void ArenaTeamInviteCell::tickInviteBtnStatus(long long seconds) {
  // Keeps a single countdown per cell; an older one would otherwise enable the button too early.
  stopAllActions();
  runAction(pf::Sequence::create({pf::DelayTime::create(static_cast<float>(seconds)), pf::CallFunc::create([this] {
                                    // The record is cleared before refreshStatus, which takes its
                                    // text from it.
                                    if (friend_) friend_->stopTickInviteTime();
                                    setInviteEnabled(true);
                                    refreshStatus();
                                  })}));
}

// Enabled state and grey look change together here, so callers should not set one of them directly
// on the button.
void ArenaTeamInviteCell::setInviteEnabled(bool enabled) {
  inviteButton_->setEnabled(enabled);
  NodeHelpers::setGray(*inviteButton_, !enabled);
}

void ArenaTeamInviteCell::refreshStatus() {
  if (!friend_) return;
  statusLabel_->setString(friend_->getOnlineStatusTxt());
}

}  // namespace mj
