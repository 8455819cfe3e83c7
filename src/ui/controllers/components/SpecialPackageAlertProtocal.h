#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/views/package/PackageAlertTargets.h"

namespace mj {

// Answers the special package, which offers one package at full price (left) and as a flash sale
// (right, with the pay type the dialog shows). Both pay directly and close the dialog. Attached to
// the home controller.
class SpecialPackageAlertProtocal : public ControllerComponent, public SpecialPackageAlertTarget {
 public:
  SpecialPackageAlertProtocal() : ControllerComponent("SpecialPackageAlertProtocal") {}

  void specialPackageAlertDidClickedLeft(AlertLayerBase& dialog) override;
  void specialPackageAlertDidClickedRight(AlertLayerBase& dialog) override;
  void specialPackageAlertDidClickedClose(AlertLayerBase& dialog) override { dialog.hide(true); }

 private:
  // Pays the goods whose id the package record names under `idKey`.
  void pay(AlertLayerBase& dialog, const char* idKey, std::optional<int> payType, const char* reason);
};

}  // namespace mj
