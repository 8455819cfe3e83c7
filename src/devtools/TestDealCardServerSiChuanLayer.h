#pragma once
#include <memory>

#include "devtools/TestDealCardServerLayerBase.h"

namespace mj {

// The server deal tester of the blood-flowing arena hall.
class TestDealCardServerSiChuanLayer : public TestDealCardServerLayerBase {
 public:
  static constexpr int kHallId = 503;

  static std::shared_ptr<TestDealCardServerSiChuanLayer> create() { return TestLayerBase::make<TestDealCardServerSiChuanLayer>(); }
  int getHallId() const override { return kHallId; }

 protected:
  TestPointFamily family() const override { return TestPointFamily::kSiChuanNoLack; }
};

}  // namespace mj
