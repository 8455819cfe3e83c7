#pragma once
#include <memory>

#include "devtools/TestDealCardClientLayerBase.h"

namespace mj {

// The deal-model stepper of the Sichuan game (no void suit set).
class TestDealCardClientSiChuanLayer : public TestDealCardClientLayerBase {
 public:
  static std::shared_ptr<TestDealCardClientSiChuanLayer> create();

 protected:
  DealCardManager* manager() const override;
  TestPointFamily family() const override { return TestPointFamily::kSiChuanNoLack; }
};

}  // namespace mj
