/*
 * Derives the whole fade from elapsed_ and duration_, which advance() moves on. Veil and shown
 * scene both turn at progress 0.5, so the scenes swap while the veil is opaque.
 */
#include "platform/engine/TransitionFade.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Timing.h"

namespace pf {

TransitionFadePtr TransitionFade::create(float duration, ScenePtr inScene, ScenePtr outScene) {
  auto transition = std::make_shared<TransitionFade>();
  transition->duration_ = std::max(0.0f, duration);
  transition->inScene_ = std::move(inScene);
  transition->outScene_ = std::move(outScene);
  return transition;
}

void TransitionFade::advance(float dt) { elapsed_ += dt; }

bool TransitionFade::isFinished() const { return reached(elapsed_, duration_); }

std::uint8_t TransitionFade::getVeilOpacity() const {
  const double t = progressOf(elapsed_, duration_);
  // At a quarter of the duration t is 0.25 and veil 0.5, which gives 127.5, rounded to 128.
  const double veil = t < 0.5 ? t * 2 : (1 - t) * 2;
  return static_cast<std::uint8_t>(std::lround(std::clamp(veil, 0.0, 1.0) * 255));
}

Scene* TransitionFade::getShownScene() const {
  const bool firstHalf = progressOf(elapsed_, duration_) < 0.5f;
  // Without an outgoing scene, the incoming one shows from the start.
  if (firstHalf && outScene_) return outScene_.get();
  return inScene_.get();
}

void TransitionFade::drawSubtree(Renderer& renderer, const Mat& parentTransform) {
  if (Scene* shown = getShownScene()) shown->visit(renderer, parentTransform);
}

}  // namespace pf
