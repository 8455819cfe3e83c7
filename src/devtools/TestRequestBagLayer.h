#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The bag tester: the bag, sales, equipment and fragment requests with fixed test items.
class TestRequestBagLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestRequestBagLayer> create();
  TestRequestBagLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
