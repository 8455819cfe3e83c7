#pragma once
#include <memory>

#include "devtools/TestDealCardServerLayerBase.h"

namespace mj {

// The server deal tester of the two-player table (the hall key of the luck tables).
class TestDealCardServerErRenLayer : public TestDealCardServerLayerBase {
 public:
  static constexpr int kHallId = 20;

  static std::shared_ptr<TestDealCardServerErRenLayer> create() { return TestLayerBase::make<TestDealCardServerErRenLayer>(); }
  int getHallId() const override { return kHallId; }

 protected:
  TestPointFamily family() const override { return TestPointFamily::kGuoBiao; }
};

}  // namespace mj
