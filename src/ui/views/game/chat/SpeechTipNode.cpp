#include "ui/views/game/chat/SpeechTipNode.h"

#include <cstdio>

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

namespace {

constexpr const char* kAtlas = "res/texture/private_table.plist";
constexpr const char* kBubbleImage = "#private_table_speech_tip.png";
constexpr const char* kSoundImage = "#private_table_sound.png";
constexpr float kPadding = 12;
constexpr float kIconWidth = 26;
constexpr float kTextSize = 20;

}  // namespace

SpeechTipNodePtr SpeechTipNode::create(bool isLeft) { return NodeBase::create<SpeechTipNode>(isLeft); }

SpeechTipNode::SpeechTipNode(bool isLeft) : isLeft_(isLeft) {
  KitAtlas::addPlist(kAtlas);
  // A left tip grows rightwards from the point it stands at; a right one leftwards.
  setAnchorPoint(pf::Vec2(isLeft ? 0.f : 1.f, 0.5f));
  auto bubble = pf::Scale9Sprite::create(kBubbleImage, pf::Rect(14, 14, 12, 12));
  bubble->setScaleX(isLeft ? 1.f : -1.f);
  bubble_ = bubble;
  addChild(bubble_);
  icon_ = CompatDisplay::newSprite(kSoundImage);
  addChild(icon_, 1);
  LabelParams text;
  text.size = kTextSize;
  text.color = pf::Color4B(80, 50, 20, 255);
  timeLabel_ = CompatDisplay::newTTFLabel(text);
  timeLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  addChild(timeLabel_, 1);
  updateLayout(0);
}

void SpeechTipNode::updateLayout(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%ds", seconds);
  timeLabel_->setString(text);
  const float width = kPadding * 2 + kIconWidth + 6 + timeLabel_->getContentSize().width;
  setContentSize(pf::Size(width, kHeight));
  auto* bubble = static_cast<pf::Scale9Sprite*>(bubble_.get());
  bubble->setContentSize(pf::Size(width, kHeight));
  bubble->setPosition(width / 2, kHeight / 2);
  icon_->setPosition(kPadding + kIconWidth / 2, kHeight / 2);
  timeLabel_->setPosition(kPadding + kIconWidth + 6, kHeight / 2);
}

}  // namespace mj
