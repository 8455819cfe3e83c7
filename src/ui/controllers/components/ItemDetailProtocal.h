#pragma once
#include "ui/controllers/components/ControllerComponent.h"
#include "ui/uikit/AlertLayerBase.h"

namespace mj {

// Answers the item detail dialog's buttons: sell, merge, put on, take off, use and the two
// exchanges. Each opens the next dialog or sends its request and closes the detail at once; a level
// too low opens the level dialog over the detail, which stays. Without an item each only closes.
class ItemDetailProtocal : public ControllerComponent {
 public:
  ItemDetailProtocal() : ControllerComponent("ItemDetailProtocal") {}

  void itemDetailDidClickedSale(AlertLayerBase& detail);
  void itemDetailDidClickedMerge(AlertLayerBase& detail);
  void itemDetailDidClickedInstall(AlertLayerBase& detail);
  void itemDetailDidClickedUninstall(AlertLayerBase& detail);
  void itemDetailDidClickedUse(AlertLayerBase& detail);
  void itemDetailDidClickedExchangeHuafei(AlertLayerBase& detail);
  void itemDetailDidClickedExchangeReal(AlertLayerBase& detail);
};

}  // namespace mj
