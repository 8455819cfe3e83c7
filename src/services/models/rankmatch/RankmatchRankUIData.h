#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "services/models/rankmatch/RankmatchProfileData.h"
#include "services/models/rankmatch/RankmatchRankData.h"

namespace mj {

// The rank list of one round as far as it has been loaded: places contiguous from place 1, the
// player's own row, whether more can be asked for, and the round's status when its first page came.
class RankmatchRankUIData {
 public:
  static constexpr int kRequestRankCount = 10;

  explicit RankmatchRankUIData(int roundId, RankmatchRankDataPtr self = nullptr)
      : roundId_(roundId), selfRankData_(std::move(self)) {}

  int getRoundId() const { return roundId_; }
  const std::vector<RankmatchRankDataPtr>& getRankDataArr() const { return rankDataArr_; }
  void clearRankDataArr() { rankDataArr_.clear(); }
  const RankmatchRankDataPtr& getSelfRankData() const { return selfRankData_; }
  void setSelfRankData(RankmatchRankDataPtr self) { selfRankData_ = std::move(self); }
  bool getHasMore() const { return hasMore_; }
  void setHasMore(bool hasMore) { hasMore_ = hasMore; }
  std::optional<int> getStatus() const { return status_; }
  void setStatus(std::optional<int> status) { status_ = status; }
  int getRequestRankCount() const { return kRequestRankCount; }

  // Appends a page that continues the loaded places; any other page is dropped whole.
  void addRankDataArr(const std::vector<RankmatchRankDataPtr>& page);
  // The first place of the next page: 1 when nothing is loaded or nothing more can come.
  int getNextRank() const;
  // The own row takes the profile's rank and score.
  void updateSelfRankData(const RankmatchProfileData& profile);

 private:
  int roundId_ = 0;
  std::vector<RankmatchRankDataPtr> rankDataArr_;
  RankmatchRankDataPtr selfRankData_;
  bool hasMore_ = true;
  std::optional<int> status_;
};

using RankmatchRankUIDataPtr = std::shared_ptr<RankmatchRankUIData>;

}  // namespace mj
