#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "platform/ui/Text.h"

namespace mj {

class LoadingLayer;
using LoadingLayerPtr = std::shared_ptr<LoadingLayer>;

// What an indicator shows and how it ends. Every field may be left out.
struct LoadingParams {
  std::string text;                // the hint under the spinner
  bool needBlock = false;          // dim the screen and hold every touch
  float delayShowTime = 0;         // seconds before it shows; only when it is created
  std::optional<float> delayTime;  // the time-out; none: no time-out
  // Called with the indicator at the time-out; without one the indicator hides itself.
  std::function<void(LoadingLayer&)> callBack;
  std::optional<pf::Vec2> pos;     // where the spinner stands; none: the screen centre
  bool enableBackKeyToClose = false;
  bool enableOutside = false;
};

// The loading indicator: a spinner that turns twice a second with a hint 14 points under it, over an
// optional dimming block, ending itself after an optional time-out.
class LoadingLayer : public AlertLayerBase {
 public:
  static constexpr float kTurnTime = 1;
  static constexpr float kTurnAngle = 720;  // in each kTurnTime
  static constexpr float kHintGap = 14;
  static constexpr float kHintFontSize = 26;

  static LoadingLayerPtr create(const LoadingParams& params);
  LoadingLayer() = default;

  // Applies a new record to the indicator that is up: blocking, closing settings, place and hint;
  // a new time-out, replacing the earlier one, only when the record gives one.
  void reset(const LoadingParams& params);

  // Nothing counts as an empty hint.
  void setString(const std::optional<std::string>& text);
  // Dims the screen and holds every touch, or neither.
  void setNeedBlock(bool block);
  // A new time-out replacing the earlier one; without a callback the indicator hides itself.
  void setDelayTime(float seconds, std::function<void(LoadingLayer&)> callBack);
  // Where the spinner and its hint stand; nothing changes when both are missing.
  void setCirclePosition(std::optional<float> x, std::optional<float> y);

  // A going indicator's time-out no longer fires: it would hide whatever indicator is up by then.
  void hide(bool animated) override;

  const pf::NodePtr& getSpinner() const { return spinner_; }
  const pf::TextPtr& getHintLabel() const { return hint_; }

 private:
  void build(const LoadingParams& params);
  void timeOut(const std::function<void(LoadingLayer&)>& callBack);

  pf::NodePtr spinner_;
  pf::TextPtr hint_;
  pf::ActionPtr timeOut_;
};

}  // namespace mj
