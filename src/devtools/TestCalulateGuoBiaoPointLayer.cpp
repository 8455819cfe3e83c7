/*
 * Creates the calculator through the shared window factory and takes its tile legend from
 * TestPointReport.
 */
#include "devtools/TestCalulateGuoBiaoPointLayer.h"

namespace mj {

std::shared_ptr<TestCalulateGuoBiaoPointLayer> TestCalulateGuoBiaoPointLayer::create() {
  return TestLayerBase::make<TestCalulateGuoBiaoPointLayer>();
}

std::string TestCalulateGuoBiaoPointLayer::legendText() const { return TestPointReport::legend(34); }

}  // namespace mj
