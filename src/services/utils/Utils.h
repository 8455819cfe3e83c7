#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Table.h"

namespace pf {
class Node;
}

namespace mj {

// General operations held by the global `utils`: digests, file existence, date texts, truth values
// from texts, leaving the program, and JSON conversions that fall back to a default.
class Utils {
 public:
  static std::string md5(std::string_view text);
  static bool isFileExists(const std::string& path);
  // The root node of a screen layout named by its path without extension
  // ("ccs/app/login/scene_login"), built from the layout file of that name; nothing for an absent
  // name or when there is no such file.
  static std::shared_ptr<pf::Node> getCcsViewByName(const std::optional<std::string>& name);
  // Seconds of a local date text "YYYY-MM-DD[ HH[:MM[:SS]]]"; 0 when it is not such a text.
  static std::int64_t dateStringToTimestamp(const pf::Table& text);
  // Style 1 "Y-m-d H:M:S", 2 "Y-m-d H:M" (also for any style outside 1 to 4), 3 "Y-m-d H", 4 "Y-m-d".
  static std::string timestampToDateString(std::int64_t time = 0, int style = 2);
  // The local date and time year first ("2020-09-13 12:24:40"), as chat records show a send time to a
  // Chinese reader whatever the machine's locale.
  static std::string localDateTimeText(std::int64_t time);
  static bool boolWithString(const pf::Table& value, const pf::Table& defaultValue = nullptr);
  // Ends the engine's run loop.
  static void exit();
  static void tryCatch(const std::function<void()>& operation,
                       const std::function<void(const std::string& error)>& handler = {});
  static pf::Table jsonDecode(const std::optional<std::string>& text,
                              const pf::Table& defaultValue = nullptr);
  static std::optional<std::string> jsonEncode(const pf::Table& value,
                                               std::optional<std::string> defaultValue = {});

  // A text read as a number the way the native callbacks' fields are read: surrounding blanks
  // allowed, nothing else; none when it is no number.
  static std::optional<double> toNumber(std::string_view text);
  // Cuts the text at every separator; an empty text gives one empty part.
  static std::vector<std::string> split(std::string_view text, char separator);
};

}  // namespace mj
