#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"
#include "platform/render/Sprite.h"

namespace mj {

class ConfirmButtonSprite;
using ConfirmButtonSpritePtr = std::shared_ptr<ConfirmButtonSprite>;

// A tick box drawn from a box and a tick, unticked at creation. It has no touch handling of its own:
// its user wraps it in a scale button whose click flips it.
class ConfirmButtonSprite : public NodeBase {
 public:
  static constexpr const char* kBoxImage = "btn_right_01_bg.png";
  static constexpr const char* kTickImage = "btn_right_01.png";
  // The generated atlas holding the box, the tick and the radio circles of the round dialogs.
  static constexpr const char* kAtlas = "texture/private_setting.plist";

  static ConfirmButtonSpritePtr create();

  bool getConfirm() const { return confirm_; }
  void setConfirm(bool confirm);
  const pf::SpritePtr& getNikeSprite() const { return nikeSprite_; }
  void setNikeSprite(const pf::SpritePtr& tick) { nikeSprite_ = tick; }

 private:
  void build();

  bool confirm_ = false;
  pf::SpritePtr nikeSprite_;
};

}  // namespace mj
