#pragma once
#include <string>

#include "platform/base/Result.h"
#include "platform/base/Table.h"

namespace pf {

// Reads the XML property-list form of atlas, animation and particle files into a plain table:
// dict -> object, array -> array, string/date/data -> text, integer -> integer, real -> number,
// true/false -> boolean. Dicts and arrays nested more than 256 deep are refused.
class PlistReader {
 public:
  // The table, or the reason the text is not a well-formed property list.
  static Result<Table> parse(const std::string& xml);
};

}  // namespace pf
