/*
 * Plays the level-up celebration as a fixed timeline and then closes itself. The box drops in at
 * once, the level digits and the title follow at their own delays, and each landing sets off
 * sparks and a screen shake. The steps share the root node, where a piece's z number is also its
 * tag, and the screen centre from which positions are measured. The atlases have to be loaded
 * before the first step creates its sprites.
 */
#include "ui/views/reward/UpdateLevel.h"

#include "services/configs/ImageResConfig.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "services/configs/PlistResConfig.h"
#include "services/utils/NumberFunctions.h"
#include "ui/uikit/RewardAlertTarget.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/reward/RewardEffects.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr const char* kSound = "sound/get_goods_heavy.";
constexpr const char* kBox = "#levelup_bg1.png";
constexpr const char* kTitleBg = "#leveluo_majiang.png";
constexpr const char* kTitleWords = "#levelup_fonts_tisheng.png";
constexpr const char* kLevelWord = "#levelup_fonts_dengji.png";
constexpr const char* kArrow = "#levelup_fonts_jiantou.png";
constexpr const char* kDigitPrefix = "#levelup_num_";
constexpr float kBigDigits = 0.39f;
constexpr float kSmallDigits = 0.18f;
// These numbers are both drawing order and child tags, so each has to stay unique or getPiece()
// could find the wrong child. The gaps carry meaning too: the title's glow at 8 lies between its
// background at 7 and its words at 9.
constexpr int kGlowBehindBox = 1, kBoxSparks = 2, kBoxZ = 3, kDigitSparks = 4, kTitleSparks = 5;
constexpr int kDigitsZ = 6, kTitleBgZ = 7, kGlowBehindTitle = 8, kTitleWordsZ = 9, kFlashZ = 100;

using Offsets = std::array<pf::Vec2, 3>;

// Both targets are absolute: whatever runs this ends at scale 1 and full opacity. A piece that
// needs another final scale has to sit inside a container that runs it, as the digits do.
pf::FiniteTimeActionPtr dropIn() {
  return pf::Spawn::create({pf::ScaleTo::create(UpdateLevel::kStepTime, 1), pf::FadeTo::create(UpdateLevel::kStepTime, 255)});
}

// Additive blending brightens what lies beneath, and black parts of the picture add nothing.
pf::SpritePtr additiveGlow(float scale) {
  auto glow = pf::Sprite::create(ImageResConfig::FONTS_GROW_JPG);
  glow->setScale(scale);
  glow->setBlendMode(pf::BlendMode::Additive);
  return glow;
}

// The scale is handed to the number's rich text, not set on the label. The centred anchor makes a
// position mean the middle of the number, however many digits it has.
RichLabelPtr digits(int level, float scale) {
  auto label = RichLabel::create({{"charSpace", 0}});
  label->setString(richWithNumer(level, kDigitPrefix, false, scale));
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return label;
}

}  // namespace

std::shared_ptr<UpdateLevel> UpdateLevel::create(const AlertViewArgs& args) {
  // A missing atlas file yields no dialog at all, so callers have to expect null.
  if (pf::FileUtils::getInstance().fullPathForFilename(kAtlas).empty()) return nullptr;
  RewardEffects::loadAtlas(kAtlas);
  auto layer = LayerBase::create<UpdateLevel>(args);
  // Building waits until the layer is owned by a shared pointer, which close() relies on through
  // shared_from_this().
  layer->build();
  return layer;
}

void UpdateLevel::registerView() {
  AlertViewRegistry::registerView("UpdateLevel", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

UpdateLevel::UpdateLevel(const AlertViewArgs& args) : AlertLayerBase(args.params) {
  setId(args.id);
  // A level missing from the parameters is shown as 0.
  oldLevel_ = pf::TableReader::fieldOr(args.params, "oldLevel", 0);
  newLevel_ = pf::TableReader::fieldOr(args.params, "newLevel", 0);
}

void UpdateLevel::build() {
  // The layer starts without a target, so close() simply hides it unless one is set later.
  target_ = TargetRef();
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  centre_ = pf::Vec2(screen.width / 2, screen.height / 2);
  setContentSize(screen);
  RewardEffects::loadAtlas(PlistResConfig::LEVELUP_NUM_PLIST);
  addBlockLayer(kAlertBgColor);
  auto root = pf::Node::create();
  root->setContentSize(screen);
  addChild(root, 1);
  setRootNode(root);
  // Every step is timed from creation, so that the close lands at 2.52 s whatever the frame rate.
  boxStep();
  at(kDigitsTime, [this] { digitsStep(); });
  at(kTitleTime, [this] { titleStep(); });
  at(kTitleTime + kCloseAfterTitle, [this] { close(); });
  RewardEffects::playSound(kSound);
}

// The delay counts from this call, not from the dialog's creation. Sparks requested inside
// digitsStep() with kStepTime therefore appear at kDigitsTime + kStepTime.
void UpdateLevel::at(float time, std::function<void()> step) {
  runAction(pf::Sequence::create({pf::DelayTime::create(time), pf::CallFunc::create(std::move(step))}));
}

// A piece can be found only after the step that adds it has run.
pf::NodePtr UpdateLevel::getPiece(int z) const { return getRootNode()->getChildByTag(z); }

// The piece enters fully transparent and at the starting scale, so it remains invisible until an
// action such as dropIn() is run on it.
void UpdateLevel::addPiece(const pf::NodePtr& piece, pf::Vec2 at, int z) {
  piece->setPosition(at);
  piece->setOpacity(0);
  piece->setScale(kStartScale);
  getRootNode()->addChild(piece, z, z);
}

void UpdateLevel::boxStep() {
  auto box = pf::Sprite::create(kBox);
  addPiece(box, centre_, kBoxZ);
  box->runAction(dropIn());
  // The delay equals the length of dropIn(), so sparks, glow and shake arrive just as the box
  // lands. The other two steps keep the same timing, and each list of shake offsets ends on zero.
  addParticle__({.at = centre_ + pf::Vec2(0, 120), .z = kBoxSparks, .distance = 70, .emitMax = 25, .glow = true, .glowScale = 2,
                 .glowAt = centre_ + pf::Vec2(0, 120), .glowZ = kGlowBehindBox,
                 .shake = Offsets{pf::Vec2(-1.6f, 1), pf::Vec2(1, 1), pf::Vec2(0, 0)}},
                kStepTime);
}

void UpdateLevel::digitsStep() {
  auto level = levelNode();
  addPiece(level, centre_, kDigitsZ);
  // The container draws nothing itself; cascading lets its opacity reach the digits, word and
  // arrow inside it.
  level->setCascadeOpacityEnabled(true);
  level->runAction(dropIn());
  auto flash = additiveGlow(2);
  flash->setPosition(centre_);
  getRootNode()->addChild(flash, kFlashZ, kFlashZ);
  // The flash is shown for about one frame. Hiding leaves it in the root node under its tag rather
  // than removing it.
  flash->runAction(pf::Sequence::create({pf::DelayTime::create(0.001f), pf::Hide::create()}));
  addParticle__({.at = centre_ + pf::Vec2(0, 100), .z = kDigitSparks, .distance = 120, .emitMax = 10, .glow = false, .glowScale = 1, .glowAt = {}, .glowZ = 0,
                 .shake = Offsets{pf::Vec2(1.6f, 1), pf::Vec2(-1, -0.5f), pf::Vec2(0, 0)}},
                kStepTime);
}

void UpdateLevel::titleStep() {
  auto background = pf::Sprite::create(kTitleBg);
  addPiece(background, centre_ + pf::Vec2(0, 235), kTitleBgZ);
  background->runAction(dropIn());
  auto words = pf::Sprite::create(kTitleWords);
  addPiece(words, centre_ + pf::Vec2(0, 195), kTitleWordsZ);
  words->runAction(dropIn());
  addParticle__({.at = centre_ + pf::Vec2(0, 235), .z = kTitleSparks, .distance = 70, .emitMax = 20, .glow = true, .glowScale = 1,
                 .glowAt = centre_ + pf::Vec2(0, 185), .glowZ = kGlowBehindTitle,
                 .shake = Offsets{pf::Vec2(1, -0.5f), pf::Vec2(-0.5f, 1), pf::Vec2(0, 0)}},
                kStepTime);
}

// The new level big, and under it "level", the old level and an arrow on one line.
pf::NodePtr UpdateLevel::levelNode() const {
  auto node = pf::Node::create();
  // The pieces fade but are not scaled here, since dropIn() would take them to scale 1 and undo
  // their own 0.39 or 0.18. The growing or shrinking comes from the container, and positions are
  // relative to it: the big number ends 80 above the screen centre.
  auto fadeIn = [](const pf::NodePtr& piece, pf::Vec2 at) {
    piece->setPosition(at);
    piece->setOpacity(0);
    piece->runAction(pf::FadeTo::create(kStepTime, 255));
  };
  auto big = digits(newLevel_, kBigDigits);
  fadeIn(big, pf::Vec2(0, 80));
  node->addChild(big);
  auto word = pf::Sprite::create(kLevelWord);
  word->setScale(kBigDigits);
  fadeIn(word, pf::Vec2(-110, -56));
  node->addChild(word);
  auto small = digits(oldLevel_, kSmallDigits);
  fadeIn(small, pf::Vec2(20, -56));
  node->addChild(small);
  auto arrow = pf::Sprite::create(kArrow);
  arrow->setScale(kBigDigits);
  fadeIn(arrow, pf::Vec2(135, -56));
  node->addChild(arrow);
  return node;
}

void UpdateLevel::addParticle__(const Sparks& sparks, float delay) {
  // The settings are captured by value because the caller's temporary is gone by the time the
  // delayed step runs.
  at(delay, [this, sparks] {
    auto holder = pf::Node::create();
    holder->setPosition(sparks.at);
    getRootNode()->addChild(holder, sparks.z, sparks.z);
    if (sparks.glow) {
      auto glow = additiveGlow(sparks.glowScale);
      glow->setPosition(sparks.glowAt);
      // The glow is added to the root beside the spark holder, not inside it, so that it can take
      // its own z; `glowAt` is thus measured like `at`, from the root's origin.
      getRootNode()->addChild(glow, sparks.glowZ, sparks.glowZ);
    }
    // Only the count and the radius differ from the spark effect's own settings.
    auto pair = RewardEffects::sparkPair({.distance = sparks.distance,
                                          .emitMax = sparks.emitMax,
                                          .emitRadius = 100,
                                          .emitLife = std::nullopt,
                                          .lifeTime = std::nullopt,
                                          .speed = std::nullopt,
                                          .opacityVariance = std::nullopt});
    holder->addChild(pair);
    RewardEffects::shakeScreen(sparks.shake);
  });
}

void UpdateLevel::close(pf::Node*) {
  // Hiding the layer, or the target's reaction, may drop the last outside reference; this one
  // keeps the object alive until the function returns.
  const auto keepAlive = shared_from_this();
  // A target that answers takes over the closing, and hide() is then not called here.
  if (auto target = target_.as<RewardAlertTarget>()) target->updateLevelAlertDidClickedClose(*this);
  else hide(true);
}

}  // namespace mj
