#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/private/PrivateFrameNode.h"

namespace mj {

class PrivateGameRuleAlertLayer;
using PrivateGameRuleAlertLayerPtr = std::shared_ptr<PrivateGameRuleAlertLayer>;

// The rules of the private rooms, opened from the private hall: one block of white text in a
// titled frame. The close button, the back key and a tap outside close it.
class PrivateGameRuleAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr const char* kViewName = "PrivateGameRuleAlertLayer";
  static constexpr const char* kTitle = "规则说明";

  static PrivateGameRuleAlertLayerPtr create(const pf::Table& params = pf::Table::object());
  static void registerView();
  explicit PrivateGameRuleAlertLayer(const pf::Table& params = pf::Table::object());

  // The rules, one line of the block each.
  static const std::vector<const char*>& ruleLines();

  void frameNodeDidClickedClose(NodeBase& frame) override;
  const PrivateFrameNodePtr& getFrameNode() const { return frameNode_; }
  const RichLabelPtr& getRuleLabel() const { return ruleLabel_; }

 private:
  void initLayout();

  PrivateFrameNodePtr frameNode_;
  RichLabelPtr ruleLabel_;
};

}  // namespace mj
