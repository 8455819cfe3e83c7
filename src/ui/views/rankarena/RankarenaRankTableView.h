#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/models/rankarena/RankarenaSeasonPlayerData.h"
#include "ui/views/rank/RankTableView.h"

namespace mj {

// The arena season board's list: rows of the season shown, the next page asked for when the row five
// before the last loaded one is built.
class RankarenaRankTableView : public RankTableView {
 public:
  static std::shared_ptr<RankarenaRankTableView> create(const pf::Size& size);
  using RankTableView::RankTableView;

  void setRows(const std::vector<RankarenaSeasonPlayerDataPtr>& rows);
  void setSeasonId(int id) { seasonId_ = id; }
  int getSeasonId() const { return seasonId_; }
  void setValueFormat(std::string format) { valueFormat_ = std::move(format); }
  const std::string& getValueFormat() const { return valueFormat_; }

  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;

 private:
  int seasonId_ = 0;
  std::string valueFormat_;
};

}  // namespace mj
