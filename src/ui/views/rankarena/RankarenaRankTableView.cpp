/*
 * Feeds the arena standings into the common ranking table. The page sets the season id, value
 * format and rows before reloading, and each cell is filled from them when the table asks for it.
 * Building a row near the loaded end also requests the next page.
 */
#include "ui/views/rankarena/RankarenaRankTableView.h"

#include "services/ManagerRegistry.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "ui/views/rankarena/RankarenaRankTableCell.h"

namespace mj {

std::shared_ptr<RankarenaRankTableView> RankarenaRankTableView::create(const pf::Size& size) {
  auto list = std::make_shared<RankarenaRankTableView>(pf::Table{{"size", {{"width", size.width}, {"height", size.height}}}});
  list->initLayout();
  return list;
}

void RankarenaRankTableView::setRows(const std::vector<RankarenaSeasonPlayerDataPtr>& rows) {
  // The base list stores plain ranking rows, so the pointers are copied into a vector of the base
  // type and cast back when a cell is built.
  setDataSource(std::vector<RankPlayerDataPtr>(rows.begin(), rows.end()));
}

pf::TableViewCellPtr RankarenaRankTableView::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  auto cell = std::dynamic_pointer_cast<RankarenaRankTableCell>(table.dequeueCell());
  // The target is set once per new cell, and reused cells keep it.
  if (!cell) {
    cell = RankarenaRankTableCell::create(cellSize_);
    cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  // Set before resetData, which reads the format to write the points.
  cell->setValueFormat(valueFormat_);
  // Table indexes start at 0 and ranks at 1, so index 0 is rank 1.
  const int rank = static_cast<int>(idx) + 1;
  auto& arena = *gMgr().getRankarenaManager();
  cell->resetData(rank, std::dynamic_pointer_cast<RankarenaSeasonPlayerData>(rowAt(rank)),
                  arena.getSeasonAwardConfigDataBySeasonId(seasonId_, rank), hasMore_);
  if (isPagingRow(idx)) arena.requestRankArenaPlayerList(seasonId_);
  return cell;
}

}  // namespace mj
