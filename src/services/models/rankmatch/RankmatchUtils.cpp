/*
 * Picks rounds out of a list by their current status, and turns date texts into timestamps through
 * RankUtils. The searches take the first match in list order and compare no start times, so the
 * next round is the earliest one only if the list is sorted by time.
 */
#include "services/models/rankmatch/RankmatchUtils.h"

#include "services/models/rank/RankUtils.h"
#include "services/models/rankmatch/RankmatchRoundStatusConfig.h"

namespace mj::RankmatchUtils {

namespace {

RankmatchRoundDataPtr firstWithStatus(const std::vector<RankmatchRoundDataPtr>& rounds, int status) {
  for (const RankmatchRoundDataPtr& round : rounds) {
    if (round && round->getStatus() == status) return round;
  }
  return nullptr;
}

}  // namespace

std::int64_t dateStringToTimestamp(const std::string& text) { return RankUtils::dateStringToTimestamp(pf::Table(text)); }

// Running and not yet started rank equally here: for ended, not started, running it returns the
// second round.
RankmatchRoundDataPtr findDefaultSelectedRoundData(const std::vector<RankmatchRoundDataPtr>& rounds) {
  for (const RankmatchRoundDataPtr& round : rounds) {
    const int status = round->getStatus();
    if (status == RankmatchRoundMatching || status == RankmatchRoundNotStart) return round;
  }
  return rounds.empty() ? nullptr : rounds.back();
}

RankmatchRoundDataPtr findMatchingRoundData(const std::vector<RankmatchRoundDataPtr>& rounds) {
  return firstWithStatus(rounds, RankmatchRoundMatching);
}

RankmatchRoundDataPtr findNextRoundData(const std::vector<RankmatchRoundDataPtr>& rounds) {
  return firstWithStatus(rounds, RankmatchRoundNotStart);
}

}  // namespace mj::RankmatchUtils
