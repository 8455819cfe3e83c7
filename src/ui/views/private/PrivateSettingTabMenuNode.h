#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/private/PrivateSettingTabCell.h"

namespace mj {

class PrivateSettingTabMenuNode;
using PrivateSettingTabMenuNodePtr = std::shared_ptr<PrivateSettingTabMenuNode>;

// What a private tab menu tells its target: another tab was chosen.
struct PrivateSettingTabMenuTarget : public virtual ViewTarget {
  virtual void tabMenuDidSelectedTab(PrivateSettingTabMenuNode& menu, const PrivateSettingTab& tab) = 0;
};

// The room settings dialog's tab menu: one column of tabs on the tab background, the selected one
// raised and drawn over its neighbours.
class PrivateSettingTabMenuNode : public NodeBase, public GridViewDelegate {
 public:
  static constexpr const char* kBackgroundImage = "public_tab_bg.png";
  static constexpr float kWidth = 128;
  static constexpr float kHeight = 420;
  static constexpr int kSelectedZ = 100;
  static constexpr int kRestingZ = 1;

  // Params: size ({width, height}).
  static PrivateSettingTabMenuNodePtr create(const pf::Table& params = pf::Table::object());
  explicit PrivateSettingTabMenuNode(const pf::Table& params = pf::Table::object());

  const std::vector<PrivateSettingTab>& getDataSource() const { return dataSource_; }
  void setDataSource(std::vector<PrivateSettingTab> tabs) { dataSource_ = std::move(tabs); }
  int getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(int tabId) { selectedTabId_ = tabId; }
  const PrivateSettingTabCellPtr& getSelectedTabCell() const { return selectedTabCell_; }
  void setSelectedTabCell(const PrivateSettingTabCellPtr& cell) { selectedTabCell_ = cell; }
  const GridViewLayerPtr& getListView() const { return listView_; }
  void setListView(const GridViewLayerPtr& list) { listView_ = list; }
  const std::vector<PrivateSettingTabCellPtr>& getCellList() const { return cellList_; }
  void setCellList(std::vector<PrivateSettingTabCellPtr> cells) { cellList_ = std::move(cells); }

  // Rebuilds the cells, one per tab; they arrive over the next frames.
  void reloadListView();
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  // A tap on a tab other than the selected one selects it and tells the target.
  void cellOnClicked(PrivateSettingTabCell& cell);

 protected:
  // Where the cells stand when they do not fill the list: at its top here.
  virtual bool fillsFromTop() const { return true; }
  void build();

 private:
  pf::Size size_;
  std::vector<PrivateSettingTab> dataSource_;
  int selectedTabId_ = 0;
  PrivateSettingTabCellPtr selectedTabCell_;
  GridViewLayerPtr listView_;
  std::vector<PrivateSettingTabCellPtr> cellList_;
};

}  // namespace mj
