/*
 * Shows a tutorial hand that taps endlessly at a given place, with a caption or a glowing ring
 * beside it depending on the tutorial type. The factory builds the object and calls setDir, which
 * makes the hand on its first call and afterwards only turns and places it. The caption is made
 * together with the hand, while the ring is made anew on each setDir. The setters return the
 * effect itself, so calls can be chained.
 */
#include "ui/views/public/HandEffect.h"

#include <cstdio>
#include <vector>

#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/engine/ActionEase.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace mj {
namespace {

constexpr const char* kHandImage1 = "image/guide/guide_zy_h_01.png";
constexpr const char* kHandImage2 = "image/guide/guide_zy_h_02.png";
constexpr int kHandZ = 10;
constexpr int kDecorZ = 5;
constexpr int kRingFrames = 8;
constexpr float kRingFrameTime = 0.125f;

pf::SpriteFramePtr fileFrame(const char* file) {
  return pf::SpriteFrame::createWithTexture(pf::TextureCache::getInstance().addImage(file));
}

// Where a decoration stands for a direction: mirrored for Right, at the origin without one.
pf::Vec2 sidePlace(std::optional<HandEffect::Dir> dir, float x, float y) {
  if (!dir) return {};
  return {*dir == HandEffect::Dir::Right ? -x : x, y};
}

// The move is relative, so each press down needs an equal one back up, or the hand would drift
// with every cycle.
pf::FiniteTimeActionPtr press(float time, float dy) {
  return pf::EaseSineInOut::create(pf::MoveBy::create(time, pf::Vec2(0, dy)));
}

// A stored boolean is taken as it is; any other stored value counts as on, even the number 0, and
// nothing stored counts as off.
bool clickDiscardOn() {
  const pf::Table value = getValue(kClickDiscard);
  return value.is_boolean() ? value.get<bool>() : !value.is_null();
}

}  // namespace

std::shared_ptr<HandEffect> HandEffect::create(const Params& params) {
  auto effect = std::make_shared<HandEffect>(params);
  // Called here and not in the constructor, because setDir returns self(), which needs the
  // shared_ptr to exist.
  effect->setDir(params.dir);
  return effect;
}

// The default time depends on the model because its meaning does: for Two it is a whole cycle of 2
// seconds, otherwise the 0.3 seconds of one image and one move.
HandEffect::HandEffect(const Params& params)
    : params_(params), actionTime_(params.actionTime.value_or(params.handModel == HandModel::Two ? 2.0f : 0.3f)) {}

std::shared_ptr<HandEffect> HandEffect::self() { return std::static_pointer_cast<HandEffect>(shared_from_this()); }

std::shared_ptr<HandEffect> HandEffect::setDir(std::optional<Dir> dir) {
  if (params_.tutorialType == Type::GuangQuan) playGuangquan(dir);
  if (!hand_) {
    createHand();
    if (params_.tutorialType == Type::Bowen) playBowen(dir);
  }
  // Without a direction the flip and the anchor stay as they were, and only the position is
  // applied.
  if (dir) {
    hand_->setFlippedX(*dir == Dir::Right);
    hand_->setAnchorPoint(pf::Vec2(0, 0));
  }
  hand_->setPosition(params_.pos);
  return self();
}

std::shared_ptr<HandEffect> HandEffect::setHeadPosition(std::optional<float> x, std::optional<float> y) {
  // A missing coordinate keeps its old value: (10, 20) with only x = 50 becomes (50, 20). The
  // place is stored as well as applied, since setDir positions the hand from it again.
  params_.pos = pf::Vec2(x.value_or(params_.pos.x), y.value_or(params_.pos.y));
  if (hand_) hand_->setPosition(params_.pos);
  return self();
}

void HandEffect::createHand() {
  hand_ = pf::Sprite::create(kHandImage1);
  addChild(hand_, kHandZ);
  const float t = actionTime_, L = params_.moveLen;
  const auto first = fileFrame(kHandImage1), second = fileFrame(kHandImage2);
  pf::ActionIntervalPtr images, moves;
  if (params_.handModel == HandModel::Two) {
    // With t = 2 the five images take 0.2 seconds each and the pause 1, which makes 2 seconds. The
    // moves take 4 times 0.2 and then pause 1.2, also 2 seconds, for a double tap in each cycle.
    images = pf::Sequence::create({pf::Animate::create(pf::Animation::create({first, second, first, second, first}, t / 10)),
                                   pf::DelayTime::create(t / 2)});
    // The four moves end a tenth sooner than the five images, so the pause is that much longer
    // and the two stay in step, cycle after cycle.
    moves = pf::Sequence::create({press(t / 10, -L), press(t / 10, L), press(t / 10, -L), press(t / 10, L),
                                  pf::DelayTime::create(t / 2 + t / 10)});
  } else {
    // Here t is the time of each image and each move, so with 0.3 both loops last 0.6 seconds and
    // the second image shows as the hand comes back up.
    images = pf::Animate::create(pf::Animation::create({first, second}, t));
    moves = pf::Sequence::create({press(t, -L), press(t, L)});
  }
  hand_->runAction(pf::RepeatForever::create(images));
  hand_->runAction(pf::RepeatForever::create(moves));
}

void HandEffect::playBowen(std::optional<Dir> dir) {
  if (bowen_) return;
  LabelParams label;
  // The caption names a single or a double tap to play a tile, following the player's stored
  // setting.
  label.text = clickDiscardOn() ? "单击出牌" : "双击出牌";
  label.color = pf::Color3B(65, 240, 208);
  label.position = sidePlace(dir, 15, -18);
  bowen_ = CompatDisplay::newTTFLabel(label);
  addChild(bowen_, kDecorZ);
}

void HandEffect::playGuangquan(std::optional<Dir> dir) {
  // The old ring goes first, or each change of direction would leave another one glowing.
  if (guangquan_) guangquan_->removeFromParent();
  // The atlas must be loaded before its frames are looked up by name below.
  KitAtlas::addPlist(kRingAtlas);
  std::vector<pf::SpriteFramePtr> frames;
  for (int i = 1; i <= kRingFrames; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "table_btn_a_grow_%02d.png", i);
    frames.push_back(pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(name));
  }
  guangquan_ = pf::Sprite::create("#table_btn_a_grow_01.png");
  guangquan_->setBlendMode(pf::BlendMode::Additive);
  guangquan_->setPosition(sidePlace(dir, 47, -62));
  // Eight frames of 0.125 seconds make one turn of the ring last a second.
  guangquan_->runAction(pf::RepeatForever::create(pf::Animate::create(pf::Animation::create(frames, kRingFrameTime))));
  addChild(guangquan_, kDecorZ);
}

}  // namespace mj
