/*
 * Extends the RankPlayerData schema under its own name, adding no fields.
 */
#include "services/models/rankmatch/RankmatchRankData.h"

namespace mj {

const DataSchema& RankmatchRankData::schema() {
  static const DataSchema s = DataSchema("RankmatchRankData", RankPlayerData::schema());
  return s;
}

}  // namespace mj
