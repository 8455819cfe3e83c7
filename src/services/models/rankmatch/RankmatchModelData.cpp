/*
 * Ties a ranked-match model's table to its fields and works out which of its halls can be entered.
 * The schema builds on RankData's, and create adds the names of the two views that show the model.
 */
#include "services/models/rankmatch/RankmatchModelData.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/models/hall/HallManager.h"

namespace mj {

const DataSchema& RankmatchModelData::schema() {
  static const DataSchema s = DataSchema("RankmatchModelData", RankData::schema())
                                  .add("config", &RankmatchModelData::config_)
                                  .add("hallIds", &RankmatchModelData::hallIds_);
  return s;
}

std::shared_ptr<RankmatchModelData> RankmatchModelData::create(const pf::Table& table) {
  auto model = DataBase::create<RankmatchModelData>(table);
  if (model) {
    model->setUiTabCellName(kTabCellName);
    model->setUiContentNodeName(kContentNodeName);
  }
  return model;
}

bool RankmatchModelData::containHallId(int hallId) const {
  // A hall list that is no array matches no hall.
  if (!hallIds_.is_array()) return false;
  return std::any_of(hallIds_.begin(), hallIds_.end(), [hallId](const pf::Table& id) { return id == hallId; });
}

int RankmatchModelData::firstShownHall() const {
  // The model's own order decides: hallIds 7, 3 with 3 and 7 shown gives 7.
  if (!hallIds_.is_array()) return 0;
  const std::vector<int>& shown = gMgr().getHallManager()->getShowOnlineHallIdList();
  for (const pf::Table& id : hallIds_) {
    if (!id.is_number_integer()) continue;
    if (std::find(shown.begin(), shown.end(), id.get<int>()) != shown.end()) return id.get<int>();
  }
  return 0;
}

int RankmatchModelData::getEnterHallId() {
  // A result of 0 is stored as well, so the search runs once per object even when no hall was
  // shown.
  if (!enterHallId_) enterHallId_ = firstShownHall();
  return *enterHallId_;
}

int RankmatchModelData::getFirstHallId() {
  if (!firstHallId_) firstHallId_ = firstShownHall();
  return *firstHallId_;
}

}  // namespace mj
