/*
 * Builds all parts of a member's place once and afterwards only fills, shows or hides them. Both
 * the constructor and reloadView go through showMember, so an empty place looks the same whether
 * it is new or was vacated.
 */
#include "ui/views/arena/team/ArenaTeamMemberNode.h"

namespace mj {
namespace {

constexpr float kHeadY = 150;
constexpr float kNameY = 62;
constexpr float kCityY = 30;

}  // namespace

ArenaTeamMemberNode::ArenaTeamMemberNode(const pf::Table& params) : NodeBase(params) {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto slot = pf::Sprite::create(kSlotImage);
  slot->setPosition(kWidth / 2, kHeight / 2);
  addChild(slot, 0);
  auto headBackground = pf::Sprite::create(kHeadBackgroundImage);
  headBackground->setPosition(kWidth / 2, kHeadY);
  addChild(headBackground, 1);
  head_ = HeadButtonNode::create<ArenaTeamMenberHeadNode>();
  head_->setPosition(kWidth / 2, kHeadY);
  addChild(head_, 2);
  namePlate_ = pf::Sprite::create(kNamePlateImage);
  namePlate_->setPosition(kWidth / 2, kNameY);
  addChild(namePlate_, 1);
  nameLabel_ = pf::Label::createWithSystemFont("", "", kNameFontSize);
  nameLabel_->setPosition(kWidth / 2, kNameY);
  addChild(nameLabel_, 2);
  cityLabel_ = pf::Label::createWithSystemFont("", "", kCityFontSize);
  cityLabel_->setPosition(kWidth / 2, kCityY);
  addChild(cityLabel_, 2);
  // The place starts empty, until reloadView brings a member.
  showMember(false);
}

void ArenaTeamMemberNode::reloadView(const ArenaMemberDataPtr& member) {
  member_ = member;
  showMember(member != nullptr);
  // The old texts remain in the hidden labels; they are overwritten before a reader sees them, as
  // this all happens within one call.
  if (!member) return;
  head_->setSex(member->getSex());
  head_->setIconUrl(member->getSmallIconUrl());
  // Either condition is enough: a member who is ready but offline is grey, and so is one who is
  // online but not ready.
  head_->setGrayIcon(!member->getReady() || !member->getOnline());
  nameLabel_->setString(member->getNickname());
  // The record reads "未知" for a member without a city.
  cityLabel_->setString(member->getArea());
}

void ArenaTeamMemberNode::showMember(bool shown) {
  // The head node stays in place and only its photo is switched, so the plate behind it remains
  // visible.
  if (shown) head_->showHeadImage();
  else head_->hideHeadImage();
  namePlate_->setVisible(shown);
  nameLabel_->setVisible(shown);
  cityLabel_->setVisible(shown);
}

}  // namespace mj
