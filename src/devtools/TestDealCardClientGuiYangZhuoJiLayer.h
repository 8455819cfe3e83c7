#pragma once
#include <memory>

#include "devtools/TestDealCardClientLayerBase.h"

namespace mj {

// The deal-model stepper of the Guiyang chicken game.
class TestDealCardClientGuiYangZhuoJiLayer : public TestDealCardClientLayerBase {
 public:
  static std::shared_ptr<TestDealCardClientGuiYangZhuoJiLayer> create();

 protected:
  DealCardManager* manager() const override;
  TestPointFamily family() const override { return TestPointFamily::kGuiYang; }
};

}  // namespace mj
