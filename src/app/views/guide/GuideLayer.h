#pragma once
#include <optional>

#include "app/uikit/LayerBase.h"
#include "platform/engine/EventListener.h"

namespace mj {

// One tutorial step's overlay: the screen in black at alpha 180 except a lit hole over the control
// to use, and optionally a second black rectangle. A touch that begins in the hole reaches the
// screen below; every other touch is held, all of them once blocked.
class GuideLayer : public LayerBase {
 public:
  static constexpr std::uint8_t kShade = 180;

  struct Params {
    pf::Vec2 pos;   // the hole's lower-left corner on the screen
    pf::Size rect;  // the hole's size
    std::optional<pf::Vec2> pos2;  // the second rectangle's centre
    std::optional<pf::Size> rect2;
  };

  explicit GuideLayer(const Params& params);

  pf::Rect getHole() const { return pf::Rect(params_.pos.x, params_.pos.y, params_.rect.width, params_.rect.height); }
  const Params& getParams() const { return params_; }
  bool getIsBlock() const { return isBlock_; }
  void setIsBlock(bool block) { isBlock_ = block; }

 private:
  bool passes(const pf::Vec2& at) const;

  Params params_;
  bool isBlock_ = false;
  pf::TouchListenerPtr touchListener_;
};

}  // namespace mj
