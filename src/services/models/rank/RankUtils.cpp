#include "services/models/rank/RankUtils.h"

#include "services/utils/Utils.h"

namespace mj::RankUtils {

namespace {

std::size_t conversions = 0;

}  // namespace

std::size_t conversionCount() { return conversions; }

std::int64_t dateStringToTimestamp(const pf::Table& value) {
  ++conversions;
  return Utils::dateStringToTimestamp(value);
}

}  // namespace mj::RankUtils
