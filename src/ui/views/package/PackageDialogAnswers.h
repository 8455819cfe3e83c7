#pragma once
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// A target that answers the lucky bag's, treasure chest's, lucky wheel's and luck-change offer's
// open, spin and close buttons itself, in place of the controller's package answers (a developer
// preview that plays the dialogs without the server). The dialogs' buy buttons are never passed
// on to it, so nothing is bought under such a target.
class PackageDialogAnswers : public virtual ViewTarget {
 public:
  virtual void fuDaiOnOpenClicked(AlertLayerBase& dialog, VKButton* button) = 0;
  virtual void fuDaiOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button) = 0;
  virtual void fuDaiFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button) = 0;
  virtual void hongFuBaoXiangOnOpenClicked(AlertLayerBase& dialog, VKButton* button) = 0;
  virtual void hongFuBaoXiangOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button) = 0;
  virtual void hongFuBaoXiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button) = 0;
  virtual void zhuanYunFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button) = 0;
  virtual void xingYunPackageAlertZhuanPanPlayClicked(AlertLayerBase& dialog, VKButton* button) = 0;
};

}  // namespace mj
