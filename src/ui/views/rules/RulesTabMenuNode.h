#pragma once
#include <memory>
#include <vector>

#include "services/models/gameRules/RuleTabData.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/rules/RulesTabCell.h"

namespace mj {

class RulesTabMenuNode;

// What the game-type menu tells its target: another game type was chosen.
struct RulesTabMenuTarget : public virtual ViewTarget {
  virtual void tabMenuDidSelectedTab(RulesTabMenuNode& menu, const RuleTabData& tab) = 0;
};

// The rules dialog's game-type menu: one column of game types in display order; the chosen one
// is lit, raised over its neighbours and scrolled into view once the cells exist.
class RulesTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kWidth = 192;
  static constexpr float kHeight = 515;
  static constexpr float kListWidth = 248;
  static constexpr float kRightMargin = 20;
  static constexpr float kRaiseDelay = 1.0f / 60;
  static constexpr int kChosenZ = 100;
  static constexpr int kRestingZ = 1;

  // Params: size ({width, height}), markTabId (1 when absent).
  explicit RulesTabMenuNode(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<RulesTabMenuNode> create(const pf::Table& params = pf::Table::object());

  int getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(int tabId) { selectedTabId_ = tabId; }
  const RulesTabCellPtr& getSelectedTabCell() const { return selectedCell_; }
  const GridViewLayerPtr& getGrid() const { return grid_; }
  const std::vector<RuleTabData>& getTabs() const { return tabs_; }

  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(RulesTabCell& cell);

 private:
  void raiseSelected();

  pf::Size size_;
  int selectedTabId_ = 1;
  std::vector<RuleTabData> tabs_;
  GridViewLayerPtr grid_;
  RulesTabCellPtr selectedCell_;
};

}  // namespace mj
