#pragma once
#include <memory>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/RichLabel.h"
#include "platform/render/Label.h"

namespace mj {

class CustomizedSignHelpLayer;
using CustomizedSignHelpLayerPtr = std::shared_ptr<CustomizedSignHelpLayer>;

// The privilege rules: the table's rule title over its rule text (markup with a picture of the
// game centre's list). The back key, a tap outside and the close button close it; the close
// button asks the target's answer first.
class CustomizedSignHelpLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 784;
  static constexpr float kHeight = 576;
  static constexpr float kTitleSize = 40;
  static constexpr float kDetailSize = 22;
  static constexpr float kLineSpace = 4;
  static constexpr const char* kViewName = "CustomizedSignHelpLayer";

  static CustomizedSignHelpLayerPtr create();
  static void registerView();
  CustomizedSignHelpLayer();

  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }
  const RichLabelPtr& getDetailLabel() const { return detailLabel_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }

 private:
  void initLayout();

  AlertFrameNodePtr frameNode_;
  pf::LabelPtr titleLabel_;
  RichLabelPtr detailLabel_;
};

}  // namespace mj
