#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The native payment tester: one row per pay-type bit, each a one-fen payment of a test goods.
class TestMiddlePayLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestMiddlePayLayer> create();
  TestMiddlePayLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
