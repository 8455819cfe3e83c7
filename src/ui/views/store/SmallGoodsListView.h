#pragma once
#include <memory>
#include <vector>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/store/SmallGoodsCell.h"
#include "ui/views/store/StoreViewTargets.h"
#include "platform/ui/TableView.h"

namespace mj {

class SmallGoodsListView;
using SmallGoodsListViewPtr = std::shared_ptr<SmallGoodsListView>;

// A horizontal goods list: one small cell per goods, 232 wide and as high as the list, in
// data-source order. Only the cells in sight exist; they are reused as the list scrolls.
class SmallGoodsListView : public NodeBase, public GoodsCellTarget, private pf::TableViewDataSource {
 public:
  static constexpr float kCellWidth = 232;

  explicit SmallGoodsListView(const pf::Size& size);

  void setDataSource(std::vector<std::shared_ptr<GoodsData>> goods) { dataSource_ = std::move(goods); }
  const std::vector<std::shared_ptr<GoodsData>>& getDataSource() const { return dataSource_; }
  const pf::TableViewPtr& getTableView() const { return tableView_; }
  // Rebuilds the cells and shows the list from its start.
  void reloadListView();
  // The cells in sight, from the left.
  std::vector<SmallGoodsCellPtr> getShownCells() const;

  void goodsCellOnClicked(GoodsCell& cell) override;

 private:
  std::size_t numberOfCellsInTableView(pf::TableView& table) override;
  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;
  pf::Size tableCellSizeForIndex(pf::TableView& table, std::size_t idx) override;

  std::vector<std::shared_ptr<GoodsData>> dataSource_;
  pf::TableViewPtr tableView_;
};

}  // namespace mj
