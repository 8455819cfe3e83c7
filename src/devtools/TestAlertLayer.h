#pragma once
#include <memory>

#include "ui/uikit/NormalAlertLayer.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Shows the rows of the text-dialog table one after another, their texts as loaded. The position
// lasts for the run of the app, whichever window shows it; answering a row with its left or right
// button shows the next row before this one goes, so the stack never empties between rows.
class TestAlertLayer : public TestLayerBase,
                       public AlertClickedLeftTarget,
                       public AlertClickedRightTarget,
                       public AlertClickedCloseTarget {
 public:
  static constexpr const char* kTitle = "查看弹框配置效果";
  static std::shared_ptr<TestAlertLayer> create();

  // The 1-based position of the row shown last; 0 before the first.
  static int getPosition();
  static void resetPosition();

  // Advances the position (wrapping to 1) and shows that row; none without rows.
  NormalAlertLayerPtr showNextAlert();

  void alertDidClickedLeft(AlertLayerBase& alert, VKButton& button) override;
  void alertDidClickedRight(AlertLayerBase& alert, VKButton& button) override;
  void alertDidClickedClose(AlertLayerBase& alert, pf::Node* sender) override;

 protected:
  void buildContent() override;
};

}  // namespace mj
