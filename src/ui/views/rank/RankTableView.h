#pragma once
#include <memory>
#include <vector>

#include "platform/ui/TableView.h"
#include "services/models/rank/RankPlayerData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/rank/RankTableCell.h"

namespace mj {

class RankTableView;

// What a leaderboard list tells its content view.
struct RankTableViewTarget : public virtual ViewTarget {
  virtual void rankTableViewClickedCell(RankTableView& list, RankTableCell& cell) = 0;
  virtual void rankTableViewClickedAward(RankTableView& list, RankTableCell& cell, VKButton& button) = 0;
};

// A paged leaderboard list on the engine's table view: the loaded rows, then one extra row. While more
// rows exist the extra row is the loading row; once none will come, the places up to the board's size
// follow the loaded rows and the extra row is 0 high (its text shows only when the list is pulled past
// its end). A derived list makes the rows and asks for the next page.
class RankTableView : public NodeBase, public RankTableCellTarget, protected pf::TableViewDataSource {
 public:
  static constexpr float kRowHeight = 88;

  // {size}.
  explicit RankTableView(const pf::Table& params = pf::Table::object());
  virtual void initLayout();

  void setDataSource(std::vector<RankPlayerDataPtr> rows) { dataSource_ = std::move(rows); }
  const std::vector<RankPlayerDataPtr>& getDataSource() const { return dataSource_; }
  void setRankCount(int count) { rankCount_ = count; }
  int getRankCount() const { return rankCount_; }
  void setHasMore(bool hasMore) { hasMore_ = hasMore; }
  bool getHasMore() const { return hasMore_; }
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  const pf::Size& getCellSize() const { return cellSize_; }

  // Reloads every row; keeping the offset holds the rows on screen in place while a page is added.
  void reloadListView(bool keepOffset);

  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::Size cellSizeForTable(pf::TableView& table) override { (void)table; return cellSize_; }
  pf::Size tableCellSizeForIndex(pf::TableView& table, std::size_t idx) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;

  void rankTableCellClickedCell(RankTableCell& cell, VKButton& button) override;
  void rankTableCellClickedAward(RankTableCell& cell, VKButton& button) override;

 protected:
  // The row of a place (from 1), none past the loaded rows.
  RankPlayerDataPtr rowAt(int rank) const;
  // Whether building the row at the index asks for the next page.
  bool isPagingRow(std::size_t idx) const;

  std::vector<RankPlayerDataPtr> dataSource_;
  int rankCount_ = 0;
  bool hasMore_ = true;
  pf::TableViewPtr tableView_;
  pf::Size cellSize_;
};

}  // namespace mj
