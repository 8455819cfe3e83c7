#pragma once
#include <optional>
#include <string>

#include "platform/base/Table.h"

namespace pf {

// Reads the XML property-list form of atlas, animation and particle files into a plain table:
// dict -> object, array -> array, string/date/data -> text, integer -> integer, real -> number,
// true/false -> boolean.
class PlistReader {
 public:
  // Nothing, with the reason in *error, when the text is not a well-formed property list.
  static std::optional<Table> parse(const std::string& xml, std::string* error = nullptr);
};

}  // namespace pf
