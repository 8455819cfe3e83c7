/*
 * Shows one member as a head with his city beneath it; create builds both parts, and reloadView
 * fills them as often as needed.
 */
#include "ui/views/game/arena/MatchGroupMemberNode.h"

namespace mj {

std::shared_ptr<MatchGroupMemberNode> MatchGroupMemberNode::create() {
  auto node = std::make_shared<MatchGroupMemberNode>();
  node->initLayout();
  return node;
}

void MatchGroupMemberNode::initLayout() {
  head_ = GroupMemberHeadNode::create();
  head_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(head_, 1);
  city_ = pf::Label::createWithSystemFont(kUnknownCity, "", 18);
  city_->setColor(pf::Color3B(255, 236, 190));
  city_->setPosition(0, kCityY);
  addChild(city_, 1);
}

void MatchGroupMemberNode::reloadView(const ArenaMemberDataPtr& member) {
  data_ = member;
  // A null member is stored, but the head and city keep showing the previous one, so getData and
  // the picture can differ.
  if (!member) return;
  head_->setSex(member->getSex());
  head_->setIconUrl(member->getSmallIconUrl());
  head_->setNickname(member->getNickname(), kNicknameWidth);
  // The record's city getter answers "未知" for a missing or empty city.
  city_->setString(member->getArea());
}

}  // namespace mj
