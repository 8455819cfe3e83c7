#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"

namespace pf {

class TableView;
using TableViewPtr = std::shared_ptr<TableView>;

// What the table shows: how many cells, how big, and the cell for an index.
struct TableViewDataSource {
  virtual ~TableViewDataSource() = default;
  virtual std::size_t numberOfCellsInTableView(TableView& table) = 0;
  virtual TableViewCellPtr tableCellAtIndex(TableView& table, std::size_t idx) = 0;
  // The size of every cell, unless tableCellSizeForIndex says otherwise.
  virtual Size cellSizeForTable(TableView& table) { (void)table; return Size(); }
  virtual Size tableCellSizeForIndex(TableView& table, std::size_t idx) { (void)idx; return cellSizeForTable(table); }
};

// What the table tells its owner; every method does nothing by default.
struct TableViewDelegate {
  virtual ~TableViewDelegate() = default;
  virtual void tableCellTouched(TableView& table, TableViewCell& cell) { (void)table; (void)cell; }
  virtual void scrollViewDidScroll(TableView& table) { (void)table; }
  virtual void tableCellWillRecycle(TableView& table, TableViewCell& cell) { (void)table; (void)cell; }
};

enum class VerticalFillOrder { TopDown, BottomUp };

// A scroll view that holds only the cells in sight. Cells that leave the view are kept for reuse
// (dequeueCell) instead of being rebuilt, so a list of a thousand rows costs as many cells as fit
// on the screen plus one. The data source and delegate are not owned.
class TableView : public ScrollView {
 public:
  static TableViewPtr create(TableViewDataSource* source, const Size& viewSize);
  TableView();

  void setDataSource(TableViewDataSource* source) { source_ = source; }
  TableViewDataSource* getDataSource() const { return source_; }
  void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
  TableViewDelegate* getDelegate() const { return delegate_; }
  void setVerticalFillOrder(VerticalFillOrder order);
  VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

  // Asks the data source again for everything and shows the cells from the top (or left).
  void reloadData();
  // A cell kept for reuse, or nullptr when the data source must make one.
  TableViewCellPtr dequeueCell();
  // The cell shown for an index, or nullptr when it is out of sight.
  TableViewCellPtr cellAtIndex(std::size_t idx) const;
  // Asks the data source for one cell again.
  void updateCellAtIndex(std::size_t idx);
  // The container position that shows the cell at the top (or left) edge, clamped.
  void scrollToCellWithIndex(std::size_t idx, float seconds = 0);
  std::size_t getNumberOfCells() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }
  // Cells in sight, in index order.
  std::vector<TableViewCellPtr> getCellsInUse() const;

 protected:
  void onContainerMoved() override;
  void onTapped(const Touch& touch) override;

 private:
  bool vertical() const { return getDirection() != ScrollDirection::Horizontal; }
  // Distance from the content's start (top or left) to where the view's start is.
  float scrolled() const;
  std::size_t indexAt(float distance) const;
  void placeCell(TableViewCell& cell, std::size_t idx) const;
  void recycle(const TableViewCellPtr& cell);
  void refreshCells();

  TableViewDataSource* source_ = nullptr;
  TableViewDelegate* delegate_ = nullptr;
  VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
  std::vector<float> offsets_;  // start of every cell along the scroll axis, then the total
  std::vector<TableViewCellPtr> inUse_;  // sorted by index
  std::deque<TableViewCellPtr> free_;
  bool reloading_ = false;
};

}  // namespace pf
