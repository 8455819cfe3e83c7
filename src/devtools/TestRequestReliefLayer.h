#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The relief tester: the relief info and the claim of the relief held.
class TestRequestReliefLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestRequestReliefLayer> create();
  TestRequestReliefLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
