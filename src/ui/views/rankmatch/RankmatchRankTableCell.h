#pragma once
#include <memory>
#include <string>

#include "services/models/rankmatch/RankmatchRankConfigData.h"
#include "services/models/rankmatch/RankmatchRankData.h"
#include "ui/views/rank/RankTableCell.h"

namespace mj {

class RankmatchRankTableCell;
using RankmatchRankTableCellPtr = std::shared_ptr<RankmatchRankTableCell>;

// One place of a ranked-match round: a player, a prize place nobody holds yet ("虚位以待" with the
// tier's prize), or the list's foot, which shows only its tip line.
class RankmatchRankTableCell : public RankTableCell {
 public:
  static constexpr const char* kLoading = "正在加载更多排名...";
  static constexpr const char* kEnd = "主人，已经到底啦~";
  static constexpr const char* kVacant = "虚位以待";

  static RankmatchRankTableCellPtr create(const pf::Size& size);
  using RankTableCell::RankTableCell;

  void initLayout() override;
  void resetData(int rank, const RankmatchRankDataPtr& row, const RankmatchRankConfigDataPtr& tier, bool hasMore);
  // "未上榜" for place 0, a medal for places 1 to 3, else the number.
  static std::string getRankString(int rank, float scale);

  int getRank() const { return rank_; }
  const RankmatchRankDataPtr& getData() const { return data_; }
  const RankmatchRankConfigDataPtr& getRankConfigData() const { return tier_; }
  const pf::LabelPtr& getScoreLabel() const { return score_; }

 protected:
  pf::NodePtr newValueNode() override;

 private:
  int rank_ = 0;
  RankmatchRankDataPtr data_;
  RankmatchRankConfigDataPtr tier_;
  pf::LabelPtr score_;
};

// The score box's content of both ranked-match rows: the coin over the score.
pf::NodePtr newRankmatchScoreNode(pf::LabelPtr& score, const pf::Color4B& colour);

}  // namespace mj
