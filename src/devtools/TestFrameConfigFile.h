#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Table.h"

namespace mj {

// The frame-config files of the hand editors: a record "root" of header fields and a frames list,
// written in the list notation, byte for byte: tab indentation, reals "%.2f", whole numbers "%d",
// texts in double quotes without escapes, no line feed after the last line "return root". Files
// lie under the writable folder (getFilePath of the save path) and are read back only by the list
// notation reader, never run: a file that is not pure notation is refused with a log line.
class TestFrameConfigFile {
 public:
  // A real is written "%.2f", a whole number "%d", a text quoted.
  using Value = std::variant<std::string, double, int>;
  struct Field {
    std::string key;
    Value value;
  };
  using Record = std::vector<Field>;

  // The whole text; none when a text value holds a double quote, a backslash or a line break.
  static std::optional<std::string> compose(const Record& header, const std::vector<Record>& frames);
  static std::string fullPath(const std::string& savePath);
  static bool exists(const std::string& savePath);
  // Writes the text anew, creating the save path's folders; whether it was written. Every write
  // also forgets the file's cached copy.
  static bool write(const std::string& savePath, const std::string& text);
  // Composes and writes, logging the full path after `logHead` first; false when refused.
  static bool save(const std::string& logHead, const std::string& savePath, const Record& header,
                   const std::vector<Record>& frames);
  // Reads the file afresh (its cached copy is replaced); none, logged, when it is missing or not
  // pure notation.
  static std::optional<pf::Table> readFresh(const std::string& savePath);
  // The cached copy of the file, read on the first request of the run.
  static std::optional<pf::Table> readCached(const std::string& savePath);
  static void clearCache();

  // The k-th record (from 1) of the file's frames list, or null.
  static const pf::Table& frame(const pf::Table& file, int k);
  static int frameCount(const pf::Table& file);
};

}  // namespace mj
