#pragma once
// The back key as the device sends it: pressed and released, through the running director's event
// dispatcher, so that whatever is on top hears it.
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"

namespace testsupport {

inline void pressBackKey() {
  auto& events = pf::Director::getInstance().getEventDispatcher();
  events.dispatchKey(pf::KeyCode::Back, true);
  events.dispatchKey(pf::KeyCode::Back, false);
}

}  // namespace testsupport
