#pragma once
#include <memory>

#include "platform/engine/Scene.h"

namespace pf {

// A scene change through black: for the first half of the duration the outgoing scene shows under
// a black veil that grows opaque; then the incoming scene shows while the veil clears again.
// The director drives it; the render layer draws the veil with getVeilOpacity().
class TransitionFade : public Scene {
 public:
  static std::shared_ptr<TransitionFade> create(float duration, ScenePtr inScene, ScenePtr outScene);

  // Advances the fade; the director finishes the change once isFinished().
  void advance(float dt);
  bool isFinished() const;
  float getDuration() const { return duration_; }
  double getElapsed() const { return elapsed_; }
  // Opacity (0..255) of the black veil at this moment.
  std::uint8_t getVeilOpacity() const;
  // The scene visible at this moment: the outgoing one in the first half, then the incoming one.
  Scene* getShownScene() const;
  const ScenePtr& getInScene() const { return inScene_; }
  const ScenePtr& getOutScene() const { return outScene_; }


 protected:
  void drawSubtree(Renderer& renderer, const Mat& parentTransform) override;

 private:
  ScenePtr inScene_;
  ScenePtr outScene_;
  float duration_ = 0;
  double elapsed_ = 0;
};
using TransitionFadePtr = std::shared_ptr<TransitionFade>;

}  // namespace pf
