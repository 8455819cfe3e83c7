#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The notice tester: asks the notice and toasts its content.
class TestRequestNoticeLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestRequestNoticeLayer> create();
  TestRequestNoticeLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
