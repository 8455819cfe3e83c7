/*
 * Builds the nodes shared by the friends window's row kinds once, straight into the owner, and
 * later only refills them. Since rows are reused for other players, reload sets each state in both
 * directions and leaves nothing from the previous record. The owner is needed only during
 * construction; after that the face works through the node pointers it holds.
 */
#include "ui/views/friend/FriendRowFace.h"

#include "services/utils/MarkupFunctions.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/friend/FriendAtlas.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

const pf::Color4B FriendRowFace::kOfflineText(92, 52, 26, 255);

namespace {

constexpr float kHeadX = 62;
constexpr float kHeadScale = 0.9f;
const pf::Color4B kTitleColor(30, 110, 40, 255);
const pf::Color4B kWhite(255, 255, 255, 255);
constexpr const char* kNoTitle = "未装备";

pf::NodePtr back(const char* frame, const pf::Size& size) {
  auto node = CompatDisplay::newScale9Sprite(frame, pf::Vec2(size.width / 2, size.height / 2), size, pf::Rect(30, 30, 260, 32));
  return node;
}

// Anchored at the left edge, so a longer text grows to the right and kTextX stays its start. The
// sex mark's position in reload relies on this.
pf::LabelPtr text(float size, float y) {
  auto label = pf::Label::createWithSystemFont("", "", size);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  label->setPosition(FriendRowFace::kTextX, y);
  return label;
}

}  // namespace

FriendRowFace::FriendRowFace(pf::Node& owner) {
  // The atlases come first because the frame names starting with "#" below are looked up in them.
  KitAtlas::addPlist(kFriendAtlas);
  KitAtlas::addPlist(kFriendButtonAtlas);
  KitAtlas::addPlist(kFriendPublicAtlas);
  const pf::Size size(kWidth, kHeight);
  owner.setContentSize(size);
  onlineBack_ = back("#btn_b_02.png", size);
  offlineBack_ = back("#btn_b_01.png", size);
  highlight_ = CompatDisplay::newScale9Sprite("#btn_b_03.png", pf::Vec2(kWidth / 2, kHeight / 2), size, pf::Rect(16, 16, 32, 32));
  highlight_->setVisible(false);
  owner.addChild(onlineBack_, 0);
  owner.addChild(offlineBack_, 0);
  // Drawn above the head (1) and the texts (2), so the highlight covers the whole row.
  owner.addChild(highlight_, 5);

  headHost_ = pf::Node::create();
  headHost_->setPosition(kHeadX, kHeight / 2);
  headHost_->setScale(kHeadScale);
  owner.addChild(headHost_, 1);
  head_ = FriendHeadNode::create();
  head_->setEnabled(false);
  head_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  head_->setPosition(0, 0);
  headHost_->addChild(head_);

  nickname_ = text(24, kHeight - 30);
  status_ = text(20, kHeight / 2 - 2);
  title_ = text(20, 30);
  for (const auto& label : {nickname_, status_, title_}) owner.addChild(label, 2);
  sexMark_ = CompatDisplay::newSprite("res/image/public/public_sex_bg.png");
  sexMark_->setAnchorPoint(pf::Vec2(0, 0.5f));
  owner.addChild(sexMark_, 2);
}

void FriendRowFace::reload(FriendData& record, const pf::Color4B& statusColor) {
  const bool online = record.getOnline();
  onlineBack_->setVisible(online);
  offlineBack_->setVisible(!online);
  nickname_->setString(record.getNickname());
  // Needs the new nickname already set: a name 80 wide puts the mark at 128 + 80 + 3 = 211.
  sexMark_->setPosition(kTextX + nickname_->getContentSize().width + 3, nickname_->getPositionY());
  // The picture is made anew on each reload, so the old one must go or they would pile up on a
  // reused row.
  if (sexPicture_) sexPicture_->removeFromParent();
  sexPicture_ = CompatDisplay::newSprite("#" + record.getSexFlag());
  const pf::Size markSize = sexMark_->getContentSize();
  sexPicture_->setPosition(markSize.width / 2, markSize.height / 2);
  sexMark_->addChild(sexPicture_);
  head_->setSex(record.getSex());
  head_->setIconUrl(record.getSmallIconUrl());
  head_->setVipInfo(record.getVipLevel(), record.getVipIcon());
  head_->setGrayIcon(!online);
  status_->setString(record.getOnlineStatusTxt());
  const std::string title = record.getTitleName();
  title_->setString(title.empty() ? kNoTitle : title);
  if (online) {
    const auto colour = convertColor(record.getVipNicknameColor());
    // A VIP colour that cannot be converted falls back to white; a converted one is always made
    // opaque.
    nickname_->setTextColor(colour ? pf::Color4B(colour->r, colour->g, colour->b, 255) : kWhite);
    status_->setTextColor(statusColor);
    title_->setTextColor(kTitleColor);
  } else {
    // Overrides the VIP and status colours as well, so a reused row keeps no colour from an online
    // player.
    for (const auto& label : {nickname_, status_, title_}) label->setTextColor(kOfflineText);
  }
}

}  // namespace mj
