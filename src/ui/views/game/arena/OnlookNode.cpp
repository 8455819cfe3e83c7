/*
 * Builds a translucent strip once, then refills it with heads and a number on each reload.
 * reloadView picks the members through headsToShow, replaces the head nodes and ends with layout,
 * which takes the strip's width from the size of heads_. So heads_ has to be complete before
 * layout runs.
 */
#include "ui/views/game/arena/OnlookNode.h"

#include <algorithm>

namespace mj {
namespace {

constexpr float kCountSize = 20;
constexpr float kWordSize = 12;
constexpr std::uint8_t kBackgroundOpacity = 77;  // black at 30 %

}  // namespace

std::shared_ptr<OnlookNode> OnlookNode::create() {
  auto node = std::make_shared<OnlookNode>();
  node->initLayout();
  return node;
}

OnlookNode::OnlookNode() = default;

void OnlookNode::initLayout() {
  background_ = pf::LayerColor::create(pf::Color4B(0, 0, 0, kBackgroundOpacity), kCountWidth, kHeight);
  addChild(background_, 0);
  headsRoot_ = std::make_shared<pf::Node>();
  addChild(headsRoot_, 1);
  countBlock_ = std::make_shared<pf::Node>();
  addChild(countBlock_, 2);
  countLabel_ = pf::Label::createWithSystemFont("0", "", kCountSize);
  countLabel_->setPosition(0, kHeight / 2 + 9);
  countBlock_->addChild(countLabel_);
  wordLabel_ = pf::Label::createWithSystemFont("围观", "", kWordSize);
  wordLabel_->setPosition(0, kHeight / 2 - 11);
  countBlock_->addChild(wordLabel_);
  layout();
}

// Null entries are dropped first, so the rules below can read every member left. A, B, self gives
// B, self; self, A, B also gives B, self; A, B, C without the player gives C, B. A single watcher
// gives one head and an empty list none.
ArenaMemberDataArr OnlookNode::headsToShow(const ArenaMemberDataArr& onlookers) {
  ArenaMemberDataArr list;
  std::copy_if(onlookers.begin(), onlookers.end(), std::back_inserter(list), [](const auto& m) { return m != nullptr; });
  if (list.empty()) return {};
  const auto& last = list.back();
  const ArenaMemberDataPtr before = list.size() >= 2 ? list[list.size() - 2] : nullptr;
  ArenaMemberDataArr shown;
  if (last->getSelf()) {
    // The player himself stands at the right, after the one who came before him.
    if (before) shown.push_back(before);
    shown.push_back(last);
    return shown;
  }
  shown.push_back(last);
  const auto self = std::find_if(list.begin(), list.end(), [](const auto& m) { return m->getSelf(); });
  if (self != list.end()) shown.push_back(*self);
  else if (before) shown.push_back(before);
  return shown;
}

void OnlookNode::reloadView(const ArenaMemberDataArr& onlookers) {
  shown_ = headsToShow(onlookers);
  headsRoot_->removeAllChildren();
  heads_.clear();
  for (std::size_t i = 0; i < shown_.size() && i < kMaxHeads; ++i) {
    const auto& member = shown_[i];
    auto head = GroupMemberHeadNode::create();
    head->setSex(member->getSex());
    head->setIconUrl(member->getSmallIconUrl());
    head->setNickname(member->getNickname(), kNicknameWidth);
    head->setScale(kHeadScale);
    // Puts the heads at x = 30 and x = 90, the middles of their 60-wide cells.
    head->setPosition(kHeadPitch * (static_cast<float>(i) + 0.5f), kHeight / 2);
    headsRoot_->addChild(head);
    heads_.push_back(head);
  }
  // Counts the watchers, not the heads: five non-null entries show two heads and the number 5.
  const auto count = std::count_if(onlookers.begin(), onlookers.end(), [](const auto& m) { return m != nullptr; });
  countLabel_->setString(std::to_string(count));
  layout();
}

// Two heads give a width of 2 × 60 + 30 = 150 and put the count block at x = 135. With no head the
// strip is 30 wide and the block stands at 15.
void OnlookNode::layout() {
  const float width = kHeadPitch * static_cast<float>(heads_.size()) + kCountWidth;
  setContentSize(pf::Size(width, kHeight));
  background_->setContentSize(pf::Size(width, kHeight));
  countBlock_->setPosition(width - kCountWidth / 2, 0);
}

}  // namespace mj
