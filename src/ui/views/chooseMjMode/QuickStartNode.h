#pragma once
#include "ui/uikit/NodeBase.h"

namespace mj {

// The face of the chooser's quick-start button: the button picture with its caption.
class QuickStartNode : public NodeBase {
 public:
  static constexpr float kWidth = 274;
  static constexpr float kHeight = 102;

  explicit QuickStartNode(const pf::Size& size = pf::Size(kWidth, kHeight));
};

}  // namespace mj
