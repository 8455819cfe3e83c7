/*
 * Lays a name bar, a nickname and an area line over the avatar button of its base class. The
 * constructor makes both labels, and the two overrides supply the avatar's clipping shape and the
 * frame picture.
 */
#include "ui/views/search/SearchHead.h"

#include "services/configs/ImageResConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/utils/NicknameFunctions.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

std::shared_ptr<SearchHead> SearchHead::create() {
  return HeadButtonNode::create<SearchHead>(pf::Table{{"isSwallowTouches", false}});
}

SearchHead::SearchHead(const pf::Table& params) : HeadButtonNode(params) {
  KitAtlas::addPlist(PlistResConfig::TABLE_HEAD_PLIST);
  setEnabled(false);
  // Over the avatar and its frame, which the base lays at z 0.
  auto bar = pf::Scale9Sprite::create(ImageResConfig::HEAD_NAME_2_PNG);
  bar->setContentSize(pf::Size(85, 22));
  bar->setPosition(kSize / 2, 15);
  addChild(bar, 2);
  nameLabel_ = pf::Label::createWithSystemFont("", "", kNameFontSize);
  nameLabel_->setPosition(kSize / 2, 15);
  addChild(nameLabel_, 3);
  areaLabel_ = pf::Label::createWithSystemFont(kDefaultArea, "", kNameFontSize);
  // Negative y puts the area text below the head's own 90 × 90 box.
  areaLabel_->setPosition(kSize / 2, -15);
  addChild(areaLabel_, 3);
}

pf::NodePtr SearchHead::getMarkSprite() {
  const float half = kAvatarSize / 2;
  // The rectangle is centred on the node's origin, running from -41 to 41 on both axes.
  return DisplayHelpers::newRoundRectNode(pf::Rect(-half, -half, kAvatarSize, kAvatarSize), kCornerRadius);
}

pf::NodePtr SearchHead::getFrameSprite() {
  // The picture sits inside a plain node, so its (2, -8) shift survives when the returned node
  // itself is positioned.
  auto frame = pf::Node::create();
  auto picture = pf::Sprite::create(ImageResConfig::HEAD_FRAME_1_PNG);
  picture->setPosition(2, -8);
  frame->addChild(picture);
  return frame;
}

// An empty text replaces the default area; it does not bring it back.
void SearchHead::setArea(const std::string& text) { areaLabel_->setString(text); }

// The name is fitted to 76 points at the label's font size, which leaves 9 points of the 85-wide
// bar free.
void SearchHead::setNickname(const std::string& text) { nameLabel_->setString(getNicknameLabelString(static_cast<int>(kNameWidth), text, kNameFontSize)); }

}  // namespace mj
