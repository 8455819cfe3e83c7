#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The user tester: uploads the packaged head picture as both image sizes.
class TestRequestUserLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestRequestUserLayer> create();
  TestRequestUserLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
