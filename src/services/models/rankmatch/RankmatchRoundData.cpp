/*
 * Builds rounds from tables and derives their status from the clock, the start and end times and
 * the player's rank. Both timestamps are parsed on first use and then kept, while the status is
 * worked out anew at each call. A total board gets its span from updateTotalTime, which writes
 * straight into those kept timestamps.
 */
#include "services/models/rankmatch/RankmatchRoundData.h"

#include <algorithm>

#include "services/models/rankmatch/RankmatchRoundStatusConfig.h"
#include "services/models/rankmatch/RankmatchUtils.h"
#include "services/utils/VKTime.h"

namespace mj {

const DataSchema& RankmatchRoundData::schema() {
  static const DataSchema s = DataSchema("RankmatchRoundData")
                                  .add("id", &RankmatchRoundData::id_)
                                  .add("date", &RankmatchRoundData::date_)
                                  .add("startTime", &RankmatchRoundData::startTime_)
                                  .add("endTime", &RankmatchRoundData::endTime_)
                                  .add("title", &RankmatchRoundData::title_)
                                  .add("valueFormat", &RankmatchRoundData::valueFormat_)
                                  .add("config", &RankmatchRoundData::config_)
                                  .add("rank", &RankmatchRoundData::rank_)
                                  .add("value", &RankmatchRoundData::value_)
                                  .add("hasAward", &RankmatchRoundData::hasAward_)
                                  .add("desc", &RankmatchRoundData::desc_)
                                  .add("isTotal", &RankmatchRoundData::isTotal_);
  return s;
}

RankmatchRoundDataPtr RankmatchRoundData::create(const pf::Table& table, bool isTotal) {
  auto round = DataBase::create<RankmatchRoundData>(table);
  // Must precede the status call below, which reads and keeps the timestamps: without the flag, a
  // total board's empty date would go to the date parser.
  if (round && isTotal) round->isTotal_ = true;
  // The content view reads -1 as "ask the round list again once the round has begun".
  if (round && round->getStatus() == RankmatchRoundNotStart) round->rank_ = -1;
  return round;
}

std::int64_t RankmatchRoundData::getStartTimestamp() {
  if (!start_) start_ = timestampOf(startTime_);
  return *start_;
}

std::int64_t RankmatchRoundData::getEndTimestamp() {
  if (!end_) end_ = timestampOf(endTime_);
  return *end_;
}

std::int64_t RankmatchRoundData::timestampOf(const std::string& timeOfDay) const {
  // The total board comes without a day of its own: its span is its rounds', set by
  // updateTotalTime, and until then it reads as long past, as a date it cannot read would.
  if (isTotal_ && date_.empty()) return 0;
  return RankmatchUtils::dateStringToTimestamp(date_ + " " + timeOfDay);
}

// Both ends count as running: with a span of 100 to 200, the round runs at 100 and at 200 and has
// ended at 201.
int RankmatchRoundData::getStatus() {
  const std::int64_t now = VKTime::GetCurrentTime();
  const std::int64_t start = getStartTimestamp();
  if (start <= now && now <= getEndTimestamp()) return RankmatchRoundMatching;
  if (now < start) return RankmatchRoundNotStart;
  // Ranks 0 and -1 both count as unranked, so a round created before its start ends as not ranked
  // unless setRank has since given it a place.
  if (rank_ > 0) return hasAward_ ? RankmatchRoundEndRankAward : RankmatchRoundEndRankNotAward;
  return RankmatchRoundEndNotRank;
}

// Overwrites the kept timestamps, including the 0 that create's status call leaves on a board
// without a date. Rounds of 100 to 200 and 50 to 150 give 50 to 200; an empty list leaves the span
// as it was.
void RankmatchRoundData::updateTotalTime(const std::vector<RankmatchRoundDataPtr>& rounds) {
  if (rounds.empty()) return;
  std::int64_t start = rounds.front()->getStartTimestamp();
  std::int64_t end = rounds.front()->getEndTimestamp();
  for (const RankmatchRoundDataPtr& round : rounds) {
    start = std::min(start, round->getStartTimestamp());
    end = std::max(end, round->getEndTimestamp());
  }
  start_ = start;
  end_ = end;
}

}  // namespace mj
