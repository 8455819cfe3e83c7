#pragma once
#include <memory>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/views/public/VipIconNode.h"
#include "platform/ui/ParticleSystem.h"

namespace mj {

// The VIP level-up effect: the badge of the level the player last saw shrinks away and comes back
// as the new level's badge in a burst of rays and sparks; when it has shown, the model's old level
// moves to the new one. Closing it early (the back key) leaves the old level, so the next effect
// starts from it again. It starts when made.
class VipUpLevelEffectLayer : public AlertLayerBase {
 public:
  static constexpr float kShrinkStart = 0.15f;
  static constexpr float kTurnTime = 0.45f;
  static constexpr float kGrowEnd = 0.75f;
  static constexpr float kRaysGrowStart = 0.6f;
  static constexpr float kRaysGrowEnd = 0.9f;
  static constexpr float kEndTime = 2.25f;
  static constexpr int kRayCount = 12;

  static std::shared_ptr<VipUpLevelEffectLayer> create();
  VipUpLevelEffectLayer();

  int getOldShownLevel() const { return oldLevel_; }
  int getNewShownLevel() const { return newLevel_; }
  const std::shared_ptr<VipIconNode>& getBadge() const { return badge_; }
  const pf::NodePtr& getRays() const { return rays_; }
  const pf::NodePtr& getParticles() const { return particles_; }

 private:
  void initLayout();
  void showBadge(int level);
  void turn();
  void finish();

  int oldLevel_ = 1;
  int newLevel_ = 1;
  std::shared_ptr<VipIconNode> badge_;
  pf::NodePtr rays_;
  pf::NodePtr particles_;
};

}  // namespace mj
