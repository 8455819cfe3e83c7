/*
 * Supplies the building blocks the reward dialogs animate with: nodes and actions that the caller
 * adds or runs itself, and calls that shake the screen, play a sound or load an atlas at once.
 * Nothing is kept between calls.
 */
#include "ui/views/reward/RewardEffects.h"

#include <utility>

#include "services/configs/ItemIdConfig.h"
#include "services/configs/PlatformConfig.h"
#include "services/utils/AudioManager.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/GameEffect.h"
#include "ui/views/game/ScreenShake.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/SparkEffect.h"

namespace mj::RewardEffects {

pf::NodePtr sparkPair(const SparkPair& settings) {
  auto pair = pf::Node::create();
  auto stretch = [](pf::Sprite& spark) {
    spark.setScaleX(0.75f);
    spark.setScaleY(1.5f);
  };
  // Count and radius are passed every time. The optional settings get a key only when they hold a
  // value, because a missing key is what leaves the spark effect its default.
  pf::Table params{{"emitMax", settings.emitMax}, {"emitRadius", settings.emitRadius}};
  const std::pair<const char*, std::optional<float>> given[] = {{"emitLife", settings.emitLife},
                                                                {"lifeTime", settings.lifeTime},
                                                                {"particleSpeed", settings.speed},
                                                                {"particleOpacityVariance", settings.opacityVariance}};
  for (const auto& [key, value] : given)
    if (value) params[key] = *value;
  // Half the distance to either side of the origin: 120 puts the bursts at x = -60 and 60. Both
  // are built from the same settings.
  for (float side : {-0.5f, 0.5f}) {
    auto sparks = std::make_shared<SparkEffect>(params, stretch);
    sparks->setPosition(side * settings.distance, 0);
    pair->addChild(sparks);
  }
  return pair;
}

pf::ActionPtr titleDropIn(const pf::NodePtr& piece, const pf::Vec2& from, const pf::Vec2& to, float time,
                          const pf::FiniteTimeActionPtr& before) {
  GameEffect::ActionParams params;
  params.effectNode = piece;
  params.actionTime = time;
  params.startPos = from;
  params.endPos = to;
  params.startScale = 2.5f;
  params.startOpacity = 128;
  params.beforeAction = before;
  // Hiding and placing happen during this call, before the returned action runs, so the piece
  // never appears at its final place first. It stays hidden unless the caller runs the action and
  // `before` shows it.
  piece->setVisible(false);
  GameEffect::setNodePositionOpacityScale__(piece, from, params.startOpacity, params.startScale);
  return GameEffect::getMoveToScaleToFadeToActionWithNode(&params);
}

void shakeScreen(const std::array<pf::Vec2, 3>& offsets) {
  pf::Table points = pf::Table::array();
  for (const pf::Vec2& offset : offsets) points.push_back({{"x", offset.x}, {"y", offset.y}});
  pf::Table params{{"strength", kShakeStrength}, {"time", kShakeTime}, {"offPosList", points}};
  ScreenShake::shakeRunningScreen(params);
}

// An empty result means the item has no picture here, so callers test for it before using the
// name.
std::string currencyIcon(int itemId) {
  switch (itemId) {
    case ItemId::kGold: return "image/icon/icon_middle_gold.png";
    case ItemId::kBean: return "image/icon/icon_middle_jindou.png";
    case ItemId::kDiamond: return "image/icon/icon_middle_diamond.png";
    default: return {};
  }
}

// The suffix is joined on directly, so `name` brings its own dot, as in "sound/get_goods_heavy.".
void playSound(const std::string& name) { gAudioMgr().playEffect(name + kAudioFileSuffix); }

void loadAtlas(const std::string& plist) {
  // Without an app or a current screen the atlas goes straight to the kit's loader instead.
  if (auto screen = app() ? app()->getScreen() : nullptr) return screen->addPlist(plist);
  KitAtlas::addPlist(plist);
}

}  // namespace mj::RewardEffects
