#pragma once
#include <string>

#include "platform/render/ClippingRectangleNode.h"
#include "platform/ui/ImageView.h"

namespace pf {

class LoadingBar;
using LoadingBarPtr = std::shared_ptr<LoadingBar>;

enum class LoadingBarDirection { Left, Right };  // the side the fill grows from

// A progress bar: its picture shown up to the percent of its width.
class LoadingBar : public Widget {
 public:
  static LoadingBarPtr create(const std::string& image = "", float percent = 0);
  LoadingBar();

  void loadTexture(const std::string& image);
  void setDirection(LoadingBarDirection direction);
  LoadingBarDirection getDirection() const { return direction_; }
  // Clamped to 0-100; stops a running fill.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  // Fills (or empties) to the percent over the time on the scheduler clock.
  void setPercentAnimated(float percent, float seconds);
  bool isAnimating() const { return timer_.isActive(); }
  void setContentSize(const Size& size) override;
  // The part of the bar shown, in its own coordinates.
  Rect getShownRect() const { return clip_->getClippingRegion(); }

 private:
  void stopAnimation();
  void show(float percent);

  ClippingRectangleNodePtr clip_;
  ImageViewPtr image_;
  LoadingBarDirection direction_ = LoadingBarDirection::Left;
  float percent_ = 0;
  Timer timer_;
};

}  // namespace pf
