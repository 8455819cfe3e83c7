#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Opens the version-update notice, a text dialog of its own row, with the window as its target:
// close hides it, left and right open a new notice before hiding this one.
class TestVersionUpdateAlertLayer : public TestLayerBase,
                                    public AlertClickedLeftTarget,
                                    public AlertClickedRightTarget,
                                    public AlertClickedCloseTarget {
 public:
  static constexpr const char* kTitle = "查看弹框配置效果";
  static std::shared_ptr<TestVersionUpdateAlertLayer> create();

  // The notice's row, in the columns of the text-dialog table.
  static pf::Table updateRow();
  NormalAlertLayerPtr showUpdateAlert();

  void alertDidClickedLeft(AlertLayerBase& alert, VKButton& button) override;
  void alertDidClickedRight(AlertLayerBase& alert, VKButton& button) override;
  void alertDidClickedClose(AlertLayerBase& alert, pf::Node* sender) override;

 protected:
  void buildContent() override;
};

}  // namespace mj
