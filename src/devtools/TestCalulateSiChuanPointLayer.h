#pragma once
#include <memory>
#include <string>

#include "devtools/TestCalulatePointLayerBase.h"

namespace mj {

// The scoring calculator under the Sichuan (dots are the void suit) rules.
class TestCalulateSiChuanPointLayer : public TestCalulatePointLayerBase {
 public:
  static constexpr const char* kConfirmTitle = "确定";
  static constexpr const char* kInitialHand = "5,5,7,7,8,8,11,11,13,13,13,13,16,16";

  static std::shared_ptr<TestCalulateSiChuanPointLayer> create();

 protected:
  TestPointFamily family() const override { return TestPointFamily::kSiChuan; }
  std::string confirmTitle() const override { return kConfirmTitle; }
  std::string initialHand() const override { return kInitialHand; }
  std::string legendText() const override;
};

}  // namespace mj
