/*
 * Draws a fixed panel with a text, a microphone and a stack of level bars, and lights the bars in
 * a loop. create makes the node and calls build, which adds the bars hidden; nothing moves until
 * startAnim. The count in shown_ drives tick, while getShownBars counts the visible bars
 * themselves. stopAnim ends the loop and detaches the node.
 */
#include "ui/views/friend/FriendSpeechAnimNode.h"

#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "services/configs/PlistResConfig.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/friend/chat/ChatMessageCell.h"

namespace mj {
namespace {

constexpr float kLowestBar = 70;   // the shortest bar's centre above the node's bottom
constexpr float kBarsLeft = 140;   // the bars' left ends

}  // namespace

FriendSpeechAnimNode::FriendSpeechAnimNode() {
  KitAtlas::addPlist(ChatMessageCell::kAtlas);
  KitAtlas::addPlist(PlistResConfig::ALERT_PLIST);
  setContentSize(pf::Size(kSide, kSide));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
}

std::shared_ptr<FriendSpeechAnimNode> FriendSpeechAnimNode::create() {
  auto node = std::make_shared<FriendSpeechAnimNode>();
  node->build();
  return node;
}

void FriendSpeechAnimNode::build() {
  auto frame = AlertFrameNode::create(pf::Table{{"frameSize", {{"width", kSide}, {"height", kSide}}}});
  addChild(frame, 0);
  LabelParams params;
  params.text = kText;
  params.size = 20;
  params.color = pf::Color4B(74, 49, 31, 255);
  auto text = DisplayHelpers::newVKLable(params);
  text->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  text->setPosition(kSide / 2, 32);
  addChild(text, 1);
  auto microphone = pf::Sprite::create("#public_yy_yicon.png");
  microphone->setPosition(85, 140);
  addChild(microphone, 1);
  for (int i = 0; i < kBars; ++i) {
    auto bar = pf::Scale9Sprite::create("#public_yy_yellow.png", pf::Rect(5, 4, 60, 4));
    // Bars widen from 30 at the bottom to 70 at the top: the fifth, i = 4, is 30 + 40 wide and
    // sits at y 70 + 4 * 23 = 162.
    bar->setPreferredSize(pf::Size(30 + 10 * static_cast<float>(i), kBarHeight));
    bar->setAnchorPoint(pf::Vec2(0, 0.5f));
    bar->setPosition(kBarsLeft, kLowestBar + kBarGap * static_cast<float>(i));
    bar->setVisible(false);
    addChild(bar, 1);
    bars_[static_cast<std::size_t>(i)] = bar;
  }
}

int FriendSpeechAnimNode::getShownBars() const {
  int shown = 0;
  for (const auto& bar : bars_) shown += bar->isVisible() ? 1 : 0;
  return shown;
}

void FriendSpeechAnimNode::startAnim() {
  stopAllActions();
  // From 0 the direct tick shows one bar at once instead of after 0.4 s. Stopping the old actions
  // first keeps a second start from running two loops.
  shown_ = 0;
  tick();
  // The endless action holds this callback, so a shared pointer in it would keep the node alive
  // for as long as the action runs.
  std::weak_ptr<FriendSpeechAnimNode> weak = std::static_pointer_cast<FriendSpeechAnimNode>(shared_from_this());
  runAction(pf::RepeatForever::create(pf::Sequence::create({pf::DelayTime::create(kTick), pf::CallFunc::create([weak] {
                                                              if (auto self = weak.lock()) self->tick();
                                                            })})));
}

// One bar more each tick; after the fifth, back to the first alone.
void FriendSpeechAnimNode::tick() {
  shown_ = shown_ >= kBars ? 1 : shown_ + 1;
  for (int i = 0; i < kBars; ++i) bars_[static_cast<std::size_t>(i)]->setVisible(i < shown_);
}

void FriendSpeechAnimNode::stopAnim() {
  stopAllActions();
  // Detaching comes last, since it may release the last reference to this node.
  removeFromParent();
}

}  // namespace mj
