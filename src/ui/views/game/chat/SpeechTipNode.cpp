/*
 * Builds the tip once in the constructor, setting the icon and the length label around the
 * bubble's centre; afterwards updateLayout just replaces the label's text. The atlases are
 * registered before the sprites that name their frames with a leading #.
 */
#include "ui/views/game/chat/SpeechTipNode.h"

#include "services/configs/PlistResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

namespace {

constexpr const char* kBubbleAtlas = "res/texture/chat.plist";
constexpr const char* kIconAtlas = "res/texture/private_table.plist";
constexpr float kTextSize = 20;

}  // namespace

SpeechTipNodePtr SpeechTipNode::create(bool isLeft) { return NodeBase::create<SpeechTipNode>(isLeft); }

SpeechTipNode::SpeechTipNode(bool isLeft) : isLeft_(isLeft) {
  KitAtlas::addPlist(PlistResConfig::TABLE_PUBLIC_PLIST);
  KitAtlas::addPlist(kBubbleAtlas);
  KitAtlas::addPlist(kIconAtlas);
  setAnchorPoint(pf::Vec2(isLeft ? 0.f : 1.f, 0.5f));
  bubble_ = CompatDisplay::newSprite(std::string("#") + kBubbleImage);
  bubble_->setScaleY(kBubbleStretch);
  bubble_->setRotation(isLeft ? 90.f : 270.f);
  // Turned a quarter, the stretched height lies across.
  const pf::Size frame = bubble_->getContentSize();
  // Scale and rotation leave getContentSize unchanged, so the turned size is worked out by hand: a
  // frame 40 wide and 60 high gives a node 60 * 2.2 = 132 wide and 40 high. The centre used for
  // every child follows from it.
  const pf::Size size(frame.height * kBubbleStretch, frame.width);
  setContentSize(size);
  const pf::Vec2 centre(size.width / 2, size.height / 2);
  bubble_->setPosition(centre);
  addChild(bubble_);
  icon_ = CompatDisplay::newSprite(std::string("#") + kSoundImage, centre + pf::Vec2(isLeft ? -10.f : -20.f, 0));
  addChild(icon_, 1);
  // The label hangs from its top-left corner, its text centred.
  timeLabel_ = RichLabel::create(pf::Table{{"fontSize", kTextSize}, {"fontColor", kTextColor}, {"align", "居中"}});
  timeLabel_->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV1);  // the length is one run of text
  timeLabel_->setPosition(centre + pf::Vec2(isLeft ? 5.f : -5.f, 10.f));
  addChild(timeLabel_, 1);
  // Gives the label the text "0s" until the first real length arrives.
  updateLayout(0);
}

std::string SpeechTipNode::getTimeText(int seconds) { return std::to_string(seconds) + "s"; }

void SpeechTipNode::updateLayout(int seconds) { timeLabel_->setString(getTimeText(seconds)); }

}  // namespace mj
