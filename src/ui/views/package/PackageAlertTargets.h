#pragma once
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// What the gift-package offers' buttons ask of the screen's package answers: the recharge package,
// carnival, limited, lucky bag, luck-change, lucky wheel and treasure chest. The button is absent
// where the dialog does not pass it.
class PackageAlertTarget : public virtual ViewTarget {
 public:
  virtual void packageAlertDidClickedCancel(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void packageAlertDidClickedConfirm(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void packageAlertDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void kuangHuanOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void kuangHuanFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void xianLiangOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void xianLiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void fuDaiOnOpenClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void fuDaiOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void fuDaiOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void fuDaiFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void zhuanYunOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void zhuanYunFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void xingYunPackageAlertZhuanPanPlayClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void xingYunPackageAlertZhuanPanPayClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void hongFuBaoXiangOnOpenClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void hongFuBaoXiangOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void hongFuBaoXiangOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
  virtual void hongFuBaoXiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) = 0;
};

// What the special package (one package at full price or as a flash sale) asks of the screen.
class SpecialPackageAlertTarget : public virtual ViewTarget {
 public:
  virtual void specialPackageAlertDidClickedLeft(AlertLayerBase& dialog) = 0;
  virtual void specialPackageAlertDidClickedRight(AlertLayerBase& dialog) = 0;
  virtual void specialPackageAlertDidClickedClose(AlertLayerBase& dialog) = 0;
};

// A dialog's target that hands out the screen's package answers; none on a screen without them,
// and the dialog then closes itself.
class PackageAlertHost : public virtual ViewTarget {
 public:
  virtual PackageAlertTarget* getPackageAlerts() const = 0;
  virtual SpecialPackageAlertTarget* getSpecialPackageAlerts() const = 0;
};

// The newbie sign-in's close: the screen's start-up chain goes on.
class NewbieSignTarget : public virtual ViewTarget {
 public:
  virtual void newbieSignDidClickedClose(AlertLayerBase& alert) = 0;
};

// A table screen, which the bankruptcy offer leaves when it is closed.
class PackageTableExitTarget : public virtual ViewTarget {
 public:
  virtual void exitScene() = 0;
};

}  // namespace mj
