#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The marquee tester: asks the marquee texts and shows them in a dialog.
class TestRequestMarqueeLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestRequestMarqueeLayer> create();
  TestRequestMarqueeLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
