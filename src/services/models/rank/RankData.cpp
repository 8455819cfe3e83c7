/*
 * Lists the keys from which a leaderboard tab is filled. The members are protected in the class,
 * so a derived tab can set them directly as well as through the schema.
 */
#include "services/models/rank/RankData.h"

namespace mj {

const DataSchema& RankData::schema() {
  // Shared by all tabs and built once, on first use.
  static const DataSchema s = DataSchema("RankData")
                                  .add("id", &RankData::id_)
                                  .add("seq", &RankData::seq_)
                                  .add("title", &RankData::title_)
                                  .add("subTitle", &RankData::subTitle_)
                                  .add("desc", &RankData::desc_)
                                  .add("rule", &RankData::rule_)
                                  .add("uiTabCellName", &RankData::uiTabCellName_)
                                  .add("uiContentNodeName", &RankData::uiContentNodeName_);
  return s;
}

}  // namespace mj
