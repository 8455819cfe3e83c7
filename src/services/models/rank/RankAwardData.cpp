/*
 * Decides whether an award tier covers a place and prepares its picture address and prize item on
 * first use.
 */
#include "services/models/rank/RankAwardData.h"

#include "services/utils/ImageUrlFunctions.h"

namespace mj {

const DataSchema& RankAwardData::schema() {
  static const DataSchema s = DataSchema("RankAwardData")
                                  .add("min", &RankAwardData::min_)
                                  .add("max", &RankAwardData::max_)
                                  .add("name", &RankAwardData::name_)
                                  .add("icon", &RankAwardData::icon_)
                                  .add("items", &RankAwardData::items_);
  return s;
}

bool RankAwardData::containsRank(int min, int max, int rank) {
  if ((min < 0 || min <= rank) && (max < 0 || rank <= max)) return true;
  // A player without a place falls into the open-ended tier: with min 51 and max -1, rank 0 fails
  // the test above but is accepted here, while a tier 1 to 3 refuses him.
  return rank < 1 && max < 0;
}

const std::string& RankAwardData::getAwardIconUrl() {
  if (!iconUrl_) iconUrl_ = NetImageUrl(icon_);
  return *iconUrl_;
}

const ItemDataPtr& RankAwardData::getDetailItemData() {
  // The optional marks whether the lookup was done, so a null result is remembered too.
  if (!item_) item_ = firstItemOf(items_);
  return *item_;
}

ItemDataPtr firstItemOf(const pf::Table& items) {
  if (!items.is_array() || items.empty()) return nullptr;
  return ItemData::create(items[0]);
}

}  // namespace mj
