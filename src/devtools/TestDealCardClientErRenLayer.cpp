#include "devtools/TestDealCardClientErRenLayer.h"

#include "table/seat/mjErRen/ErRenDealCardManager.h"

namespace mj {

std::shared_ptr<TestDealCardClientErRenLayer> TestDealCardClientErRenLayer::create() { return TestLayerBase::make<TestDealCardClientErRenLayer>(); }

// One manager for the process: its models load once.
DealCardManager* TestDealCardClientErRenLayer::manager() const {
  static ErRenDealCardManager manager;
  return &manager;
}

}  // namespace mj
