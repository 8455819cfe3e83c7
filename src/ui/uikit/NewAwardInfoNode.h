#pragma once
#include "ui/uikit/AwardListBase.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// An award as a column of lines in a framed 112 × 98 box, stacked 5 points apart around its middle.
class NewAwardInfoNode : public AwardListBase {
 public:
  static constexpr float kWidth = 112;
  static constexpr float kHeight = 98;
  static constexpr const char* kFrameImage = "res/image/alert/alert_frame_10.png";

  NewAwardInfoNode();
  void reloadListView() override;

  const pf::Scale9SpritePtr& getFrame() const { return frame_; }

 private:
  pf::Scale9SpritePtr frame_;
};

}  // namespace mj
