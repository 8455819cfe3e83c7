#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The message tester: unread counts, the system-message list, system messages sent to oneself or to
// everyone, and a message award.
class TestRequestMessageLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestRequestMessageLayer> create();
  TestRequestMessageLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
