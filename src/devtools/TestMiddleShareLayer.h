#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The share tester: text, screenshot and link shares to the chat apps, and the package install and its
// check.
class TestMiddleShareLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestMiddleShareLayer> create();
  TestMiddleShareLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
