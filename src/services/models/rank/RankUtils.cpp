#include "services/models/rank/RankUtils.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace mj::RankUtils {

namespace {

int digitsAt(const std::string& text, std::size_t from, std::size_t count) {
  return std::stoi(text.substr(from, count));
}

std::size_t conversions = 0;

}  // namespace

std::size_t conversionCount() { return conversions; }

std::int64_t dateStringToTimestamp(const pf::Table& value) {
  ++conversions;
  if (!value.is_string()) {
    std::fprintf(stderr, "ERROR dateStringToTimestamp not string\n");
    return 0;
  }
  std::string text = value.get<std::string>();
  if (text.size() == 10) text += " 00:00:00";
  else if (text.size() == 13) text += ":00:00";
  else if (text.size() == 16) text += ":00";
  if (text.size() != 19) {
    std::fprintf(stderr, "ERROR dateStringToTimestamp wrong length: %s\n", text.c_str());
    return 0;
  }
  std::tm local{};
  try {
    local.tm_year = digitsAt(text, 0, 4) - 1900;
    local.tm_mon = digitsAt(text, 5, 2) - 1;
    local.tm_mday = digitsAt(text, 8, 2);
    local.tm_hour = digitsAt(text, 11, 2);
    local.tm_min = digitsAt(text, 14, 2);
    local.tm_sec = digitsAt(text, 17, 2);
  } catch (const std::exception&) {
    std::fprintf(stderr, "ERROR dateStringToTimestamp not a date: %s\n", text.c_str());
    return 0;
  }
  // The fields read as UTC, moved by the zone's offset at that moment; mktime would look the zone
  // file up again on every call.
  const std::time_t asUtc = timegm(&local);
  std::tm probe{};
  localtime_r(&asUtc, &probe);
  std::time_t guess = asUtc - probe.tm_gmtoff;
  localtime_r(&guess, &probe);
  guess = asUtc - probe.tm_gmtoff;  // across a daylight-saving change the second offset holds
  return static_cast<std::int64_t>(guess);
}

}  // namespace mj::RankUtils
