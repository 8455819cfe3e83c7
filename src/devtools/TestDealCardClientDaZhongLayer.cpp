#include "devtools/TestDealCardClientDaZhongLayer.h"

#include "table/seat/mjDaZhong/DaZhongDealCardManager.h"

namespace mj {

std::shared_ptr<TestDealCardClientDaZhongLayer> TestDealCardClientDaZhongLayer::create() { return TestLayerBase::make<TestDealCardClientDaZhongLayer>(); }

// One manager for the process: its models load once.
DealCardManager* TestDealCardClientDaZhongLayer::manager() const {
  static DaZhongDealCardManager manager;
  return &manager;
}

}  // namespace mj
