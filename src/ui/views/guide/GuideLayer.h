#pragma once
#include <optional>

#include "ui/uikit/LayerBase.h"
#include "platform/engine/EventListener.h"

namespace mj {

// One tutorial step's mask: the screen in black at alpha 180 except a lit hole over the control
// to use, and optionally a second black rectangle inside the hole. A touch that begins in the hole
// (outside the second rectangle) reaches the screen below; every other touch is swallowed, all of
// them once blocked. The layer's own children (the bubble's skip link) get their touches first.
class GuideLayer : public LayerBase {
 public:
  static constexpr std::uint8_t kShade = 180;

  struct Params {
    std::optional<pf::Vec2> pos;   // the hole's lower-left corner on the screen
    std::optional<pf::Size> rect;  // the hole's size; without it or `pos` the whole screen is dark
    std::optional<pf::Vec2> pos2;  // the second rectangle's lower-left corner
    std::optional<pf::Size> rect2;
  };

  explicit GuideLayer(const Params& params);

  // The hole; empty when there is none.
  pf::Rect getHole() const;
  std::optional<pf::Rect> getSecondRect() const;
  const Params& getParams() const { return params_; }
  bool getIsBlock() const { return isBlack_; }
  // Set while the next screen opens after the highlighted button was pressed.
  void setIsBlock(bool block) { isBlack_ = block; }
  // True swallows a touch beginning at the screen point; false lets it through to what lies below.
  bool onTouchBegan(const pf::Vec2& point) const;

 private:
  Params params_;
  bool isBlack_ = false;
  pf::TouchListenerPtr touchListener_;
};

}  // namespace mj
