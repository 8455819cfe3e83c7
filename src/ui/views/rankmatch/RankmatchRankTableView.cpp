/*
 * Feeds the base list with ranked-match rows and asks the manager for more as the paging row is
 * built. The model id, round id and rank config must be set before cells are built, since
 * tableCellAtIndex reads them for the prize tier and the request.
 */
#include "ui/views/rankmatch/RankmatchRankTableView.h"

#include "services/ManagerRegistry.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "ui/views/rankmatch/RankmatchRankTableCell.h"

namespace mj {

std::shared_ptr<RankmatchRankTableView> RankmatchRankTableView::create(const pf::Size& size) {
  auto list = std::make_shared<RankmatchRankTableView>(pf::Table{{"size", {{"width", size.width}, {"height", size.height}}}});
  list->initLayout();
  return list;
}

void RankmatchRankTableView::setRows(const std::vector<RankmatchRankDataPtr>& rows) {
  // A vector of derived pointers does not convert to one of base pointers, so the elements are
  // copied over.
  std::vector<RankPlayerDataPtr> players(rows.begin(), rows.end());
  setDataSource(std::move(players));
}

pf::TableViewCellPtr RankmatchRankTableView::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  auto cell = std::dynamic_pointer_cast<RankmatchRankTableCell>(table.dequeueCell());
  if (!cell) {
    cell = RankmatchRankTableCell::create(cellSize_);
    cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    ++made_;
  }
  // Table indexes start at 0 and places at 1, so index 0 is place 1.
  const int rank = static_cast<int>(idx) + 1;
  auto& matches = *gMgr().getRankmatchManager();
  // Null when the place has no ranked-match row; the cell then shows a vacant place or a tip.
  const auto row = std::dynamic_pointer_cast<RankmatchRankData>(rowAt(rank));
  cell->resetData(rank, row, matches.getRankConfigDataWithConfigAndRank(config_, rank), hasMore_);
  if (isPagingRow(idx)) {
    const auto& info = matches.getInfoData();
    matches.requestGetRankList(info ? info->getId() : 0, modelId_, roundId_);
  }
  return cell;
}

}  // namespace mj
