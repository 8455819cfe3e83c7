#include "ui/controllers/BagController.h"

#include "ui/controllers/components/EquipNodeProtocal.h"
#include "ui/controllers/components/EquipPickerProtocal.h"
#include "ui/controllers/components/ExchangeHuafeiProtocal.h"
#include "ui/controllers/components/ExchangeRealProtocal.h"
#include "ui/controllers/components/ItemDetailProtocal.h"
#include "ui/controllers/components/ItemListViewProtocal.h"
#include "ui/controllers/components/MergeFragmentProtocal.h"
#include "ui/controllers/components/SaleItemProtocal.h"

namespace mj {

void BagController::initComponent(const pf::Table& params) {
  StandInController::initComponent(params);
  addComponent(std::make_unique<EquipNodeProtocal>());
  addComponent(std::make_unique<ItemDetailProtocal>());
  addComponent(std::make_unique<ItemListViewProtocal>());
  addComponent(std::make_unique<MergeFragmentProtocal>());
  addComponent(std::make_unique<SaleItemProtocal>());
  addComponent(std::make_unique<ExchangeHuafeiProtocal>());
  addComponent(std::make_unique<ExchangeRealProtocal>());
  addComponent(std::make_unique<EquipPickerProtocal>());
}

}  // namespace mj
