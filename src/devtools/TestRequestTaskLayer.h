#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The task tester: the task list and the awards of tasks 1 to 4.
class TestRequestTaskLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestRequestTaskLayer> create();
  TestRequestTaskLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
