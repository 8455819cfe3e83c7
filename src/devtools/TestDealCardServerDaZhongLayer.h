#pragma once
#include <memory>

#include "devtools/TestDealCardServerLayerBase.h"

namespace mj {

// The server deal tester of the popular national-standard arena hall.
class TestDealCardServerDaZhongLayer : public TestDealCardServerLayerBase {
 public:
  static constexpr int kHallId = 502;

  static std::shared_ptr<TestDealCardServerDaZhongLayer> create() { return TestLayerBase::make<TestDealCardServerDaZhongLayer>(); }
  int getHallId() const override { return kHallId; }

 protected:
  TestPointFamily family() const override { return TestPointFamily::kGuoBiao; }
};

}  // namespace mj
