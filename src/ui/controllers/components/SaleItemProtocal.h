#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the sale dialogs: the plain one sells the count chosen, the timed-item one all the days
// left, each at the unit price. Every button closes the dialog.
class SaleItemProtocal : public ControllerComponent {
 public:
  SaleItemProtocal() : ControllerComponent("SaleItemProtocal") {}

  void saleItemLayerDidClickedCancel(AlertLayerBase& dialog) { dialog.hide(true); }
  void saleItemLayerDidClickedSale(AlertLayerBase& dialog);
  void saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog);
  void saleItemLayerDidClickedClose(AlertLayerBase& dialog) { dialog.hide(true); }
};

}  // namespace mj
