#pragma once
#include <optional>
#include <string>

#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// Answers the gift-package offers' buttons: the recharge package, carnival, limited, lucky bag,
// luck-change, lucky wheel and treasure chest. A button buys the package's goods through the
// controller, asks the package manager to open a bag or chest, or asks for a second confirmation
// before the offer is dropped. Nearly every button records its press; dialogs without goods buy
// and record nothing. Attached to the home and table controllers. The button is absent where the
// dialog does not pass it.
class PackageAlertProtocal : public ControllerComponent {
 public:
  PackageAlertProtocal() : ControllerComponent("PackageAlertProtocal") {}

  void packageAlertDidClickedCancel(AlertLayerBase& dialog, VKButton* button = nullptr);
  void packageAlertDidClickedConfirm(AlertLayerBase& dialog, VKButton* button = nullptr);
  void packageAlertDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr);
  // An offer past its end is not bought: the button is enabled again and the player told.
  void kuangHuanOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  void kuangHuanFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr);
  void xianLiangOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  void xianLiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr);
  void fuDaiOnOpenClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  // Without the diamonds for another opening, the quick charge for the shortfall opens instead.
  void fuDaiOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  void fuDaiOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  // The offer stays open behind its second confirmation.
  void fuDaiFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr);
  void zhuanYunOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  void zhuanYunFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr);
  void xingYunPackageAlertZhuanPanPlayClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  void xingYunPackageAlertZhuanPanPayClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  void hongFuBaoXiangOnOpenClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  void hongFuBaoXiangOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  void hongFuBaoXiangOnGetPackageClicked(AlertLayerBase& dialog, VKButton* button = nullptr);
  void hongFuBaoXiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton* button = nullptr);

 private:
  // Buys the dialog's goods marked with the package kind, direct, with the reason.
  void purchase(AlertLayerBase& dialog, int kind, const std::string& reason);
  // The carnival and limited purchase: refused once the offer has ended.
  void purchaseUntilEnd(AlertLayerBase& dialog, VKButton* button, int kind, const std::string& reason);
  // The offer level the server opens, none without an offer record.
  static std::optional<int> offerId(const AlertLayerBase& dialog);
  // True when the player holds the dialog's price of another opening; else the quick charge for the
  // shortfall opens.
  bool affordOpenAgain(AlertLayerBase& dialog);
  void askSecondConfirm(AlertLayerBase& dialog);
};

}  // namespace mj
