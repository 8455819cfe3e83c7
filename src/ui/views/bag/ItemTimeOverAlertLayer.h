#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/VKButton.h"
#include "platform/ui/ScrollView.h"

namespace mj {

class ItemTimeOverAlertLayer;
using ItemTimeOverAlertLayerPtr = std::shared_ptr<ItemTimeOverAlertLayer>;

// The notice of equipment that runs out: the row's title and message, a strip of the items (icon
// with the days left, or "过期" in red, and the name in its quality's colour), the note that items
// at 0 days vanish, and the row's buttons. Up to four items stand centred; more scroll from the
// first. Buttons and the close go to the target's text-dialog callbacks, else the notice hides.
class ItemTimeOverAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 652;
  static constexpr float kDefaultHeight = 420;
  static constexpr float kStripWidth = 572;
  static constexpr float kStripHeight = 180;
  static constexpr float kCellWidth = 130;
  static constexpr float kButtonOffset = 155;

  // {info: the dialog row, data: the item lines {id, count}}.
  static ItemTimeOverAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  explicit ItemTimeOverAlertLayer(const pf::Table& params);

  const pf::ScrollViewPtr& getItemStrip() const { return strip_; }
  const std::vector<pf::NodePtr>& getItemCells() const { return cells_; }
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }

  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override { close(&frame); }

 private:
  void initLayout();
  void addTexts(pf::Node& root, float height);
  void addButtons(pf::Node& root);
  void addStrip(pf::Node& root, float height);
  VKButtonPtr makeButton(const char* titleColumn, const char* typeColumn, bool left);

  pf::Table info_;
  pf::Table lines_;
  AlertFrameNodePtr frameNode_;
  pf::ScrollViewPtr strip_;
  std::vector<pf::NodePtr> cells_;
  VKButtonPtr leftButton_;
  VKButtonPtr rightButton_;
};

}  // namespace mj
