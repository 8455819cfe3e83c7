#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What a screen offers the views that share it to a WeChat chat: every screen's controller answers
// it; a view whose target lacks it shares nothing.
class ScreenShareTarget : public virtual ViewTarget {
 public:
  // The game's link when the online switch "shareIsHasLink" is on for this version, else a capture
  // of the screen.
  virtual void shareToWeChat() = 0;
};

}  // namespace mj
