#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/models/rankmatch/RankmatchRoundData.h"

namespace mj::RankmatchUtils {

// A date text read as a local time of the device (see RankUtils::dateStringToTimestamp).
std::int64_t dateStringToTimestamp(const std::string& text);
// The round a list opens on: the first one running or not yet started, else the last; none for
// an empty list.
RankmatchRoundDataPtr findDefaultSelectedRoundData(const std::vector<RankmatchRoundDataPtr>& rounds);
// The first running round, and the first round not yet started; none when there is none.
RankmatchRoundDataPtr findMatchingRoundData(const std::vector<RankmatchRoundDataPtr>& rounds);
RankmatchRoundDataPtr findNextRoundData(const std::vector<RankmatchRoundDataPtr>& rounds);

}  // namespace mj::RankmatchUtils
