#pragma once
#include <memory>
#include <optional>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// The animated face of the home menu's activity button: the left column's frame with a flash over
// it, the icon squashing and spreading a fading copy of itself, a glow under it and a burst of
// particles. The cycle restarts 6 s after the flash ended, for as long as the face exists.
class HomeActivityAnimNode : public NodeBase {
 public:
  static constexpr const char* kAnimationName = "home_activity_grow";
  static constexpr int kFrameCount = 6;
  static constexpr float kFrameTime = 0.05f;
  static constexpr float kCycleRest = 6;
  static constexpr int kCycleTag = 7311;

  explicit HomeActivityAnimNode(const std::optional<pf::Size>& size = std::nullopt);

  const pf::SpritePtr& getIcon() const { return icon_; }
  const pf::SpritePtr& getIconCopy() const { return iconCopy_; }
  const pf::SpritePtr& getFlash() const { return flash_; }

 private:
  void playCycle();
  void squashIcon();
  void spreadCopy();

  pf::NodePtr particle_;
  pf::SpritePtr icon_;
  pf::SpritePtr iconCopy_;
  pf::SpritePtr glow_;
  pf::SpritePtr flash_;
};
using HomeActivityAnimNodePtr = std::shared_ptr<HomeActivityAnimNode>;

}  // namespace mj
