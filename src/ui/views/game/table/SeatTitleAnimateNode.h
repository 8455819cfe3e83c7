#pragma once

#include "ui/views/title/TitleAnimNode.h"
#include "platform/engine/Animation.h"

namespace mj {

// The title badge that plays beside a player's head when a deal begins. It keeps no badge of its
// own: every playAnim builds a glow and a fresh badge, so two plays may run at once.
class SeatTitleAnimateNode : public TitleAnimNode {
 public:
  static constexpr float kWidth = 345;
  static constexpr float kHeight = 164;
  static constexpr const char* kGlowName = "chenhao_grow";
  static constexpr const char* kGlowAtlas = "res/anims/chenhao_grow.plist";
  static constexpr int kGlowFrames = 8;
  static constexpr float kGlowFrameTime = 0.125f;
  static constexpr float kGlowDelay = 0.5f;
  static constexpr float kGlowTime = 1;
  static constexpr float kBadgeFadeTime = 0.4f;

  SeatTitleAnimateNode();

  virtual void playAnim(int titleId);

 protected:
  // It shows no badge of its own: each play adds a fresh one.
  void initLayout() override {}

 private:
  // The cached glow, built from its atlas on first use; none without the atlas.
  static pf::AnimationPtr glowAnimation();
  void playGlow();
};

}  // namespace mj
