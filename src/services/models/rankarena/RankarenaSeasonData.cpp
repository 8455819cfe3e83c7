/*
 * Works out a season's state from its dates, the clock and the player's rank, and keeps the loaded
 * player rows contiguous. The date texts are converted once and cached, while the status is
 * computed anew on each call, so a season can pass from not started to ended without being
 * reloaded. Paging relies on the last loaded row: it decides both which rank to ask for next and
 * which page is accepted.
 */
#include "services/models/rankarena/RankarenaSeasonData.h"

#include <cstdio>

#include "services/models/rank/RankUtils.h"
#include "services/models/rankarena/RankarenaSeasonStatusConfig.h"
#include "services/utils/VKTime.h"

namespace mj {

const DataSchema& RankarenaSeasonData::schema() {
  static const DataSchema s = DataSchema("RankarenaSeasonData")
                                  .add("id", &RankarenaSeasonData::id_)
                                  .add("name", &RankarenaSeasonData::name_)
                                  .add("showStartTime", &RankarenaSeasonData::showStartTime_)
                                  .add("showEndTime", &RankarenaSeasonData::showEndTime_)
                                  .add("value", &RankarenaSeasonData::value_)
                                  .add("rank", &RankarenaSeasonData::rank_)
                                  .add("hasAward", &RankarenaSeasonData::hasAward_)
                                  .add("rankCount", &RankarenaSeasonData::rankCount_)
                                  .add("awardConfig", &RankarenaSeasonData::awardConfig_)
                                  .add("hasMore", &RankarenaSeasonData::hasMore_);
  return s;
}

std::shared_ptr<RankarenaSeasonData> RankarenaSeasonData::create(const pf::Table& table) {
  auto season = DataBase::create<RankarenaSeasonData>(table);
  // Done once, at creation: the -1 stays when the season later begins, until a new season object
  // is built.
  if (season && season->getStatus() == RankarenaSeasonNotStart) season->rank_ = -1;
  return season;
}

std::int64_t RankarenaSeasonData::getStartTimestamp() {
  if (!start_) start_ = RankUtils::dateStringToTimestamp(showStartTime_);
  return *start_;
}

std::int64_t RankarenaSeasonData::getEndTimestamp() {
  // A date that cannot be read is cached as 0 too, so it is not converted again.
  if (!end_) end_ = RankUtils::dateStringToTimestamp(showEndTime_);
  return *end_;
}

int RankarenaSeasonData::getStatus() {
  const std::int64_t now = VKTime::GetCurrentTime();
  const std::int64_t start = getStartTimestamp();
  // Both ends belong to the season: with start 100 and end 200, 100 and 200 are matching, 99 is
  // not started and 201 is ended.
  if (start <= now && now <= getEndTimestamp()) return RankarenaSeasonMatching;
  if (now < start) return RankarenaSeasonNotStart;
  if (rank_ > 0) return hasAward_ ? RankarenaSeasonEndRankAward : RankarenaSeasonEndRankNotAward;
  return RankarenaSeasonEndNotRank;
}

void RankarenaSeasonData::addPlayerRankDataArr(const std::vector<RankarenaSeasonPlayerDataPtr>& page) {
  if (page.empty()) return;
  // An empty list counts as last rank 0, so the first page must begin at rank 1; after rank 10
  // only a page beginning at 11 fits.
  const int last = rows_.empty() ? 0 : rows_.back()->getRank();
  const int first = page.front()->getRank();
  if (first != last + 1) {
    std::fprintf(stderr, "error:RankarenaSeasonData:addPlayerRankDataArr lastRank + 1 ~= firstRank: %d %d\n", last, first);
    return;
  }
  rows_.insert(rows_.end(), page.begin(), page.end());
}

int RankarenaSeasonData::getNextRank() const {
  if (!hasMore_ || rows_.empty()) return 1;
  return rows_.back()->getRank() + 1;
}

void RankarenaSeasonData::updateSelfRankData(int rank, long long value) {
  if (!self_) return;
  self_->setRank(rank);
  self_->setValue(value);
}

}  // namespace mj
