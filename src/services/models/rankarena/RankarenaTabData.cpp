/*
 * Extends the inherited tab schema with the season counts and red point fields, and builds tabs
 * that already name their two views.
 */
#include "services/models/rankarena/RankarenaTabData.h"

namespace mj {

const DataSchema& RankarenaTabData::schema() {
  static const DataSchema s = DataSchema("RankarenaTabData", RankData::schema())
                                  .add("prevSeasonCount", &RankarenaTabData::prevSeasonCount_)
                                  .add("nextSeasonCount", &RankarenaTabData::nextSeasonCount_)
                                  .add("redPointContent", &RankarenaTabData::redPointContent_)
                                  .add("redPointShowTime", &RankarenaTabData::redPointShowTime_);
  return s;
}

std::shared_ptr<RankarenaTabData> RankarenaTabData::create(const pf::Table& table) {
  auto tab = DataBase::create<RankarenaTabData>(table);
  // The view names are class constants and not table fields, so they are set here; a null tab goes
  // back to the caller untouched.
  if (tab) {
    tab->setUiTabCellName(kTabCellName);
    tab->setUiContentNodeName(kContentNodeName);
  }
  return tab;
}

}  // namespace mj
