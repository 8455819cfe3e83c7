#pragma once
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace mj {

// Where the luck line keeps its values: the device's local data, which survives changes of
// account, and today's values, which start over every day. Numbers may be stored as decimal text.
class AiLuckStore {
 public:
  static pf::Table getVKDataValue(const std::string& key, const pf::Table& defaultValue = nullptr);
  // The stored value as a number (a number or decimal text), else the default.
  static std::optional<double> getVKDataNumberValue(const std::string& key,
                                                    std::optional<double> defaultValue = std::nullopt);
  // Stores and schedules a save only when the value differs; null removes the key.
  static void saveVKData(const std::string& key, const pf::Table& value);
  static pf::Table getTodayValue(const std::string& key, const pf::Table& defaultValue = nullptr);
  static std::optional<double> getToayNumberValue(const std::string& key,
                                                  std::optional<double> defaultValue = std::nullopt);
  static void setTodayValueForKey(const std::string& key, const pf::Table& value);
  // A number, or decimal text that reads whole as one.
  static std::optional<double> numberOf(const pf::Table& value);
  // The log line of a changed value, developer builds only.
  static void logValue(const char* name, const pf::Table& value);
};

}  // namespace mj
