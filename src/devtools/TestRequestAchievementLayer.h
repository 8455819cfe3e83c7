#pragma once
#include <memory>

#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The achievement tester: the achievement info and the award of achievement 1.
class TestRequestAchievementLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestRequestAchievementLayer> create();
  TestRequestAchievementLayer() = default;

 protected:
  void buildContent() override;
};

}  // namespace mj
