#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class TableTipNode;

struct TableTipNodeTarget : public virtual ViewTarget {
  virtual void onTipNodeClickClose(TableTipNode& node, VKButton& button) = 0;
};

// One hint at the top of the table: its text on a stretched frame, with a close button at the
// right edge.
class TableTipNode : public NodeBase {
 public:
  static constexpr const char* kFrameImage = "image/table/table_tisl_frame.png";
  static constexpr float kTextLeft = 20;

  static std::shared_ptr<TableTipNode> create(const std::string& text);

  const pf::LabelPtr& getTextLabel() const { return textLabel_; }
  const VKButtonPtr& getCloseBtn() const { return closeBtn_; }
  void enableCloseButton(bool enabled);
  void onClickClose(VKButton& button);

 private:
  void initLayout(const std::string& text);

  pf::LabelPtr textLabel_;
  VKButtonPtr closeBtn_;
};

}  // namespace mj
