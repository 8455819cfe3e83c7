#pragma once
#include <memory>

#include "services/models/rank/RankPlayerData.h"

namespace mj {

// One ranked place of a ranked-match round, or the player's own row (rank -1 for a round that had
// not begun when it was read).
class RankmatchRankData : public RankPlayerData {
 public:
  static const DataSchema& schema();
  const DataSchema& getSchema() const override { return schema(); }
  static std::shared_ptr<RankmatchRankData> create(const pf::Table& table) { return createRow<RankmatchRankData>(table); }
};

using RankmatchRankDataPtr = std::shared_ptr<RankmatchRankData>;

}  // namespace mj
