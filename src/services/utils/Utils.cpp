/*
 * Stateless helpers for files, dates, loose truth values, JSON, numbers and text splitting. Bad
 * input mostly ends in a plain result instead of an exception: 0 for a date, an empty optional for
 * a number, the caller's default for JSON. Date conversion works in the device's local zone,
 * unlike the game day of VKTime, which is fixed to UTC+8.
 */
#include "services/utils/Utils.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <exception>

#include "services/utils/Md5.h"
#include "services/utils/Log.h"
#include "platform/base/Json.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/LayoutReader.h"

namespace mj {
namespace {

// Reads a decimal number from a fixed position, for example 9 from the "09" at position 5 of
// "2020-09-13". The result stays 0 when no digit is found. The caller must make sure that from +
// length lies within the text, as nothing is checked here.
int field(const std::string& text, std::size_t from, std::size_t length) {
  int value = 0;
  std::from_chars(text.data() + from, text.data() + from + length, value);
  return value;
}

}  // namespace

// The mj:: is needed: a bare md5 would find this member first and call itself.
std::string Utils::md5(std::string_view text) { return mj::md5(text); }

bool Utils::isFileExists(const std::string& path) {
  return pf::FileUtils::getInstance().isFileExist(path);
}

pf::NodePtr Utils::getCcsViewByName(const std::optional<std::string>& name) {
  if (!name || name->empty()) return nullptr;
  const std::string csb = *name + ".csb";
  // The existence check is made on the path that jsonPathFor derives from the .csb name, not on
  // the .csb name itself.
  if (!isFileExists(pf::LayoutReader::jsonPathFor(csb))) return nullptr;
  return pf::LayoutReader::createNode(csb);
}

std::int64_t Utils::dateStringToTimestamp(const pf::Table& value) {
  if (!value.is_string()) {
    print_app("ERROR dateStringToTimestamp not string");
    return 0;
  }
  std::string text = value.get<std::string>();
  // The length alone tells which parts are present, and the missing ones are filled with zeros, so
  // "2020-09-13 12" (13 characters) becomes "2020-09-13 12:00:00". After this the text has 19
  // characters, which keeps the fixed positions below in range.
  switch (text.size()) {
    case 10: text += " 00:00:00"; break;
    case 13: text += ":00:00"; break;
    case 16: text += ":00"; break;
    case 19: break;
    default:
      print_app("ERROR dateStringToTimestamp len not 16");
      return 0;
  }
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so 2020-09 is stored as 120 and 8.
  local.tm_year = field(text, 0, 4) - 1900;
  local.tm_mon = field(text, 5, 2) - 1;
  local.tm_mday = field(text, 8, 2);
  local.tm_hour = field(text, 11, 2);
  local.tm_min = field(text, 14, 2);
  local.tm_sec = field(text, 17, 2);
  // The fields read as UTC, moved by the zone's offset at that moment; mktime would look the zone
  // file up again on every call, and the leaderboards convert hundreds of dates an answer.
  const std::time_t asUtc = timegm(&local);
  // In a UTC+8 zone "2020-09-13 20:26:40" reads as 1600028800 in UTC; taking off the offset of
  // 28800 gives 1600000000. The first offset is looked up at asUtc, which can be hours away from
  // the real moment, so it is looked up again at the first guess.
  std::tm probe{};
  localtime_r(&asUtc, &probe);
  std::time_t guess = asUtc - probe.tm_gmtoff;
  localtime_r(&guess, &probe);
  guess = asUtc - probe.tm_gmtoff;  // across a daylight-saving change the second offset holds
  return static_cast<std::int64_t>(guess);
}

// A time of 0, the default, gives the text for the epoch in the local zone, not for the current
// time.
std::string Utils::timestampToDateString(std::int64_t time, int style) {
  const std::time_t t = static_cast<std::time_t>(time);
  std::tm local{};
  localtime_r(&t, &local);
  const int y = local.tm_year + 1900, mo = local.tm_mon + 1, d = local.tm_mday;
  char out[64];
  switch (style) {
    case 1:
      std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, local.tm_hour,
                    local.tm_min, local.tm_sec);
      break;
    case 3: std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d", y, mo, d, local.tm_hour); break;
    case 4: std::snprintf(out, sizeof out, "%04d-%02d-%02d", y, mo, d); break;
    default:
      std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d", y, mo, d, local.tm_hour,
                    local.tm_min);
  }
  return out;
}

std::string Utils::localDateTimeText(std::int64_t time) { return timestampToDateString(time, 1); }

// Only booleans and the listed spellings decide by themselves. Anything else, including the number
// 1 or the text "yes", is answered by the default, which is false when none is given.
bool Utils::boolWithString(const pf::Table& value, const pf::Table& defaultValue) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "true" || text == "True" || text == "TRUE" || text == "1") return true;
    if (text == "false" || text == "False" || text == "FALSE" || text == "0") return false;
  }
  // Any other default counts as true unless it is nothing or false.
  return !(defaultValue.is_null() || (defaultValue.is_boolean() && !defaultValue.get<bool>()));
}

void Utils::exit() { pf::Director::getInstance().end(); }

// Without a handler the exception is swallowed silently. An exception thrown by the handler itself
// is not caught here and reaches the caller.
void Utils::tryCatch(const std::function<void()>& operation,
                     const std::function<void(const std::string& error)>& handler) {
  try {
    operation();
  } catch (const std::exception& e) {
    if (handler) handler(e.what());
  } catch (...) {
    if (handler) handler("unknown error");
  }
}

pf::Table Utils::jsonDecode(const std::optional<std::string>& text, const pf::Table& defaultValue) {
  if (!text || text->empty()) return defaultValue;
  // A refusal is logged with its reason.
  std::optional<pf::Table> value = pf::parseJson(*text, "jsonDecode");
  return value ? std::move(*value) : defaultValue;
}

std::optional<std::string> Utils::jsonEncode(const pf::Table& value,
                                             std::optional<std::string> defaultValue) {
  // dump throws when a string in the value is not valid UTF-8; the default is returned then, which
  // is empty unless the caller gives one.
  try {
    return value.dump();
  } catch (const pf::Table::exception&) {
    return defaultValue;
  }
}

std::optional<double> Utils::toNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // std::from_chars does not accept a leading plus sign, so it is removed first.
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12a" is refused while "1e3" gives 1000. The finite test
  // is needed because from_chars also reads "inf" and "nan".
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The result has one part more than there are separators, and empty parts are kept: "a,,b" gives
// "a", "" and "b", and "a," gives "a" and "".
std::vector<std::string> Utils::split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t pos; (pos = text.find(separator, start)) != std::string_view::npos;
       start = pos + 1) {
    parts.emplace_back(text.substr(start, pos - start));
  }
  // The rest after the last separator is added even when it is empty, so the result has at least
  // one part.
  parts.emplace_back(text.substr(start));
  return parts;
}

}  // namespace mj
