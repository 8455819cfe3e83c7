#include "platform/base/Json.h"

#include "platform/base/PlatformLog.h"

namespace pf {

std::optional<Table> parseJson(std::string_view text, std::string* error, std::string_view source) {
  std::string reason;
  try {
    return Table::parse(text.begin(), text.end());
  } catch (const Table::exception& e) {
    reason = e.what();
  }
  if (error) *error = reason;
  platformLog(LogLevel::Error, "parseJson: " + std::string(source) + ": " + reason);
  return std::nullopt;
}

std::string dumpJson(const Table& table, int indent) {
  return table.dump(indent, ' ', false, Table::error_handler_t::replace);
}

}  // namespace pf
