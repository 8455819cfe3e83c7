/*
 * Gathers the registration of the bag's dialogs in one call; a dialog such as EquipPickerLayer
 * puts its factory into AlertViewRegistry under its class name, so that it can be made from that
 * name and a parameter table.
 */
#include "ui/views/bag/BagViews.h"

#include "ui/views/bag/EquipInfoAlertLayer.h"
#include "ui/views/bag/EquipPickerLayer.h"
#include "ui/views/bag/ExchangeHuafeiLayer.h"
#include "ui/views/bag/ExchangeRealLayer.h"
#include "ui/views/bag/ItemDetailLayer.h"
#include "ui/views/bag/ItemTimeOverAlertLayer.h"
#include "ui/views/bag/MergeFragmentLayer.h"
#include "ui/views/bag/SaleItemLayer.h"
#include "ui/views/bag/SaleTimeItemLayer.h"

namespace mj {

void BagViews::registerViews() {
  ItemDetailLayer::registerView();
  EquipPickerLayer::registerView();
  EquipInfoAlertLayer::registerView();
  MergeFragmentLayer::registerView();
  SaleItemLayer::registerView();
  SaleTimeItemLayer::registerView();
  ExchangeHuafeiLayer::registerView();
  ExchangeRealLayer::registerView();
  ItemTimeOverAlertLayer::registerView();
}

}  // namespace mj
