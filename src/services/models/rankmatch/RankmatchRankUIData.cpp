/*
 * Grows one round's rank list page by page and copies the profile's standing into the player's own
 * row.
 */
#include "services/models/rankmatch/RankmatchRankUIData.h"

#include "services/utils/Log.h"

namespace mj {

void RankmatchRankUIData::addRankDataArr(const std::vector<RankmatchRankDataPtr>& page) {
  if (page.empty()) return;
  // An empty list counts as ending at place 0, so its first page must start at 1; after places 1
  // to 10, the next must start at 11.
  const int last = rankDataArr_.empty() ? 0 : rankDataArr_.back()->getRank();
  const int first = page.front()->getRank();
  if (first != last + 1) {
    print_manager("error:RankmatchRankUIData:addRankDataArr lastRank + 1 ~= firstRank: %d %d", last, first);
    return;
  }
  rankDataArr_.insert(rankDataArr_.end(), page.begin(), page.end());
}

int RankmatchRankUIData::getNextRank() const {
  if (!hasMore_ || rankDataArr_.empty()) return 1;
  return rankDataArr_.back()->getRank() + 1;
}

void RankmatchRankUIData::updateSelfRankData(const RankmatchProfileData& profile) {
  if (!selfRankData_) return;
  selfRankData_->setRank(profile.getRank());
  selfRankData_->setValue(profile.getValue());
}

}  // namespace mj
