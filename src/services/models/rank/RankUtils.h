#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/base/Table.h"

namespace mj::RankUtils {

// A date text "YYYY-MM-DD hh:mm:ss" read as a local time of the device, in seconds since the
// epoch. A date alone, a date with the hour, and one with hour and minute are completed with
// zeros; anything that is not a text or has another length gives 0.
std::int64_t dateStringToTimestamp(const pf::Table& text);

// How many date texts have been converted in this run; the records cache theirs, and the
// benchmark checks that they do.
std::size_t conversionCount();

}  // namespace mj::RankUtils
