/*
 * Reads and writes two key-value stores, the table behind VKData and today's values of
 * TodayManager, and turns what they hold into numbers. The number getters fetch the raw value
 * first and pass it through numberOf, so a missing key and unreadable text both end in the
 * caller's default. Only the VKData path compares before writing and schedules a save itself;
 * today's values are passed straight on.
 */
#include "table/ai/AiLuckStore.h"

#include <cmath>
#include <cstdlib>

#include "services/utils/DebugSwitches.h"
#include "services/utils/Log.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"

namespace mj {

std::optional<double> AiLuckStore::numberOf(const pf::Table& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // The whole text must be consumed: "12.5" gives 12.5, while "12x" stops at the x and gives
  // nothing. Infinity and NaN, which strtod can also return, are refused here.
  if (*end != '\0' || !std::isfinite(number)) return std::nullopt;
  return number;
}

pf::Table AiLuckStore::getVKDataValue(const std::string& key, const pf::Table& defaultValue) {
  const pf::Table& data = VKData();
  // A stored null counts as missing, so the default is returned for it too.
  if (data.is_object() && data.contains(key) && !data[key].is_null()) return data[key];
  return defaultValue;
}

std::optional<double> AiLuckStore::getVKDataNumberValue(const std::string& key, std::optional<double> defaultValue) {
  if (auto number = numberOf(getVKDataValue(key))) return number;
  return defaultValue;
}

void AiLuckStore::saveVKData(const std::string& key, const pf::Table& value) {
  pf::Table& data = VKData();
  if (!data.is_object()) data = pf::Table::object();
  if (value.is_null()) {
    // Removing an absent key changes nothing, so no save is scheduled.
    if (!data.contains(key)) return;
    data.erase(key);
  } else {
    if (data.contains(key) && data[key] == value) return;
    data[key] = value;
  }
  saveVKDataLater();
}

pf::Table AiLuckStore::getTodayValue(const std::string& key, const pf::Table& defaultValue) {
  return mj::getTodayValue(key, defaultValue);
}

std::optional<double> AiLuckStore::getToayNumberValue(const std::string& key, std::optional<double> defaultValue) {
  if (auto number = numberOf(mj::getTodayValue(key))) return number;
  return defaultValue;
}

void AiLuckStore::setTodayValueForKey(const std::string& key, const pf::Table& value) {
  mj::setTodayValue(key, value);
}

void AiLuckStore::logValue(const char* name, const pf::Table& value) {
  if constexpr (!kIsRelease) printInfo("AiKParamsManager:%s %s", name, value.dump().c_str());
}

}  // namespace mj
