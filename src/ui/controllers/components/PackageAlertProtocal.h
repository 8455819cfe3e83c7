#pragma once
#include <optional>
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/package/PackageAlertTargets.h"

namespace mj {

// Answers the gift-package offers' buttons: the recharge package, carnival, limited, lucky bag,
// luck-change, lucky wheel and treasure chest. A button buys the package's goods through the
// controller, asks the package manager to open a bag or chest, or asks for a second confirmation
// before the offer is dropped. Nearly every button records its press; dialogs without goods buy
// and record nothing. Attached to the home and table controllers. The button is absent where the
// dialog does not pass it.
class PackageAlertProtocal : public ControllerComponent, public PackageAlertTarget {
 public:
  PackageAlertProtocal() : ControllerComponent("PackageAlertProtocal") {}

  void packageAlertDidClickedCancel(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void packageAlertDidClickedConfirm(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void packageAlertDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  // An offer past its end is not bought: the button is enabled again and the player told.
  void kuangHuanOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void kuangHuanFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void xianLiangOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void xianLiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void fuDaiOnOpenClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  // Without the diamonds for another opening, the quick charge for the shortfall opens instead.
  void fuDaiOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void fuDaiOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  // The offer stays open behind its second confirmation.
  void fuDaiFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void zhuanYunOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void zhuanYunFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void xingYunPackageAlertZhuanPanPlayClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void xingYunPackageAlertZhuanPanPayClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void hongFuBaoXiangOnOpenClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void hongFuBaoXiangOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void hongFuBaoXiangOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr) override;
  void hongFuBaoXiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr) override;

 private:
  // Buys the dialog's goods marked with the package kind, direct, with the reason.
  void purchase(AlertLayerBase& dialog, int kind, const std::string& reason);
  // The carnival and limited purchase: refused once the offer has ended, and then not counted as a
  // purchase click.
  void purchaseUntilEnd(AlertLayerBase& dialog, VKButton* button, int kind, const std::string& reason);
  // The offer level the server opens, none without an offer record.
  static std::optional<int> offerId(const AlertLayerBase& dialog);
  // True when the player holds the dialog's price of another opening; else the quick charge for the
  // shortfall opens.
  bool affordOpenAgain(AlertLayerBase& dialog);
  void askSecondConfirm(AlertLayerBase& dialog);
};

}  // namespace mj
