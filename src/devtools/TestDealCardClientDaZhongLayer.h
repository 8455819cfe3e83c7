#pragma once
#include <memory>

#include "devtools/TestDealCardClientLayerBase.h"

namespace mj {

// The deal-model stepper of the four-player national-standard game.
class TestDealCardClientDaZhongLayer : public TestDealCardClientLayerBase {
 public:
  static std::shared_ptr<TestDealCardClientDaZhongLayer> create();

 protected:
  DealCardManager* manager() const override;
  TestPointFamily family() const override { return TestPointFamily::kGuoBiao; }
};

}  // namespace mj
