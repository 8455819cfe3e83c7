#pragma once
#include "ui/uikit/NodeBase.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// The VIP bar's points bar: a stretched track and a fill growing from the left to value / maximum
// of the width, hidden when empty. 36 high.
class StoreExpProgressNode : public NodeBase {
 public:
  static constexpr float kDefaultWidth = 300;
  static constexpr float kHeight = 36;
  static constexpr const char* kTrackImage = "image/alert/public_load_b_02.png";
  static constexpr const char* kFillImage = "image/public/public_load_b_01.png";

  explicit StoreExpProgressNode(float width = kDefaultWidth);
  // The level does not change the drawing.
  void resetExp(long long value, int level, long long maximum);
  const pf::Scale9SpritePtr& getFill() const { return fill_; }
  float getFillWidth() const { return fillWidth_; }

 private:
  float width_;
  float fillWidth_ = 0;
  pf::Scale9SpritePtr track_;
  pf::Scale9SpritePtr fill_;
};

}  // namespace mj
