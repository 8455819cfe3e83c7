#pragma once
// Taps as a finger makes them: the touch begins and ends at one point, through the event dispatcher
// of the running director, so that only what is on screen and takes touches hears them.
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Node.h"

namespace testsupport {

// A tap at a point of the screen.
inline void tapAt(const pf::Vec2& at, int finger = 0) {
  auto& touches = pf::Director::getInstance().getEventDispatcher();
  touches.dispatchTouch(pf::TouchPhase::Began, finger, at);
  touches.dispatchTouch(pf::TouchPhase::Ended, finger, at);
}

// A tap at a point of the node's own space.
inline void tapAt(const pf::Node& node, const pf::Vec2& inside) { tapAt(node.convertToWorldSpace(inside)); }

// A tap at the centre of the node's content.
inline void tap(const pf::Node& node) {
  const pf::Size size = node.getContentSize();
  tapAt(node, pf::Vec2(size.width / 2, size.height / 2));
}

}  // namespace testsupport
