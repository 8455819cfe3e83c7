/*
 * Creates the Sichuan calculator layer and appends to the shared legend a line saying that the
 * dots are the void suit.
 */
#include "devtools/TestCalulateSiChuanPointLayer.h"

namespace mj {

std::shared_ptr<TestCalulateSiChuanPointLayer> TestCalulateSiChuanPointLayer::create() {
  return TestLayerBase::make<TestCalulateSiChuanPointLayer>();
}

std::string TestCalulateSiChuanPointLayer::legendText() const { return TestPointReport::legend(18) + "\n筒子是缺牌"; }

}  // namespace mj
