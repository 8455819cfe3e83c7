#pragma once
#include <memory>

#include "ui/uikit/VKButton.h"

namespace mj {

// A small red envelope that its owner makes clickable: body, flap and gold seal of the envelope
// atlas, one look for every state, 1.02 when pressed. Touches also reach what lies below.
class RedEnvelopeButton : public VKButton {
 public:
  static constexpr float kPressedScale = 1.02f;
  static constexpr const char* kAtlas = "texture/hongbao.plist";

  static std::shared_ptr<RedEnvelopeButton> create();
  RedEnvelopeButton();
};

using RedEnvelopeButtonPtr = std::shared_ptr<RedEnvelopeButton>;

}  // namespace mj
