#pragma once
#include <memory>

#include "devtools/TestDealCardClientLayerBase.h"

namespace mj {

// The deal-model stepper of the two-player table.
class TestDealCardClientErRenLayer : public TestDealCardClientLayerBase {
 public:
  static std::shared_ptr<TestDealCardClientErRenLayer> create();

 protected:
  DealCardManager* manager() const override;
  TestPointFamily family() const override { return TestPointFamily::kGuoBiao; }
};

}  // namespace mj
