/*
 * Maps an award tier's table to its fields and derives the picture address and prize item on first
 * use, keeping both for later calls.
 */
#include "services/models/rankmatch/RankmatchRankConfigData.h"

#include "services/models/rank/RankAwardData.h"
#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const DataSchema& RankmatchRankConfigData::schema() {
  static const DataSchema s = DataSchema("RankmatchRankConfigData")
                                  .add("min", &RankmatchRankConfigData::min_)
                                  .add("max", &RankmatchRankConfigData::max_)
                                  .add("previous", &RankmatchRankConfigData::previous_)
                                  .add("awardName", &RankmatchRankConfigData::awardName_)
                                  .add("awardIcon", &RankmatchRankConfigData::awardIcon_)
                                  .add("items", &RankmatchRankConfigData::items_);
  return s;
}

const std::string& RankmatchRankConfigData::getAwardIconUrl() {
  if (!iconUrl_) iconUrl_ = NetImageUrl(awardIcon_);
  return *iconUrl_;
}

const ItemDataPtr& RankmatchRankConfigData::getDetailItemData() {
  // The optional records that the lookup was done, the pointer inside whether there was an item,
  // so a tier without items is not searched again.
  if (!item_) item_ = firstItemOf(items_);
  return *item_;
}

// Shares RankAwardData's range test, so both kinds of tier treat open bounds alike.
bool RankmatchRankConfigData::isContainRank(int rank) const { return RankAwardData::containsRank(min_, max_, rank); }

}  // namespace mj
