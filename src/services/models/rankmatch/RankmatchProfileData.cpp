/*
 * Binds the profile's table keys to its members through one schema, built on the first call and
 * shared by every instance.
 */
#include "services/models/rankmatch/RankmatchProfileData.h"

namespace mj {

const DataSchema& RankmatchProfileData::schema() {
  // The quoted names are the table's keys: changing one changes what is read, while a member can
  // be renamed freely.
  static const DataSchema s = DataSchema("RankmatchProfileData")
                                  .add("id", &RankmatchProfileData::id_)
                                  .add("modelId", &RankmatchProfileData::modelId_)
                                  .add("roundId", &RankmatchProfileData::roundId_)
                                  .add("rank", &RankmatchProfileData::rank_)
                                  .add("value", &RankmatchProfileData::value_)
                                  .add("previousRank", &RankmatchProfileData::previousRank_)
                                  .add("previousValue", &RankmatchProfileData::previousValue_);
  return s;
}

}  // namespace mj
