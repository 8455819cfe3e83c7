#pragma once
#include "app/uikit/LayerBase.h"
#include "app/views/guide/PackageGuideParams.h"
#include "platform/engine/EventListener.h"

namespace mj {

// The gift-pack guide's overlay: the screen in black at alpha 180, holding every touch, with a copy
// of the home gift-pack button over where the button is. A tap on the copy runs the guide's
// callback, then the target takes the guide away.
class PackageGuideLayer : public LayerBase {
 public:
  explicit PackageGuideLayer(PackageGuideParams params);
  const VKButtonPtr& getPackageButton() const { return packageButton_; }

 private:
  PackageGuideParams params_;
  VKButtonPtr packageButton_;
  pf::TouchListenerPtr touchListener_;
};

}  // namespace mj
