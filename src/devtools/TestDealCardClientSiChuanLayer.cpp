#include "devtools/TestDealCardClientSiChuanLayer.h"

#include "table/seat/mjSiChuan/XueLiuChengHeDealCardManager.h"

namespace mj {

std::shared_ptr<TestDealCardClientSiChuanLayer> TestDealCardClientSiChuanLayer::create() { return TestLayerBase::make<TestDealCardClientSiChuanLayer>(); }

// One manager for the process: its models load once.
DealCardManager* TestDealCardClientSiChuanLayer::manager() const {
  static XueLiuChengHeDealCardManager manager;
  return &manager;
}

}  // namespace mj
