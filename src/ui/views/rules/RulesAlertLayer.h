#pragma once
#include <memory>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/SubAlertFrameNode.h"
#include "ui/views/rules/RulesContentLayer.h"
#include "ui/views/rules/RulesTabMenuNode.h"

namespace mj {

// The rules dialog: the game types on the left, the chosen one's content tabs and page on the
// right. A dialog opened without a game type starts on the one chosen last in this run.
class RulesAlertLayer : public AlertLayerBase, public RulesTabMenuTarget, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 958;
  static constexpr float kHeight = 567;
  static constexpr float kRootBelowCentre = 10;
  static constexpr const char* kTitleImage = "res/image/subpage/subpage_fonts_help.png";

  // Params: size ({width, height}), markTabId (the game type), subId (the first content position).
  explicit RulesAlertLayer(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<RulesAlertLayer> create(const pf::Table& params = pf::Table::object());
  // Makes "RulesAlertLayer" of the dialog root layer this class.
  static void registerView();

  void tabMenuDidSelectedTab(RulesTabMenuNode& menu, const RuleTabData& tab) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void reloadView();
  void showView(int gameType, int position);

  const std::shared_ptr<RulesTabMenuNode>& getTabMenuNode() const { return menu_; }
  void setTabMenuNode(const std::shared_ptr<RulesTabMenuNode>& menu) { menu_ = menu; }
  const std::shared_ptr<RulesContentLayer>& getContentLayer() const { return content_; }
  const SubAlertFrameNodePtr& getFrameNode() const { return frame_; }
  int getSelectedTabId() const { return selectedTabId_; }
  // Also the class-wide memory of the last game type.
  void setSelectedTabId(int tabId);
  static int getRememberedTabId() { return rememberedTabId_; }
  static void resetRememberedTabId() { rememberedTabId_ = 1; }

 private:
  void initLayout();

  pf::Table params_;
  pf::Size size_;
  int selectedTabId_ = 1;
  int firstPosition_ = 1;
  SubAlertFrameNodePtr frame_;
  std::shared_ptr<RulesTabMenuNode> menu_;
  std::shared_ptr<RulesContentLayer> content_;
  static inline int rememberedTabId_ = 1;
};

}  // namespace mj
