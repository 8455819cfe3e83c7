#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Action.h"
#include "platform/engine/Node.h"

namespace mj {

// The pieces the celebration dialogs share: a pair of spark bursts, the short hard screen shake
// and their sound and atlas loading through the current screen.
namespace RewardEffects {

inline constexpr float kShakeTime = 0.05f;
inline constexpr float kShakeStrength = 45;

// The award dialogs' short, quickly fading bursts; a setting left empty keeps the spark effect's
// own default (the level-up dialog's bursts keep them all but the count and the radius).
struct SparkPair {
  float distance = 120;
  int emitMax = 20;
  float emitRadius = 80;
  std::optional<float> emitLife = 0.3f;
  std::optional<float> lifeTime = 0.08f;
  std::optional<float> speed = 1000;
  std::optional<float> opacityVariance = 1;
};

// Two spark bursts `distance` apart, centred on the returned node's origin; each spark stretched
// to 0.75 across and 1.5 up.
pf::NodePtr sparkPair(const SparkPair& settings);
// The entrance of a title piece (ribbon, title text): it waits hidden at `from`, 2.5 times its size
// and half opaque, until `before` (which shows it) has run, then comes to `to` at its size and full
// opacity in `time`.
pf::ActionPtr titleDropIn(const pf::NodePtr& piece, const pf::Vec2& from, const pf::Vec2& to, float time,
                          const pf::FiniteTimeActionPtr& before);
// Shakes the current screen along the three offsets.
void shakeScreen(const std::array<pf::Vec2, 3>& offsets);
// `name` followed by the platform's audio suffix.
void playSound(const std::string& name);
// The picture an item view of the currency shows while (or when) its catalogue picture is not
// loaded: gold, beans and diamonds have their own; other items none.
std::string currencyIcon(int itemId);
// Loads an atlas for the current screen (which unloads it when it goes).
void loadAtlas(const std::string& plist);

}  // namespace RewardEffects

}  // namespace mj
