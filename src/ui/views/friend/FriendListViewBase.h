#pragma once
#include <memory>
#include <vector>

#include "services/models/friend/FriendData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/TableViewCellBase.h"
#include "platform/render/Label.h"
#include "platform/ui/TableView.h"

namespace mj {

// A row of a friends list that can show the selection highlight.
class FriendSelectableCell {
 public:
  virtual ~FriendSelectableCell() = default;
  virtual void setRowSelected(bool selected) = 0;
};

// The friends window's lists (friends, applicants): 384 points wide and 25 lower than the screen,
// a top-down table of 384 × 126 rows, the row last tapped, and the "count/limit" label at the
// bottom right, red once the list is full. Rows are reused; a refresh refills the rows in view.
class FriendListViewBase : public NodeBase {
 public:
  static constexpr float kWidth = 384;
  static constexpr float kRowHeight = 126;
  static constexpr int kDefaultLimit = 30;

  FriendListViewBase();

  // reloadView, then shows the view.
  void showView(std::vector<FriendDataPtr>* list, int maxLimit);
  // Clears the highlight and the row last tapped, and hides the view.
  void hideView();
  // The count label against the limit (30 when 0 or less), then the rows from the top.
  void reloadView(std::vector<FriendDataPtr>* list, int maxLimit);
  // With keepOffset the scroll position stays when the content height is unchanged.
  void reloadListView(bool keepOffset);
  void updateCount(int count, int limit);

  const pf::TableViewPtr& getTableView() const { return tableView_; }
  const pf::NodePtr& getCountNode() const { return countNode_; }
  const pf::LabelPtr& getCountLabel() const { return countLabel_; }
  std::vector<FriendDataPtr>* getDataSource() const { return dataSource_; }
  pf::TableViewCell* getSelectedCell() const { return selectedCell_.lock().get(); }
  // How many rows the table has made so far (reused ones count once).
  int getCreatedCells() const { return createdCells_; }
  // Taps a row as the table does (tests and the dialog's own flows).
  void touchCell(pf::TableViewCell& cell);

  static const pf::Color4B kFullColor;
  static const pf::Color4B kCountColor;

 protected:
  // The list kinds: sort (or not) and make and fill their own rows.
  virtual void setDataSource(std::vector<FriendDataPtr>* list) { dataSource_ = list; }
  virtual pf::TableViewCellPtr newCell() = 0;
  virtual void fillCell(pf::TableViewCell& cell, const FriendDataPtr& record) = 0;
  virtual void cellTouched(pf::TableViewCell& cell) = 0;

  std::vector<FriendDataPtr>* dataSource_ = nullptr;

 private:
  pf::TableViewCellPtr cellAtIndex(pf::TableView& table, std::size_t index);

  pf::TableViewPtr tableView_;
  std::weak_ptr<pf::TableViewCell> selectedCell_;
  pf::NodePtr countNode_;
  pf::LabelPtr countLabel_;
  int createdCells_ = 0;
};

}  // namespace mj
