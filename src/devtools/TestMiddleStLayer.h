#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The analytics tester: each button makes one analytics call and toasts its name.
class TestMiddleStLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestMiddleStLayer> create();
  TestMiddleStLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
