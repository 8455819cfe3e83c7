#include "platform/base/Json.h"

#include "platform/base/PlatformLog.h"

namespace pf {
namespace {

// Tables are walked recursively (dump, destruction); deeper input from outside could overflow the
// stack later, so it is refused here. Our own files nest a few dozen levels at most.
constexpr int kMaxDepth = 512;

bool nestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<Table> parseJson(std::string_view text, std::string* error, std::string_view source) {
  std::string reason;
  if (nestsTooDeep(text)) {
    reason = "nested more than " + std::to_string(kMaxDepth) + " levels";
  } else {
    try {
      return Table::parse(text.begin(), text.end());
    } catch (const Table::exception& e) {
      reason = e.what();
    }
  }
  if (error) *error = reason;
  platformLog(LogLevel::Error, "parseJson: " + std::string(source) + ": " + reason);
  return std::nullopt;
}

std::string dumpJson(const Table& table, int indent) {
  return table.dump(indent, ' ', false, Table::error_handler_t::replace);
}

}  // namespace pf
