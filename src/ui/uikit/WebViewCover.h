#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What a dialog stack asks of its controller, when the controller offers it: whether a web view
// covers the screen. While one does, the stack opens no dialog.
class WebViewCover : public virtual ViewTarget {
 public:
  virtual bool getDidShowWebView() const = 0;
};

}  // namespace mj
