/*
 * Builds move, scale and fade actions from parameter records and puts them together into button
 * effects. The action getters all end in buildAction; looping layers reach it through
 * pulseForever, the two flash parts through flashStep. The clipped effects size a looping effect
 * to a button sprite and then use that sprite as the stencil. Invalid input that is checked for is
 * logged and answered with null, so callers have to test the result. The effects come back as
 * nodes with their actions already started, and the caller adds them to a parent.
 */
#include "ui/uikit/GameEffect.h"

#include <algorithm>
#include <vector>

#include "platform/base/PlatformLog.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ParticleSystem.h"

namespace mj {
namespace {

constexpr const char* kRingImage = "image/home/home_btn_yuan.png";
constexpr const char* kFlameImage = "image/home/home_btn_siren_fire.png";
constexpr const char* kFlashParticles = "particle/buttonEffect.plist";

// A point {x, y}; a missing coordinate is 0.
pf::Vec2 pointOf(const pf::Table& point) {
  return {pf::TableReader::fieldOr<float>(point, "x", 0), pf::TableReader::fieldOr<float>(point, "y", 0)};
}

// The clamp comes first because converting a float outside 0 to 255 to a byte is undefined. The
// fraction is cut off: 50 / 6 = 8.33 becomes 8, and 300 becomes 255.
std::uint8_t toOpacity(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

pf::SpritePtr additiveSprite(const std::string& file) {
  auto sprite = pf::Sprite::create(file);
  sprite->setBlendMode(pf::BlendMode::Additive);
  return sprite;
}

// The parameters of a layer that grows from one state to another at one place.
GameEffect::ActionParams layerParams(const pf::NodePtr& node, float time, const pf::Vec2& from, const pf::Vec2& to,
                                     float startScale, float endScale, float peak) {
  GameEffect::ActionParams p;
  p.effectNode = node;
  p.actionTime = time;
  p.startPos = from;
  p.endPos = to;
  p.startScale = startScale;
  p.endScale = endScale;
  // The fade-in-out action reads endOpacity as the height of the pulse, reached halfway; the
  // fade-to action reads it as the final value.
  p.endOpacity = peak;
  return p;
}

// Runs the fade-in-out action of the parameters on their node for ever. The node takes its start
// state at once: a layer whose cycle opens with a pause would otherwise show at full opacity then.
void pulseForever(GameEffect::ActionParams p) {
  p.isForever = true;
  GameEffect::setNodePositionOpacityScale__(p.effectNode, p.startPos, p.startOpacity, p.startScale);
  p.effectNode->runAction(GameEffect::getMoveToScaleToFadeInOutActionWithNode(&p));
}

// A fade-to step of a flash part: from one scale and opacity to another, at one place.
pf::FiniteTimeActionPtr flashStep(const pf::NodePtr& node, const pf::Vec2& at, float time, float fromScale,
                                  float toScale, float fromOpacity, float toOpacity,
                                  const pf::FiniteTimeActionPtr& before, const pf::FiniteTimeActionPtr& after) {
  // Start and end position are the same point, so the move inside the action only holds the node
  // in place.
  GameEffect::ActionParams p = layerParams(node, time, at, at, fromScale, toScale, toOpacity);
  p.startOpacity = fromOpacity;
  p.beforeAction = before;
  p.endAction = after;
  // The builder returns the base action type; the cast lets a finished step serve as the endAction
  // of another.
  return std::static_pointer_cast<pf::FiniteTimeAction>(GameEffect::getMoveToScaleToFadeToActionWithNode(&p));
}

// The sized record of a clipped effect: the sprite's drawn size, a 3 s cycle.
pf::Table clipSize(const pf::NodePtr& sprite, float opacity) {
  // The content size leaves the sprite's scale out, so it is multiplied in: 120 × 60 at a scale of
  // 1.5 gives an effect of 180 × 90.
  const pf::Size size = sprite->getContentSize();
  return {{"effectWidth", size.width * sprite->getScaleX()},
          {"effectHeight", size.height * sprite->getScaleY()},
          {"actionTime", 3},
          {"actionOpacity", opacity}};
}

}  // namespace

// Reads a record leniently: missing numbers keep the defaults of ActionParams, and a fileName that
// is not a string is ignored. Nodes and the before and end actions cannot come from a table and
// have to be set afterwards.
GameEffect::ActionParams GameEffect::ActionParams::fromTable(const pf::Table& table) {
  ActionParams p;
  if (table.is_object() && table.contains("fileName") && table["fileName"].is_string())
    p.fileName = table["fileName"].get<std::string>();
  p.actionTime = pf::TableReader::fieldOr<float>(table, "actionTime", p.actionTime);
  // An absent position becomes (0, 0) through pointOf, whatever the record held before.
  p.startPos = pointOf(pf::TableReader::field(table, "startPos"));
  p.endPos = pointOf(pf::TableReader::field(table, "endPos"));
  p.startScale = pf::TableReader::fieldOr<float>(table, "startScale", p.startScale);
  p.endScale = pf::TableReader::fieldOr<float>(table, "endScale", p.endScale);
  p.startOpacity = pf::TableReader::fieldOr<float>(table, "startOpacity", p.startOpacity);
  p.endOpacity = pf::TableReader::fieldOr<float>(table, "endOpacity", p.endOpacity);
  // Compared with true as a table value, so a number or a text counts as false and is never
  // converted.
  p.isForever = table.is_object() && table.value("isForever", pf::Table()) == pf::Table(true);
  return p;
}

void GameEffect::logInvalid(const char* operation, const std::string& item) {
  pf::platformLog(pf::LogLevel::Error, std::string("GameEffect.") + operation + "() - invalid " + item + " ");
}

// Loads the floor and clip pictures and leaves the assembly to getClipEffectWithNode. Only the
// floor picture is required; a clip entry that is missing or not a string leaves the floor
// unclipped.
pf::NodePtr GameEffect::getClipEffectWithFile(const pf::Table& params) {
  constexpr const char* kOp = "getClipEffectWithFile";
  if (!params.is_object()) {
    logInvalid(kOp, "params");
    return nullptr;
  }
  if (!params.contains("floorFile") || !params["floorFile"].is_string()) {
    logInvalid(kOp, "params.floorFile");
    return nullptr;
  }
  ClipParams clip;
  clip.floorNode = pf::Sprite::create(params["floorFile"].get<std::string>());
  if (params.contains("clipFile") && params["clipFile"].is_string())
    clip.clipNode = pf::Sprite::create(params["clipFile"].get<std::string>());
  clip.isInverted = params.value("isInverted", pf::Table()) == pf::Table(true);
  return getClipEffectWithNode(&clip);
}

// Shows the floor node only where the clip node covers it, or only outside it when inverted. The
// result is a container node in either case, so callers treat clipped and unclipped effects alike.
// Both nodes get a new parent here, so they should not already sit in another tree.
pf::NodePtr GameEffect::getClipEffectWithNode(const ClipParams* params) {
  constexpr const char* kOp = "getClipEffectWithNode";
  if (!params) {
    logInvalid(kOp, "params");
    return nullptr;
  }
  if (!params->floorNode) {
    logInvalid(kOp, "params.floorNode");
    return nullptr;
  }
  auto container = pf::Node::create();
  if (!params->clipNode) {
    container->addChild(params->floorNode);
    return container;
  }
  auto stencil = pf::Node::create();
  stencil->addChild(params->clipNode);
  auto clipping = pf::ClippingNode::create(stencil);
  clipping->setInverted(params->isInverted);
  clipping->addChild(params->floorNode);
  container->addChild(clipping);
  return container;
}

void GameEffect::setNodePositionOpacityScale__(const pf::NodePtr& effectNode, const pf::Vec2& pos, float opacity,
                                               float scale) {
  // Also reached from a reset step whose weakly held node is gone; the call then logs and changes
  // nothing.
  if (!effectNode) {
    logInvalid("setNodePositionOpacityScale__", "effectNode");
    return;
  }
  effectNode->setPosition(pos);
  effectNode->setOpacity(toOpacity(opacity));
  effectNode->setScale(scale);
}

// Assembles one cycle: beforeAction, reset to the start state, the main step, a second reset when
// looping, endAction. The first reset lets the move, scale and fade, which run from the node's
// current state, begin at the start values on each cycle.
pf::ActionPtr GameEffect::buildAction(const char* operation, const ActionParams* params, MainStep main) {
  if (!params) {
    logInvalid(operation, "params");
    return nullptr;
  }
  if (!params->effectNode) {
    logInvalid(operation, "params.effectNode");
    return nullptr;
  }
  const ActionParams& p = *params;
  // The node is held weakly: the action runs on it, so a strong hold would keep it alive for ever.
  auto reset = [&p]() -> pf::FiniteTimeActionPtr {
    // The start values are copied into the call, so the record may be gone when the action runs,
    // as the local one in pulseForever is.
    return pf::CallFunc::create([node = std::weak_ptr<pf::Node>(p.effectNode), pos = p.startPos,
                                 opacity = p.startOpacity, scale = p.startScale] {
      setNodePositionOpacityScale__(node.lock(), pos, opacity, scale);
    });
  };
  pf::FiniteTimeActionPtr fade;
  if (main == MainStep::FadeInOut) {
    // Half the time up to the peak and half down to 0: an actionTime of 3 rises for 1.5 s and
    // falls for 1.5 s, while the move and the scale take the full 3 s.
    fade = pf::Sequence::create(
        {pf::FadeTo::create(p.actionTime / 2, toOpacity(p.endOpacity)), pf::FadeTo::create(p.actionTime / 2, 0)});
  } else {
    fade = pf::FadeTo::create(p.actionTime, toOpacity(p.endOpacity));
  }
  auto mainStep = pf::Spawn::create(
      {pf::MoveTo::create(p.actionTime, p.endPos), pf::ScaleTo::create(p.actionTime, p.endScale), fade});

  std::vector<pf::FiniteTimeActionPtr> steps;
  if (p.beforeAction) steps.push_back(p.beforeAction);
  steps.push_back(reset());
  steps.push_back(mainStep);
  // A looping node returns to its start state before endAction, so a pause placed there shows the
  // start state and not the end of the movement.
  if (p.isForever) steps.push_back(reset());
  if (p.endAction) steps.push_back(p.endAction);
  auto sequence = pf::Sequence::create(std::move(steps));
  if (p.isForever) return pf::RepeatForever::create(sequence);
  return sequence;
}

pf::ActionPtr GameEffect::buildActionWithFile(const char* operation, ActionParams* params, MainStep main) {
  if (!params) {
    logInvalid(operation, "params");
    return nullptr;
  }
  if (params->fileName.empty()) {
    logInvalid(operation, "params.fileName");
    return nullptr;
  }
  // The new sprite is written back into the record, which is why it is not const. The action holds
  // the node only weakly, so the caller must take the sprite from effectNode and put it on a
  // parent.
  params->effectNode = pf::Sprite::create(params->fileName);
  return buildAction(operation, params, main);
}

pf::ActionPtr GameEffect::getMoveToScaleToFadeInOutActionWithFile(ActionParams* params) {
  return buildActionWithFile("getMoveToScaleToFadeInOutActionWithFile", params, MainStep::FadeInOut);
}

pf::ActionPtr GameEffect::getMoveToScaleToFadeInOutActionWithNode(const ActionParams* params) {
  return buildAction("getMoveToScaleToFadeInOutActionWithNode", params, MainStep::FadeInOut);
}

pf::ActionPtr GameEffect::getMoveToScaleToFadeToActionWithFile(ActionParams* params) {
  return buildActionWithFile("getMoveToScaleToFadeToActionWithFile", params, MainStep::FadeTo);
}

pf::ActionPtr GameEffect::getMoveToScaleToFadeToActionWithNode(const ActionParams* params) {
  return buildAction("getMoveToScaleToFadeToActionWithNode", params, MainStep::FadeTo);
}

// One ring that grows in the middle, and two white sheets that slide in from above and below, all
// pulsing with the same period. The peaks are fractions of actionOpacity: at 50 the ring reaches
// 25 and each sheet 8.
pf::NodePtr GameEffect::getButtonScaleEffect(const pf::Table& params) {
  const float w = pf::TableReader::fieldOr<float>(params, "effectWidth", 100),
              h = pf::TableReader::fieldOr<float>(params, "effectHeight", 100);
  const float t = pf::TableReader::fieldOr<float>(params, "actionTime", 10),
              o = pf::TableReader::fieldOr<float>(params, "actionOpacity", 50);
  auto node = pf::Node::create();
  node->setContentSize(pf::Size(w, h));

  auto ring = pf::Sprite::create(kRingImage);
  ring->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  node->addChild(ring);
  const float ringWidth = ring->getContentSize().width;
  // The ring ends at 90% of the effect's width: for a width of 200 and a picture 150 wide the
  // scale is 1.2, which draws it 180 wide. A picture without a width would divide by zero, so it
  // takes 0.9 directly.
  const float ringScale = ringWidth > 0 ? 0.9f * w / ringWidth : 0.9f;
  pulseForever(layerParams(ring, t, pf::Vec2(w / 2, h / 2), pf::Vec2(w / 2, h / 2), 0.79f, ringScale, o * 0.5f));

  // At a height of 100 the sheets start at y = 80 and y = -80, each overlapping the effect's area
  // by 20, and both end at 0, where they cover it fully.
  for (const float fromY : {h - 20, -h + 20}) {
    auto sheet = pf::LayerColor::create(pf::Color4B(255, 255, 255, 255), w, h);
    node->addChild(sheet);
    pulseForever(layerParams(sheet, t, pf::Vec2(0, fromY), pf::Vec2(0, 0), 1, 1, o / 6));
  }
  return node;
}

pf::NodePtr GameEffect::getButtonMoveEffect(const pf::Table& params) {
  const float w = pf::TableReader::fieldOr<float>(params, "effectWidth", 100),
              h = pf::TableReader::fieldOr<float>(params, "effectHeight", 100);
  const float t = pf::TableReader::fieldOr<float>(params, "actionTime", 10),
              o = pf::TableReader::fieldOr<float>(params, "actionOpacity", 50);
  auto node = pf::Node::create();
  node->setContentSize(pf::Size(w, h));

  struct Flame {
    float rotation;
    pf::Vec2 from, to;
    float endScale, peak;
    bool pauseBefore;  // the second flame waits first, so the two rise in turn
  };
  const Flame flames[] = {
      {0, pf::Vec2(6 * w / 8, h / 2), pf::Vec2(6 * w / 8, h), 0.7f, o * 0.6f, false},
      {-190, pf::Vec2(w / 5 + 50, h / 2 - 30), pf::Vec2(w / 5 + 30, h - 30), 0.5f, o * 0.5f, true},
  };
  for (const Flame& f : flames) {
    auto flame = additiveSprite(kFlameImage);
    const float imageWidth = flame->getContentSize().width;
    // Scales the flame to half the effect's width: for a width of 200 and a picture 50 wide the
    // scale is 2, which draws it 100 wide.
    const float s = imageWidth > 0 ? w / imageWidth / 2 : 1;
    flame->setScale(s);
    flame->setRotation(f.rotation);
    node->addChild(flame);
    // Movement and pause add up to the whole period, so the two flames keep their offset over all
    // cycles. With a period of 3 each moves for 2.25 s; the first rests for the last 0.75 s and
    // the second for the first 0.75 s.
    ActionParams p = layerParams(flame, 0.75f * t, f.from, f.to, s, f.endScale * s, f.peak);
    (f.pauseBefore ? p.beforeAction : p.endAction) = pf::DelayTime::create(0.25f * t);
    pulseForever(p);
  }
  return node;
}

pf::NodePtr GameEffect::getButtonClipEffect(const pf::NodePtr& buttonSprite, const pf::NodePtr& effect) {
  effect->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Floor and stencil share one parent space, so the effect's centre is put at the sprite's
  // position to make the two overlap.
  effect->setPosition(buttonSprite->getPosition());
  ClipParams clip;
  clip.floorNode = effect;
  // A stencil only masks and is not drawn itself, so the visible button needs a sprite of its own.
  clip.clipNode = buttonSprite;
  return getClipEffectWithNode(&clip);
}

pf::NodePtr GameEffect::getButtonClipScaleEffect(const pf::NodePtr& buttonSprite, float opacity) {
  constexpr const char* kOp = "getButtonClipScaleEffect";
  if (!buttonSprite) {
    logInvalid(kOp, "buttonSprite");
    return nullptr;
  }
  return getButtonClipEffect(buttonSprite, getButtonScaleEffect(clipSize(buttonSprite, opacity)));
}

pf::NodePtr GameEffect::getButtonClipMoveEffect(const pf::NodePtr& buttonSprite, float opacity) {
  constexpr const char* kOp = "getButtonClipMoveEffect";
  if (!buttonSprite) {
    logInvalid(kOp, "buttonSprite");
    return nullptr;
  }
  return getButtonClipEffect(buttonSprite, getButtonMoveEffect(clipSize(buttonSprite, opacity)));
}

// Plays once: optional particles, two optional arrows that drift outwards while fading, and the
// two flash nodes one over the other. Flash two is added last and so lies on top. The flash nodes
// become children of the returned node.
pf::NodePtr GameEffect::getButtonFlashEffect(const FlashParams* params) {
  constexpr const char* kOp = "getButtonFlashEffect";
  if (!params) {
    logInvalid(kOp, "params");
    return nullptr;
  }
  if (!params->flashOneNode) {
    logInvalid(kOp, "params.flashOneNode");
    return nullptr;
  }
  if (!params->flashTwoNode) {
    logInvalid(kOp, "params.flashTwoNode");
    return nullptr;
  }
  // The two flashes are timed in parts of a, which is 90% of the action time; the arrows use T
  // itself and take half of it.
  const float T = params->actionTime, o = params->opacity, a = 0.9f * T;
  auto node = pf::Node::create();

  if (!params->particleFile.empty()) {
    // A particle file that gives no system is skipped, and the rest of the effect still plays.
    if (auto particles = pf::ParticleSystem::create(params->particleFile)) {
      particles->setPosition(pf::Vec2(0, 0));
      node->addChild(particles);
    }
  }
  if (!params->dirFile.empty()) {
    auto arrows = pf::Node::create();
    for (const float side : {-1.0f, 1.0f}) {
      auto arrow = additiveSprite(params->dirFile);
      arrows->addChild(arrow);
      // The right arrow is the left one turned half round.
      const float scale = side < 0 ? 1 : -1;
      // The side's sign mirrors the path: the left arrow goes from x = -100 to -220, the right one
      // from 100 to 220, both at y = 15.
      ActionParams p = layerParams(arrow, 0.5f * T, pf::Vec2(100 * side, 15), pf::Vec2(220 * side, 15), scale, scale, 0);
      p.startOpacity = o;
      arrow->runAction(getMoveToScaleToFadeToActionWithNode(&p));
    }
    node->addChild(arrows);
  }

  const pf::NodePtr& one = params->flashOneNode;
  const pf::Vec2 oneAt(0, -15);
  one->setPosition(oneAt);
  // Built before the step that shows the flash because it is passed in as that step's endAction.
  // It starts from scale 1 and opacity o, exactly where the first step ends, so its reset causes
  // no jump.
  auto oneVanish = flashStep(one, oneAt, 0.3f * a, 1, 1, o, 0, nullptr, nullptr);
  // Flash one shrinks from 1.5 to 1 while it appears. With T = 0.5, a is 0.45: it appears in
  // 0.0225 s and is gone after another 0.135 s.
  one->runAction(flashStep(one, oneAt, 0.05f * a, 1.5f, 1, 0, o, nullptr, oneVanish));
  node->addChild(one);

  const pf::NodePtr& two = params->flashTwoNode;
  const pf::Vec2 twoAt(0, 0);
  two->setPosition(twoAt);
  auto twoVanish = flashStep(two, twoAt, 0.9f * a, 1, 1.5f, o, 0, nullptr, nullptr);
  // Flash two waits until flash one has fully appeared, then shows and grows to 1.5 as it fades.
  // In parts of a that is 0.05 + 0.15 + 0.9 = 1.1, or 0.495 s for T = 0.5.
  two->runAction(flashStep(two, twoAt, 0.15f * a, 1, 1, 0, o, pf::DelayTime::create(0.05f * a), twoVanish));
  node->addChild(two);
  return node;
}

// Looks up the pictures and the time of a mode and plays the flash with them. The mode comes as a
// plain number, so one that is not in the table is logged and gives null.
pf::NodePtr GameEffect::getButtonFlashEffectOfMode(int modeValue) {
  struct ModeArt {
    ButtonFlashEffectOfMode mode;
    const char* flashOne;
    const char* flashTwo;
    const char* arrow;
    float time;
  };
  static const ModeArt kModes[] = {
      {ButtonFlashEffectOfMode::Two, "image/home/home_btn_grow_1.png", "image/home/home_btn_grow_2.png",
       "#home_btn_jiantou_1.png", 0.5f},
      {ButtonFlashEffectOfMode::Single, "image/home/home_btn_grow_1.png", "image/home/home_btn_grow_2.png",
       "#home_btn_jiantou_2.png", 0.5f},
      {ButtonFlashEffectOfMode::Four, "image/home/home_btn_siren_grow_1.png", "image/home/home_btn_siren_grow_2.png",
       "", 1.0f},
  };
  const ModeArt* art = nullptr;
  for (const ModeArt& m : kModes)
    if (static_cast<int>(m.mode) == modeValue) art = &m;
  if (!art) {
    logInvalid("getButtonFlashEffectOfMode", "modeValue");
    return nullptr;
  }
  FlashParams p;
  p.flashOneNode = additiveSprite(art->flashOne);
  p.flashTwoNode = additiveSprite(art->flashTwo);
  p.actionTime = art->time;
  p.dirFile = art->arrow;
  p.particleFile = kFlashParticles;
  // Not null here, since both flash nodes were set above; the call below relies on that.
  pf::NodePtr node = getButtonFlashEffect(&p);
  // Actions of a node off the running screen wait, so the delay counts from its arrival there.
  node->runAction(pf::Sequence::create({pf::DelayTime::create(0.5f), pf::RemoveSelf::create(true)}));
  return node;
}

}  // namespace mj
