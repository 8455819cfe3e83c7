/*
 * Joins a track, a progress bar and a ball under one percent that both code and touches can
 * change. The parts are child nodes, and the slider's size is that of the track's image.
 */
#pragma once
#include <string>

#include "platform/ui/LoadingBar.h"

namespace pf {

class Slider;
using SliderPtr = std::shared_ptr<Slider>;

enum class SliderEventType { PercentChanged };

// A bar with a ball that a finger drags; the percent follows the finger across the bar's width.
class Slider : public Widget {
 public:
  using EventCallback = std::function<void(Slider&, SliderEventType)>;
  static SliderPtr create(const std::string& bar = "", const std::string& progress = "", const std::string& ball = "");
  Slider();

  void loadTextures(const std::string& bar, const std::string& progress, const std::string& ball);
  // Clamps to 0 to 100 and does not call the event callback.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  void addEventListener(EventCallback callback) { event_ = std::move(callback); }
  const Vec2& getBallPosition() const { return ball_->getPosition(); }

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 private:
  void follow(const Touch& touch);

  ImageViewPtr bar_;
  LoadingBarPtr progress_;
  ImageViewPtr ball_;
  // Whole after a touch, but setPercent keeps fractions given by code.
  float percent_ = 0;
  EventCallback event_;
};

}  // namespace pf
