#pragma once
#include <memory>
#include <vector>

#include "services/models/setting/SettingTabData.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/setting/SettingTabCell.h"

namespace mj {

class SettingTabMenuNode;

// What the settings menu tells its target: another tab was chosen.
struct SettingTabMenuTarget : public virtual ViewTarget {
  virtual void tabMenuDidSelectedTab(SettingTabMenuNode& menu, const SettingTabDataPtr& tab) = 0;
};

// The settings window's tab menu: one column of tabs, the chosen one lit and raised over the rest.
class SettingTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kWidth = 252;
  static constexpr float kHeight = 464;
  static constexpr int kChosenZ = 100;
  static constexpr int kRestingZ = 1;

  // Params: size ({width, height}), tabId (1 when absent).
  explicit SettingTabMenuNode(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<SettingTabMenuNode> create(const pf::Table& params = pf::Table::object());

  int getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(int tabId) { selectedTabId_ = tabId; }
  const SettingTabCellPtr& getSelectedTabCell() const { return selectedCell_; }
  const GridViewLayerPtr& getGrid() const { return grid_; }
  const std::vector<SettingTabDataPtr>& getTabs() const { return tabs_; }

  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(SettingTabCell& cell);

 private:
  pf::Size size_;
  int selectedTabId_ = 1;
  std::vector<SettingTabDataPtr> tabs_;
  GridViewLayerPtr grid_;
  SettingTabCellPtr selectedCell_;
};

}  // namespace mj
