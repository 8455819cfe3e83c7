#pragma once
#include <memory>
#include <vector>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/store/GoodsRowCell.h"
#include "ui/views/store/StoreViewTargets.h"
#include "platform/ui/TableView.h"

namespace mj {

class GoodsListView;
using GoodsListViewPtr = std::shared_ptr<GoodsListView>;

// The store's vertical goods list: rows of three goods cells in data-source order and one empty
// row at the end, `bottomOffset` high, so that the last goods can be scrolled clear of what covers
// the bottom of the list. Only the rows in sight exist; they are reused as the list scrolls.
class GoodsListView : public NodeBase, public GoodsCellTarget, private pf::TableViewDataSource {
 public:
  static constexpr float kCellWidth = 231;
  static constexpr float kRowHeight = 344;
  static constexpr float kRowGap = 10;
  static constexpr int kCellsPerRow = 3;
  static constexpr float kLeastWidth = 696;

  // Without a size: the screen width × 445.
  explicit GoodsListView(std::optional<pf::Size> size = std::nullopt, float bottomOffset = 0);

  void setDataSource(std::vector<std::shared_ptr<GoodsData>> goods) { dataSource_ = std::move(goods); }
  const std::vector<std::shared_ptr<GoodsData>>& getDataSource() const { return dataSource_; }
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  float getBottomOffset() const { return bottomOffset_; }
  // Rebuilds the rows; keepOffset keeps the scroll place when the content height stayed the same.
  void reloadListView(bool keepOffset = false);
  // The rows in sight, from the top.
  std::vector<GoodsRowCellPtr> getShownRows() const;

  void goodsCellOnClicked(GoodsCell& cell) override;

 private:
  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;
  pf::Size tableCellSizeForIndex(pf::TableView& table, std::size_t idx) override;
  std::size_t goodsRows() const;

  std::vector<std::shared_ptr<GoodsData>> dataSource_;
  pf::TableViewPtr tableView_;
  float bottomOffset_ = 0;
};

}  // namespace mj
