/*
 * Supplies the rule family, button title, starting hand and legend that the shared calculator
 * window asks for while it builds and scores.
 */
#pragma once
#include <memory>
#include <string>

#include "devtools/TestCalulatePointLayerBase.h"

namespace mj {

// The scoring calculator under the national-standard rules.
class TestCalulateGuoBiaoPointLayer : public TestCalulatePointLayerBase {
 public:
  static constexpr const char* kConfirmTitle = "确 定";
  // Fourteen ids, with the final 4 taken as the winning tile.
  static constexpr const char* kInitialHand = "1,1,1,1,2,2,2,2,3,3,3,3,4,4";

  static std::shared_ptr<TestCalulateGuoBiaoPointLayer> create();

 protected:
  TestPointFamily family() const override { return TestPointFamily::kGuoBiao; }
  std::string confirmTitle() const override { return kConfirmTitle; }
  std::string initialHand() const override { return kInitialHand; }
  std::string legendText() const override;
};

}  // namespace mj
