#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// The lucky-wheel dialog's window: a stretched frame picture of its size, an optional bold brown
// title at the top centre and an optional close button at the top right that reports to the
// target's frameNodeDidClickedClose.
class XingYunPackageFrameNode : public NodeBase {
 public:
  static constexpr float kDefaultWidth = 696, kDefaultHeight = 544;

  // Record: frameSize {width, height}, titleTxt, showCloseNode.
  explicit XingYunPackageFrameNode(const pf::Table& record = pf::Table::object());

  const pf::LabelPtr& getTitle() const { return title_; }
  const VKButtonPtr& getCloseButton() const { return close_; }
  void closeOnClicked();

 private:
  pf::LabelPtr title_;
  VKButtonPtr close_;
};

}  // namespace mj
