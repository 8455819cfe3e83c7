#include "platform/base/Json.h"

#include "platform/base/PlatformLog.h"

namespace pf {
namespace {

using DomBuilder = nlohmann::detail::json_sax_dom_parser<Table>;

// Builds the tree as the library's own reader does, but stops the parse as soon as a list or map
// would open deeper than the limit.
class DepthBoundBuilder {
 public:
  explicit DepthBoundBuilder(Table& root) : builder_(root, false) {}

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(Table::number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(Table::number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(Table::number_float_t value, const std::string& text) {
    return builder_.number_float(value, text);
  }
  bool string(std::string& value) { return builder_.string(value); }
  bool binary(Table::binary_t& value) { return builder_.binary(value); }
  bool key(std::string& value) { return builder_.key(value); }
  bool start_object(std::size_t size) { return open() && builder_.start_object(size); }
  bool start_array(std::size_t size) { return open() && builder_.start_array(size); }
  bool end_object() {
    --depth_;
    return builder_.end_object();
  }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // The library's id in brackets means nothing to a reader of the log.
    const std::string_view what = e.what();
    const std::size_t idEnd = what.starts_with('[') ? what.find("] ") : std::string_view::npos;
    error_ = idEnd == std::string_view::npos ? what : what.substr(idEnd + 2);
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  bool open() {
    if (++depth_ <= kJsonMaxDepth) return true;
    error_ = "nested more than " + std::to_string(kJsonMaxDepth) + " levels";
    return false;
  }

  DomBuilder builder_;
  int depth_ = 0;
  std::string error_;
};

}  // namespace

Result<Table> readJson(std::string_view text) {
  Table root;
  DepthBoundBuilder builder(root);
  const bool whole = Table::sax_parse(text.begin(), text.end(), &builder);
  if (!whole) {
    // The partial tree is at most the limit deep, so dropping it is safe.
    return Result<Table>::failure(builder.error().empty() ? "not valid JSON" : builder.error());
  }
  return Result<Table>::success(std::move(root));
}

std::optional<Table> parseJson(std::string_view text, std::string_view source) {
  Result<Table> read = readJson(text);
  if (read) return std::move(read).value();
  platformLog(LogLevel::Error, "parseJson: " + std::string(source) + ": " + read.error());
  return std::nullopt;
}

std::string dumpJson(const Table& table, int indent) {
  return table.dump(indent, ' ', false, Table::error_handler_t::replace);
}

std::string jsonSummary(const Table& value, std::size_t maxLength) {
  if (value.is_array()) return "a list of " + std::to_string(value.size());
  if (value.is_object()) return "a map of " + std::to_string(value.size());
  std::string text = dumpJson(value);
  if (text.size() <= maxLength) return text;
  std::size_t cut = maxLength;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
  text = text.substr(0, cut) + "...";
  return text;
}

}  // namespace pf
