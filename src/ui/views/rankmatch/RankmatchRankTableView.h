#pragma once
#include <memory>
#include <vector>

#include "services/models/rankmatch/RankmatchRankData.h"
#include "ui/views/rank/RankTableView.h"

namespace mj {

// The standings of one ranked-match round, paged through the manager's rank list of the round: ten
// places are asked for when the row five before the last loaded one is built.
class RankmatchRankTableView : public RankTableView {
 public:
  static std::shared_ptr<RankmatchRankTableView> create(const pf::Size& size);
  using RankTableView::RankTableView;

  void setRows(const std::vector<RankmatchRankDataPtr>& rows);
  void setModelId(int id) { modelId_ = id; }
  int getModelId() const { return modelId_; }
  void setRoundId(int id) { roundId_ = id; }
  int getRoundId() const { return roundId_; }
  void setRankConfig(pf::Table config) { config_ = std::move(config); }
  const pf::Table& getRankConfig() const { return config_; }
  // Cells made so far (the benchmark and tests count them).
  int getMadeCellCount() const { return made_; }

  pf::TableViewCellPtr tableCellAtIndex(pf::TableView& table, std::size_t idx) override;

 private:
  int modelId_ = 0;
  int roundId_ = 0;
  pf::Table config_;
  int made_ = 0;
};

}  // namespace mj
