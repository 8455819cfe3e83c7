#pragma once
#include <array>
#include <random>

#include "ui/uikit/LayerBase.h"
#include "platform/render/Sprite.h"

namespace mj {

// The chooser's background: a picture with four clouds drifting left. Every 2 s each cloud moves
// 30 to 50 points; one that has passed its limit comes back at the right edge, up to 27 points
// above the top.
class ChooseMjModeBackgroundLayer : public LayerBase {
 public:
  static constexpr float kDriftTime = 2;
  static constexpr int kMinDrift = 30;
  static constexpr int kMaxDrift = 50;
  static constexpr int kMaxRise = 27;
  static constexpr std::array<float, 4> kLimits = {-516, -422, -288, -604};
  static constexpr const char* kDefaultImage = "image/scene_bg/scene_bg_05.jpg";

  // {bgImage} replaces the picture.
  explicit ChooseMjModeBackgroundLayer(const pf::Table& params = pf::Table::object());

  const pf::SpritePtr& getFirstCloud() const { return clouds_[0]; }
  const pf::SpritePtr& getSecondCloud() const { return clouds_[1]; }
  const pf::SpritePtr& getThirdCloud() const { return clouds_[2]; }
  const pf::SpritePtr& getFourthCloud() const { return clouds_[3]; }
  float getTrackedX(int index) const { return trackedX_[index]; }
  void setTrackedX(int index, float x) { trackedX_[index] = x; }

  void onEnter() override;
  // One drift of every cloud.
  void drift();

 private:
  std::array<pf::SpritePtr, 4> clouds_;
  std::array<float, 4> trackedX_{};
  std::mt19937 random_{std::random_device{}()};
  bool drifting_ = false;
};

}  // namespace mj
