#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "services/models/title/TitleData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/title/TitleTabCell.h"
#include "platform/ui/ScrollView.h"

namespace mj {

class TitleTabMenuNode;

// What the tab column tells its target.
class TitleTabMenuTarget : public virtual ViewTarget {
 public:
  virtual void tabMenuDidSelectedTab(TitleTabMenuNode& menu, const TitleDataPtr& title) = 0;
};

// The title window's tab column: one cell per title, in a vertical scroll. It sorts the title
// manager's list in place (titles with a red point first, then by id), so the manager's default
// tab follows the last sort.
class TitleTabMenuNode : public NodeBase {
 public:
  static constexpr float kWidth = 248;
  static constexpr float kHeight = 96;

  TitleTabMenuNode(const pf::Size& size, std::optional<int> tabId);
  static std::shared_ptr<TitleTabMenuNode> create(const pf::Size& size, std::optional<int> tabId);

  int getSelectedTabId() const { return selectedTabId_; }
  void setSelectedTabId(int id) { selectedTabId_ = id; }
  const TitleTabCellPtr& getSelectedTabCell() const { return selectedCell_; }
  const std::vector<TitleTabCellPtr>& getCells() const { return cells_; }
  // The marks and red point of every tab, from the titles' achievements and the worn title.
  void updateAllTabData();
  void reloadListView();
  // What a touch on a tab does.
  void selectCell(const TitleTabCellPtr& cell);

 private:
  void markSelected(const TitleTabCellPtr& cell);

  pf::Size size_;
  std::optional<int> tabId_;
  int selectedTabId_ = 0;
  std::size_t scrollRow_ = 0;
  pf::ScrollViewPtr scroll_;
  std::vector<TitleTabCellPtr> cells_;
  TitleTabCellPtr selectedCell_;
};

}  // namespace mj
