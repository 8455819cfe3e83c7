/*
 * Equips the bag's controller with its eight components during initialisation.
 */
#include "app/controllers/BagController.h"

#include "app/controllers/components/EquipNodeProtocal.h"
#include "app/controllers/components/EquipPickerProtocal.h"
#include "app/controllers/components/ExchangeHuafeiProtocal.h"
#include "app/controllers/components/ExchangeRealProtocal.h"
#include "app/controllers/components/ItemDetailProtocal.h"
#include "app/controllers/components/ItemListViewProtocal.h"
#include "app/controllers/components/MergeFragmentProtocal.h"
#include "app/controllers/components/SaleItemProtocal.h"

namespace mj {

void BagController::initComponent(const pf::Table& params) {
  // The base goes first, so its own set-up from params is done before any component is attached.
  StandInController::initComponent(params);
  // Each component is created here and handed over as a unique_ptr, so this class keeps no pointer
  // to it.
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
