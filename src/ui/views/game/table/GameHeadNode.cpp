/*
 * Draws a player's head on the table with its name strip, frame, gold plate, VIP badge, turn mark
 * and flame. initLayout and the two hooks for the clip and the frame make the nodes, and most of
 * them start hidden. resetData then fills them from a player record through the setters, or calls
 * clear when there is none. The name, gold and VIP setters remember their last value and return
 * early when it repeats, so frequent refreshes do not rebuild nodes or restart the scroll.
 */
#include "ui/views/game/table/GameHeadNode.h"

#include <algorithm>

#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "services/utils/NodeHelpers.h"
#include "table/seat/SeatPlayerData.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/NumberFunctions.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

constexpr const char* kHeadAtlases[] = {"res/texture/vip.plist", "res/texture/table_head.plist",
                                        "res/texture/jiesuan_num_yellow.plist"};
constexpr float kStripHeight = 22;
constexpr float kNicknameSize = 18;
constexpr float kGoldTextSize = 18;
constexpr float kGoldIconScale = 0.5f;
constexpr float kVipGlyphScale = 0.3f;
constexpr float kVipTighter = 3;
constexpr const char* kFlameAtlas = "res/anims/anims_xuezhan_flame.plist";
constexpr const char* kFlameName = "anims_xuezhan_flame";
constexpr int kFlameFrames = 13;
constexpr float kFlameFrameTime = 0.08f;
constexpr int kScrollTag = 31;
constexpr int kBreatheTag = 32;
// The frame image's usual place, from the head's centre; frame offsets are counted from here.
const pf::Vec2 kFrameAt{2, -8};

const pf::Vec2 kCentre{GameHeadNode::kSize / 2, GameHeadNode::kSize / 2};

// Text made of blanks alone becomes an empty string, not a missing one.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The anchor is the middle of the left edge, so every x given to these labels is where the text
// begins.
pf::LabelPtr newLabel(const std::string& text, float size) {
  LabelParams params;
  params.text = text;
  params.size = size;
  auto label = CompatDisplay::newTTFLabel(params);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  return label;
}

}  // namespace

std::shared_ptr<GameHeadNode> GameHeadNode::create() {
  auto head = HeadButtonNode::create<GameHeadNode>();
  head->initLayout();
  return head;
}

// Gives how far a name must travel to show its end, or nothing when it fits. A name exactly as
// wide as the room fits; one 30 points wider returns 30.
std::optional<float> GameHeadNode::nicknameExcess(float labelWidth) {
  if (labelWidth <= kNicknameRoom) return std::nullopt;
  return labelWidth - kNicknameRoom;
}

GameHeadNode::GameHeadNode(const pf::Table& params) : HeadButtonNode(params) {
  // The atlases are loaded here because the nodes built later take their pictures from them by
  // frame name.
  for (const char* atlas : kHeadAtlases) KitAtlas::addPlist(atlas);
}

pf::NodePtr GameHeadNode::getMarkSprite() {
  const float half = kAvatarSize / 2;
  // The rectangle is centred on the origin, to match a clip whose origin is the head centre.
  return DisplayHelpers::newRoundRectNode(pf::Rect(-half, -half, kAvatarSize, kAvatarSize), 4);
}

// Makes the strip and the name label that setNickname and setNicknameColor use without a check, so
// it has to run before either of them.
pf::NodePtr GameHeadNode::getClippingDecorateNode() {
  // The strip runs along the lower edge of the clip, whose origin is the head centre.
  strip_ = CompatDisplay::newColorLayer(pf::Color4B(0, 0, 0, 204));
  strip_->setContentSize(pf::Size(kSize, kStripHeight));
  strip_->setPosition(-kSize / 2, -kAvatarSize / 2);
  nicknameLabel_ = newLabel("", kNicknameSize);
  nicknameLabel_->setPosition(5, kStripHeight / 2);
  strip_->addChild(nicknameLabel_);
  strip_->setVisible(false);
  return strip_;
}

pf::NodePtr GameHeadNode::getFrameSprite() {
  // The frame is an empty holder with the picture inside, so setHeadFrame can swap the picture
  // while the node handed out here stays the same.
  frame_ = pf::Node::create();
  framePicture_ = CompatDisplay::newSprite(ImageResConfig::HEAD_FRAME_1_PNG);
  framePicture_->setPosition(kFrameAt);
  frame_->addChild(framePicture_);
  return frame_;
}

// Returns true when the picture was changed. An empty name, the current name, a missing holder or
// a frame that is not in the cache leaves everything as it was. headFrame_ changes on success
// alone, so a name refused now can be tried again once its atlas is loaded.
bool GameHeadNode::setHeadFrame(const std::string& frame) {
  if (frame.empty() || frame == headFrame_ || !frame_) return false;
  // The cache knows frames without the leading '#', while the sprite is created from the name as
  // given.
  const std::string name = frame[0] == '#' ? frame.substr(1) : frame;
  if (!pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) return false;
  // The new picture takes over the old one's position, so an offset set earlier survives the
  // change.
  const pf::Vec2 at = framePicture_ ? framePicture_->getPosition() : pf::Vec2(0, 0);
  if (framePicture_) framePicture_->removeFromParent();
  framePicture_ = pf::Sprite::create(frame);
  framePicture_->setPosition(at);
  frame_->addChild(framePicture_);
  headFrame_ = frame;
  return true;
}

// From the head centre, as the usual frame's own offset is.
void GameHeadNode::setHeadFrameOffset(float dx, float dy) {
  // The offset replaces the last one and does not add to it: (3, 4) gives (5, -4) however often it
  // is called.
  if (framePicture_) framePicture_->setPosition(kFrameAt.x + dx, kFrameAt.y + dy);
}

// The z orders fix the layering: the background at -2, the flame at -1, then the turn mark at 1,
// the gold plate at 3 and the badge at 4.
void GameHeadNode::initLayout() {
  getNetImage()->setContentSize(pf::Size(kAvatarSize, kAvatarSize));
  getNetImage()->setVisible(false);
  auto background = CompatDisplay::newSprite("#head_bg_1.png", kCentre);
  addChild(background, -2);

  turnMark_ = CompatDisplay::newSprite(ImageResConfig::HEAD_TOP_1_PNG, pf::Vec2(kCentre.x + 3, kCentre.y - 8));
  turnMark_->setVisible(false);
  addChild(turnMark_, 1);

  goldPlate_ = pf::Node::create();
  goldPlate_->setPosition(kCentre.x, kCentre.y - kGoldPlateBelow);
  goldPlate_->setVisible(false);
  addChild(goldPlate_, 3);

  vipBadge_ = pf::Node::create();
  vipBadge_->setPosition(kSize - 18, kSize - 12);
  vipBadge_->setVisible(false);
  addChild(vipBadge_, 4);
}

bool GameHeadNode::getIsNicknameScrolling() const {
  // The scroll is found by its tag, so other actions on the label do not count.
  return nicknameLabel_ && nicknameLabel_->getActionByTag(kScrollTag) != nullptr;
}

void GameHeadNode::resetData(const std::shared_ptr<SeatPlayerData>& player) {
  setData(player);
  if (!player) {
    clear();
    return;
  }
  getNetImage()->setVisible(true);
  // A negative uid marks a single-play player. This must come before setGold, which picks the
  // currency icon by it.
  isSingle_ = player->getUid() < 0;
  setSex(player->getSex());
  setIconUrl(player->getSmallIconUrl());
  setNickname(player->getNickname());
  setGold(player->getGold());
  if (isShowVip_) {
    setVipLv(player->getVipLevel());
  } else {
    setVipLv(std::nullopt);
  }
  const auto colour = RichLabel::convertColor(player->getVipNicknameColor());
  // A colour that cannot be converted falls back to white, which also clears the colour of the
  // player shown before.
  setNicknameColor(colour.value_or(pf::Color3B(255, 255, 255)));
}

void GameHeadNode::setNickname(const std::optional<std::string>& text) {
  // A missing name hides the strip; a blank one is trimmed to nothing but keeps the strip showing.
  const auto shown = text ? std::optional<std::string>(trimmed(*text)) : std::nullopt;
  if (shown == nickname_) return;
  nickname_ = shown;
  // The old scroll goes before the new text is measured, or it would keep moving the new name by
  // the old distance.
  nicknameLabel_->stopActionByTag(kScrollTag);
  if (!shown) {
    strip_->setVisible(false);
    return;
  }
  strip_->setVisible(true);
  nicknameLabel_->setString(*shown);
  const float width = nicknameLabel_->getContentSize().width;
  const auto excess = nicknameExcess(width);
  if (!excess) {
    // A name that fits is centred in the strip: with its left anchor it starts at half of the
    // space left over.
    nicknameLabel_->setPosition((kSize - width) / 2, kStripHeight / 2);
    return;
  }
  // A stopped scroll may leave the label anywhere along its way, so the start is set again before
  // the relative moves.
  nicknameLabel_->setPosition(5, kStripHeight / 2);
  // The time comes from the whole width though the label travels just the excess. Both legs take
  // the same time, so each round ends where it began.
  const float time = width / kScrollSpeed;
  auto scroll = pf::RepeatForever::create(pf::Sequence::create(
      {pf::DelayTime::create(kScrollPause), pf::MoveBy::create(time, pf::Vec2(-*excess, 0)),
       pf::DelayTime::create(kScrollPause), pf::MoveBy::create(time, pf::Vec2(*excess, 0))}));
  scroll->setTag(kScrollTag);
  nicknameLabel_->runAction(scroll);
}

void GameHeadNode::setNicknameColor(const pf::Color3B& color) { nicknameLabel_->setColor(color); }

void GameHeadNode::setGold(std::optional<long long> amount) {
  // The label check lets the first call through even when the amount equals the initial value.
  if (amount == gold_ && goldLabel_) return;
  gold_ = amount;
  goldPlate_->removeAllChildren();
  goldLabel_.reset();
  if (!amount) {
    goldPlate_->setVisible(false);
    return;
  }
  goldIcon_ = CompatDisplay::newSprite(isSingle_ ? "#icon_small_jindou.png" : "#icon_small_gold.png");
  goldIcon_->setScale(kGoldIconScale);
  goldIcon_->setAnchorPoint(pf::Vec2(0, 0.5f));
  goldLabel_ = newLabel(stringWithNumer(*amount), kGoldTextSize);
  const float iconWidth = goldIcon_->getContentSize().width * kGoldIconScale;
  const float textWidth = iconWidth + goldLabel_->getContentSize().width;
  // The plate is at least as wide as the head and grows for long amounts.
  const float plateWidth = std::max(kSize, textWidth + 5);
  goldBackground_ = CompatDisplay::newScale9Sprite("#head_gold_bg.png", pf::Vec2(0, 0),
                                                   pf::Size(plateWidth, kGoldPlateHeight));
  goldPlate_->addChild(goldBackground_);
  // Icon and text are centred as one block. An icon 40 wide drawn at half size and a text of 60
  // make 80, so the icon starts at -40 and the text at -20, ending at 40.
  goldIcon_->setPosition(-textWidth / 2, 0);
  goldLabel_->setPosition(-textWidth / 2 + iconWidth, 0);
  goldPlate_->addChild(goldIcon_, 1);
  goldPlate_->addChild(goldLabel_, 1);
  goldPlate_->setVisible(true);
}

void GameHeadNode::setVipLv(std::optional<int> level) {
  if (level == vipLv_) return;
  vipLv_ = level;
  vipBadge_->removeAllChildren();
  // A missing level and a level of zero or less both leave the badge empty and hidden.
  if (!level || *level <= 0) {
    vipBadge_->setVisible(false);
    return;
  }
  auto background = CompatDisplay::newSprite("#vip_head_bg.png");
  // The negative scale mirrors the picture from left to right as well as halving it.
  background->setScaleX(-0.5f);
  background->setScaleY(0.5f);
  vipBadge_->addChild(background);
  // "V", "I", "P", a space and the level digit, drawn tighter than normal spacing.
  const std::string glyphs[] = {"v", "i", "p", "", std::to_string(*level)};
  float x = 0;
  std::vector<pf::NodePtr> row;
  for (const std::string& glyph : glyphs) {
    if (glyph.empty()) {
      x += 4;
      continue;
    }
    auto sprite = CompatDisplay::newSprite("#jiesuan_num_yellow_" + glyph + ".png");
    sprite->setScale(kVipGlyphScale);
    sprite->setAnchorPoint(pf::Vec2(0, 0.5f));
    sprite->setPositionX(x);
    // A picture 40 wide takes 40 * 0.3 - 3 = 9 points, so the next one overlaps its edge by 3.
    x += sprite->getContentSize().width * kVipGlyphScale - kVipTighter;
    row.push_back(sprite);
  }
  for (auto& sprite : row) {
    // The total advance is known only after the last glyph, so the row is collected first and then
    // moved left by half of it to centre it.
    sprite->setPositionX(sprite->getPositionX() - x / 2);
    vipBadge_->addChild(sprite, 1);
  }
  vipBadge_->setVisible(true);
}

void GameHeadNode::startBreathe() {
  // A repeated call leaves the running breath alone instead of starting it again from full
  // opacity.
  if (isBreathing_) return;
  isBreathing_ = true;
  turnMark_->stopActionByTag(kBreatheTag);
  // A breath stopped midway leaves the mark partly faded, so its opacity is restored before the
  // next 2 s cycle.
  turnMark_->setOpacity(255);
  turnMark_->setVisible(true);
  auto breathe = pf::RepeatForever::create(pf::Sequence::create(
      {pf::FadeOut::create(1), pf::FadeIn::create(0.8f), pf::DelayTime::create(0.2f)}));
  breathe->setTag(kBreatheTag);
  turnMark_->runAction(breathe);
}

void GameHeadNode::stopBreathe() {
  isBreathing_ = false;
  turnMark_->stopActionByTag(kBreatheTag);
  turnMark_->setVisible(false);
}

void GameHeadNode::clear() {
  setData(nullptr);
  // The values go through their setters so that the remembered ones are emptied too; otherwise the
  // same player coming back would look unchanged and stay hidden.
  setNickname(std::nullopt);
  setGold(std::nullopt);
  setVipLv(std::nullopt);
  getNetImage()->setVisible(false);
  NodeHelpers::setGray(*this, false);
  stopBreathe();
  removeFireEffect();
}

void GameHeadNode::addFireEffect() {
  // The sprite pointer doubles as the flag for a burning head, so a second call adds no second
  // flame. Without the atlas file nothing happens.
  if (fireSprite_ || !pf::FileUtils::getInstance().isFileExist(kFlameAtlas)) return;
  KitAtlas::addPlist(kFlameAtlas);
  const auto animation = DisplayHelpers::addAnimationCache(kFlameName, "_%02d", 1,
                                                           kFlameFrames, kFlameFrameTime, false);
  // Leaving before the sprite is made keeps the pointer empty, so a later call can try again.
  if (!animation) return;
  fireSprite_ = CompatDisplay::newSprite("#" + std::string(kFlameName) + "_01.png",
                                         pf::Vec2(kCentre.x, kCentre.y + 10));
  fireSprite_->setScale(1.1f);
  // Thirteen frames of 0.08 s make a loop of 1.04 s, which runs until the sprite is removed.
  fireSprite_->runAction(pf::RepeatForever::create(pf::Animate::create(animation)));
  addChild(fireSprite_, -1);
}

void GameHeadNode::removeFireEffect() {
  if (!fireSprite_) return;
  fireSprite_->removeFromParent();
  // Emptying the pointer is what lets addFireEffect light the head again.
  fireSprite_.reset();
}

}  // namespace mj
