/*
 * Builds and runs a short banner from a Look supplied by a derived class. loadAtlases has to
 * succeed before initLayout, which takes its sprites from those atlases, and initLayout has to
 * come before play, which reads the sprites, effect pattern and sound stored there. play starts
 * separate actions on the effect, the word and its echo, while a timeline on the banner itself
 * handles the common fade, the removal and the callback.
 */
#include "ui/views/game/table/SeatRoomBannerBase.h"

#include "services/configs/DisplayConfig.h"
#include "services/configs/PlatformConfig.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/AudioManager.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

constexpr const char* kStripImage = "res/image/public/table_up_down_fonts_bg.png";
constexpr float kStripWidth = 858;
constexpr float kStripHeight = 180;
constexpr std::uint8_t kStripOpacity = 80;

// Gives null when the sprite cannot be made, so the stored sprites are tested before use.
pf::SpritePtr addFrame(pf::Node& parent, const std::string& frame, float x, float y, int z) {
  auto sprite = pf::Sprite::create("#" + frame);
  if (!sprite) return nullptr;
  sprite->setPosition(x, y);
  parent.addChild(sprite, z);
  return sprite;
}

}  // namespace

bool SeatRoomBannerBase::loadAtlases(const Look& look) {
  auto& files = pf::FileUtils::getInstance();
  // All files are checked before the first is loaded, so a missing atlas does not leave the look
  // half loaded.
  for (const auto& atlas : look.atlases) {
    if (!files.isFileExist(atlas)) return false;
  }
  for (const auto& atlas : look.atlases) KitAtlas::addPlist(atlas);
  return true;
}

void SeatRoomBannerBase::initLayout(const Look& look) {
  const auto cx = static_cast<float>(displayTable.cx), cy = static_cast<float>(displayTable.cy);
  if (auto strip = pf::Scale9Sprite::create(kStripImage)) {
    strip->setContentSize(pf::Size(kStripWidth, kStripHeight));
    strip->setOpacity(kStripOpacity);
    strip->setPosition(cx, cy + 50);
    addChild(strip, look.backgroundZ);
  }
  addFrame(*this, look.heading, cx, cy + 100, look.headingZ);
  bottomTextImg_ = addFrame(*this, look.levelWord, cx, cy + 10, look.wordZ);
  bottomGhostTextImg_ = addFrame(*this, look.levelWord, cx, cy + 10, look.wordZ);
  // Both words start transparent at the same spot; play fades the first in and sets the echo to
  // full opacity itself.
  for (const auto& word : {bottomTextImg_, bottomGhostTextImg_}) {
    if (word) word->setOpacity(0);
  }
  if (bottomGhostTextImg_) bottomGhostTextImg_->setVisible(false);
  effectSprite_ = addFrame(*this, DisplayHelpers::formatFrameIndex(look.effectPattern, 1), cx, cy + look.effectY, look.effectZ);
  if (effectSprite_ && look.additiveEffect) effectSprite_->setBlendMode(pf::BlendMode::Additive);
  effectPattern_ = look.effectPattern;
  sound_ = look.sound;
}

void SeatRoomBannerBase::play(std::function<void()> finished) {
  using namespace pf;
  if (effectSprite_) {
    std::vector<SpriteFramePtr> frames;
    for (int i = 1; i <= kEffectFrames; ++i) {
      frames.push_back(
          SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(DisplayHelpers::formatFrameIndex(effectPattern_, i)));
    }
    // Ten frames of 0.1 s take 1 s, so the effect leaves the tree before the common fade starts at
    // 1.15 s.
    effectSprite_->runAction(Sequence::create(
        {Animate::create(Animation::create(frames, kEffectFrameTime)), RemoveSelf::create()}));
  }
  gAudioMgr().playEffect(sound_ + kAudioFileSuffix);
  if (bottomTextImg_) {
    bottomTextImg_->runAction(Sequence::create(
        {Spawn::create({ScaleTo::create(kPulseStep, 1.5f), FadeIn::create(kPulseStep)}), ScaleTo::create(kPulseStep, 1.3f),
         ScaleTo::create(kPulseStep, 1), ScaleTo::create(kPulseStep, 1.2f), ScaleTo::create(kPulseStep, 1)}));
  }
  if (bottomGhostTextImg_) {
    bottomGhostTextImg_->setVisible(true);
    bottomGhostTextImg_->setOpacity(255);
    bottomGhostTextImg_->runAction(
        Sequence::create({Spawn::create({ScaleTo::create(0.1f, 2), FadeOut::create(0.1f)}), RemoveSelf::create()}));
  }
  // 5 * 0.03 + 1 = 1.15 s, so 0.5 s is left until kEndTime and the 0.4 s fade fits in it. A longer
  // pulse or hold moves the fade but not the end, so these times have to be changed together.
  const float fadeAt = 5 * kPulseStep + kHoldTime;
  runAction(Sequence::create(
      {DelayTime::create(fadeAt), CallFunc::create([this] { NodeHelpers::fadeChildrenToOpacity(*this, kFadeTime, 0); }),
       DelayTime::create(kEndTime - fadeAt), CallFunc::create([this, finished = std::move(finished)] {
         // removeFromParent may drop the last owner of the banner; this reference keeps it alive
         // until finished has returned.
         const auto keepAlive = shared_from_this();
         removeFromParent();
         if (finished) finished();
       })}));
}

}  // namespace mj
