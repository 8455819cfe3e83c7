/*
 * Converts between times in seconds and fixed-width local date texts, and words a remaining time
 * in its two largest units. The date text carries no seconds, so writing a time and reading it
 * back rounds down to the minute.
 */
#include "services/utils/TimeFunctions.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "services/utils/Log.h"
#include "services/utils/VKTime.h"

namespace mj {

namespace {

// The decimal number in text[from, from + count), or -1 when it holds anything else.
int decimalField(const std::string& text, std::size_t from, std::size_t count) {
  // Does no bounds check of its own; the caller has made sure that the text has 16 bytes.
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string dateString(std::int64_t time) {
  std::time_t t = static_cast<std::time_t>(time);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
  return buf;
}

std::optional<std::int64_t> dateStringToTimestamp(const std::string& text) {
  if (text.size() != 16) {
    print_app("ERROR dateStringToTimestamp len not 16");
    return std::nullopt;
  }
  std::tm local{};
  // A bad field is -1, which the offsets turn into year -1901 or month -2, just below the limits
  // tested further down. The separator bytes are not looked at.
  local.tm_year = decimalField(text, 0, 4) - 1900;
  local.tm_mon = decimalField(text, 5, 2) - 1;
  local.tm_mday = decimalField(text, 8, 2);
  local.tm_hour = decimalField(text, 11, 2);
  local.tm_min = decimalField(text, 14, 2);
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  if (local.tm_year < -1900 || local.tm_mon < -1 || local.tm_mday < 0 || local.tm_hour < 0 ||
      local.tm_min < 0) {
    print_app("ERROR dateStringToTimestamp not a date");
    return std::nullopt;
  }
  // mktime carries out-of-range fields over: month 13 becomes January of the next year.
  return static_cast<std::int64_t>(std::mktime(&local));
}

std::string getRemainTime(std::optional<std::int64_t> end, std::optional<std::int64_t> now) {
  const std::int64_t current = now ? *now : VKTime::GetCurrentTime();
  // A missing end counts as 0, and a moment already past gives 0, so the text never shows a
  // negative time.
  std::int64_t r = std::max<std::int64_t>(end.value_or(0) - current, 0);
  std::int64_t s = r % 60;
  std::int64_t m = (r / 60) % 60;
  std::int64_t h = (r / 3600) % 24;
  std::int64_t d = r / 86400;
  // Whole units are written one step down ("1分60秒" rather than "2分0秒").
  if (d > 0 && h == 0) {
    --d;
    h = 24;
  }
  if (d == 0 && h > 0 && m == 0) {
    --h;
    m = 60;
  }
  // m > 1 leaves exactly one minute as "1分0秒", while 120 seconds become "1分60秒".
  if (d == 0 && h == 0 && m > 1 && s == 0) {
    --m;
    s = 60;
  }
  char buf[64];
  if (d > 0) {
    std::snprintf(buf, sizeof buf, "%lld天%lld时", static_cast<long long>(d), static_cast<long long>(h));
  } else if (h > 0) {
    std::snprintf(buf, sizeof buf, "%lld时%lld分", static_cast<long long>(h), static_cast<long long>(m));
  } else if (m > 0) {
    std::snprintf(buf, sizeof buf, "%lld分%lld秒", static_cast<long long>(m), static_cast<long long>(s));
  } else {
    std::snprintf(buf, sizeof buf, "%lld秒", static_cast<long long>(s));
  }
  return buf;
}

}  // namespace mj
