#pragma once
#include <functional>

#include "platform/engine/Node.h"
#include "platform/ui/Widget.h"

namespace mj::launch {

// Touch handling with press feedback for any node of the launcher's views: a press shrinks the node
// to 0.92 of its scale in 0.1 s, a release scales it back and then clicks. After each click the node
// ignores every touch for 0.2 s, so a quick second tap does not click twice. A hidden node, or a
// disabled widget, takes no touch.
class ClickHandler {
 public:
  using Callback = std::function<void(pf::Node&, pf::TouchEventType)>;
  static constexpr float kPressScale = 0.92f;
  static constexpr float kScaleSeconds = 0.1f;
  static constexpr float kLockSeconds = 0.2f;

  static void setClickHandler(pf::Node& node, Callback onClick, Callback onPress = {}, Callback onMove = {},
                              Callback onCancel = {}, bool noScale = false);
};

}  // namespace mj::launch
