#pragma once
#include <memory>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/views/arena/ArenaRuleTabMenuNode.h"

namespace mj {

class ArenaLevelPanel;
class ArenaRulePanel;

// The arena rules dialog: the tabs "积分段位" (the level chart) and "详细规则" (the rules text) on the
// left, the chosen tab's page on the right. Both pages are built when the dialog opens; a tap
// outside, the close button or the back key close it. It has no id.
class ArenaRuleAlertLayer : public AlertLayerBase, public ArenaRuleTabMenuTarget, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 958;
  static constexpr float kHeight = 567;
  static constexpr int kLevelTab = 1;
  static constexpr int kRulesTab = 2;
  static constexpr const char* kTitle = "规则说明";

  ArenaRuleAlertLayer();
  // Builds the layout and pops in (the layout needs the finished dialog).
  static std::shared_ptr<ArenaRuleAlertLayer> create();

  void tabMenuDidSelectedTab(ArenaRuleTabMenuNode& menu, const ArenaRuleTab& tab) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

  const AlertFrameNodePtr& getFrameNode() const { return frame_; }
  void setFrameNode(const AlertFrameNodePtr& frame) { frame_ = frame; }
  const std::shared_ptr<ArenaRuleTabMenuNode>& getTabMenu() const { return menu_; }
  const std::shared_ptr<ArenaLevelPanel>& getLevelPanel() const { return levelPanel_; }
  const std::shared_ptr<ArenaRulePanel>& getRulePanel() const { return rulePanel_; }
  const pf::NodePtr& getShowingPanel() const { return showingPanel_; }

 private:
  void initLayout();

  AlertFrameNodePtr frame_;
  std::shared_ptr<ArenaRuleTabMenuNode> menu_;
  std::shared_ptr<ArenaLevelPanel> levelPanel_;
  std::shared_ptr<ArenaRulePanel> rulePanel_;
  pf::NodePtr showingPanel_;
};

}  // namespace mj
