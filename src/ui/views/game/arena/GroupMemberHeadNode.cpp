/*
 * Builds a member's head by supplying the base head button with a rounded mask and a stretchable
 * frame, then adding a background and a nickname bar. The base asks for the frame through
 * getFrameSprite, which also keeps it in frame_ so that setHeadFrame can swap it later. Positions
 * are measured from the picture's lower left corner, so its centre is at (41, 41).
 */
#include "ui/views/game/arena/GroupMemberHeadNode.h"

#include <algorithm>

#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/utils/NicknameFunctions.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr float kNicknameSize = 16;
constexpr float kCornerRadius = 8;
constexpr float kFrameCap = 24;  // the frame picture's rim with its rounded corners

}  // namespace

std::shared_ptr<GroupMemberHeadNode> GroupMemberHeadNode::create() {
  // Touch swallowing is switched off here, through the parameters; a head made directly with the
  // constructor gets neither this setting nor the layout.
  auto head = HeadButtonNode::create<GroupMemberHeadNode>(pf::Table{{"isSwallowTouches", false}});
  head->initLayout();
  return head;
}

GroupMemberHeadNode::GroupMemberHeadNode(const pf::Table& params) : HeadButtonNode(params) {
  KitAtlas::addPlist(PlistResConfig::TABLE_HEAD_PLIST);
}

pf::NodePtr GroupMemberHeadNode::getMarkSprite() {
  // The mask is centred on its own origin, from -41 to 41 each way.
  const float half = kPictureSide / 2;
  return DisplayHelpers::newRoundRectNode(pf::Rect(-half, -half, kPictureSide, kPictureSide), kCornerRadius);
}

pf::NodePtr GroupMemberHeadNode::getFrameSprite() {
  // The rim stays whole and only the middle of the window stretches, whatever the picture's size.
  auto frame = pf::Scale9Sprite::create(ImageResConfig::PUBLIC_HEAD_FRAME_02_PNG);
  const pf::Size original = frame->getOriginalSize();
  // The middle must keep a positive size. A picture 60 wide leaves 60 - 48 = 12 to stretch; one of
  // 48 or less would leave nothing, so 1 is used.
  frame->setCapInsets(pf::Rect(kFrameCap, kFrameCap, std::max(1.0f, original.width - 2 * kFrameCap),
                               std::max(1.0f, original.height - 2 * kFrameCap)));
  frame->setPreferredSize(pf::Size(kSide, kSide));
  frame_ = frame;
  return frame;
}

void GroupMemberHeadNode::initLayout() {
  const pf::Vec2 centre(kPictureSide / 2, kPictureSide / 2);
  addChild(CompatDisplay::newSprite("#head_bg_1.png", centre), -2);
  auto bar = pf::Scale9Sprite::create(ImageResConfig::HEAD_NAME_2_PNG);
  bar->setPreferredSize(pf::Size(kSide - 4, kBarHeight));
  // The bar's centre comes to 41 - 45 + 11 + 2 = 9, which puts its lower edge 2 above the frame's.
  // Its width of 86 leaves 2 free on each side.
  bar->setPosition(centre.x, centre.y - kSide / 2 + kBarHeight / 2 + 2);
  addChild(bar, 3);
  nicknameBar_ = bar;
  nicknameLabel_ = pf::Label::createWithSystemFont("", "", kNicknameSize);
  nicknameLabel_->setPosition(bar->getPosition());
  addChild(nicknameLabel_, 4);
}

void GroupMemberHeadNode::setNickname(const std::string& name, int width) {
  // The cut is measured with the label's own font size, so the shortened name fits the width when
  // drawn.
  if (nicknameLabel_) nicknameLabel_->setString(getNicknameLabelString(width, name, static_cast<int>(kNicknameSize)));
}

void GroupMemberHeadNode::hideNickname() {
  if (nicknameBar_) nicknameBar_->setVisible(false);
  if (nicknameLabel_) nicknameLabel_->setVisible(false);
}

void GroupMemberHeadNode::setHeadFrame(const std::string& frame) {
  if (frame.empty() || frame == headFrame_ || !frame_) return;
  // The cache knows frames without the "#", while the sprite is created with the name as given:
  // "#a.png" is looked up as "a.png". The lookup comes before any change, so an unknown name
  // leaves the present frame in place.
  const std::string name = frame[0] == '#' ? frame.substr(1) : frame;
  if (!pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) return;
  auto replacement = pf::Sprite::create(frame);
  // The new frame takes over position and depth, so an offset set earlier survives the swap.
  replacement->setPosition(frame_->getPosition());
  if (auto parent = frame_->getParent()) {
    parent->addChild(replacement, frame_->getLocalZOrder());
    frame_->removeFromParent();
  }
  frame_ = replacement;
  headFrame_ = frame;
}

void GroupMemberHeadNode::setHeadFrameOffset(float dx, float dy) {
  // Counted from the picture's centre and not from the present position, so repeated calls do not
  // add up: (-3, 14) always gives (38, 55).
  if (frame_) frame_->setPosition(kPictureSide / 2 + dx, kPictureSide / 2 + dy);
}

}  // namespace mj
