#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The treasure tester: the treasure progress and its award in the two-player classic hall.
class TestRequestTreasureLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestRequestTreasureLayer> create();
  TestRequestTreasureLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
