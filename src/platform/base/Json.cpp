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

namespace {

// The bytes at the start of the text that form one valid UTF-8 character, or else the longest
// start of one: those are replaced together, as the JSON writer replaces them.
struct Character {
  std::size_t length;
  bool valid;
};

Character firstCharacter(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, true};
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte; later ones are 80..BF
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong below
    if (lead == 0xED) high = 0x9F;  // surrogates above
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF above
  } else {
    return {1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= text.size() || byte(i) < low || byte(i) > high) return {i, false};
    low = 0x80, high = 0xBF;
  }
  return {length, true};
}

}  // namespace

std::string validUtf8(std::string_view text) {
  std::string out;
  std::size_t copied = 0;  // text before this is in `out` already
  bool replaced = false;
  for (std::size_t at = 0; at < text.size();) {
    const Character character = firstCharacter(text.substr(at));
    if (!character.valid) {
      out.append(text.substr(copied, at - copied)).append("\xEF\xBF\xBD");
      copied = at + character.length;
      replaced = true;
    }
    at += character.length;
  }
  if (!replaced) return std::string(text);
  return out.append(text.substr(copied));
}

Table validTexts(Table value) {
  if (value.is_string()) return validUtf8(value.get_ref<const std::string&>());
  if (value.is_array()) {
    for (Table& item : value) item = validTexts(std::move(item));
  } else if (value.is_object()) {
    Table out = Table::object();
    for (auto& [key, item] : value.items()) out[validUtf8(key)] = validTexts(std::move(item));
    return out;
  }
  return value;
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
