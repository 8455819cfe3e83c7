/*
 * Reads the notation by recursive descent, with one cursor, at_, shared by all the readers.
 * document handles the optional head and tail around the top table, while table and value call
 * each other for nested ones. identifier and take leave the cursor in place when nothing matches,
 * and neither skips blanks, so callers do that first. A false from table or value ends the whole
 * parse, and the partly filled result is dropped.
 */
#include "platform/base/ListNotation.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace pf {
namespace {

// Bounds the recursion between table and value, so nested input cannot use up the stack. The top
// table has depth 0, so 33 levels are read and a 34th is refused.
constexpr int kMaxDepth = 32;

// The cast is needed because passing a negative char to isalpha is undefined.
bool isIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentifierPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::optional<Table> ListNotation::parse(std::string_view text) {
  ListNotation parser(text);
  Table out;
  if (!parser.document(out)) return std::nullopt;
  return out;
}

bool ListNotation::document(Table& out) {
  skipBlanks();
  const std::size_t start = at_;
  std::string_view name;
  if (identifier() == "local") {
    skipBlanks();
    name = identifier();
    skipBlanks();
    if (name.empty() || !take('=')) return false;
  } else {
    at_ = start;
  }
  skipBlanks();
  if (!table(out, 0)) return false;
  skipBlanks();
  const std::size_t tail = at_;
  if (identifier() == "return") {
    skipBlanks();
    if (identifier() != name || name.empty()) return false;
    skipBlanks();
  } else {
    // Without this step back, a stray last word as in "{} foo" would leave the cursor at the end
    // and pass the check below.
    at_ = tail;
  }
  return at_ == text_.size();
}

bool ListNotation::table(Table& out, int depth) {
  if (depth > kMaxDepth || !take('{')) return false;
  Table named = Table::object();
  std::vector<Table> items;
  while (true) {
    skipBlanks();
    // Checked before an item as well as after one, so {} is read, as an empty array, and so is a
    // trailing comma as in {1,}.
    if (take('}')) break;
    const std::size_t start = at_;
    const std::string_view key = identifier();
    skipBlanks();
    Table item;
    if (!key.empty() && take('=')) {
      skipBlanks();
      if (!value(item, depth)) return false;
      // A repeated name keeps its last value.
      named[std::string(key)] = std::move(item);
    } else {
      // The word was not a field name, so the item is read again as a value; a bare word such as
      // true then fails in number.
      at_ = start;
      if (!value(item, depth)) return false;
      items.push_back(std::move(item));
    }
    skipBlanks();
    if (take('}')) break;
    if (!take(',')) return false;
  }
  if (named.empty()) {
    out = Table::array();
    for (auto& item : items) out.push_back(std::move(item));
  } else {
    // A name cannot start with a digit, so positions never clash with names: {a = 1, 5, 6} gives
    // "a": 1, "1": 5 and "2": 6.
    for (std::size_t i = 0; i < items.size(); ++i) named[std::to_string(i + 1)] = std::move(items[i]);
    out = std::move(named);
  }
  return true;
}

bool ListNotation::value(Table& out, int depth) {
  if (at_ >= text_.size()) return false;
  const char c = text_[at_];
  if (c == '{') return table(out, depth + 1);
  if (c == '"') {
    std::string s;
    if (!text(s)) return false;
    out = std::move(s);
    return true;
  }
  return number(out);
}

bool ListNotation::text(std::string& out) {
  const auto end = text_.find('"', at_ + 1);
  if (end == std::string_view::npos) return false;
  out = std::string(text_.substr(at_ + 1, end - at_ - 1));
  at_ = end + 1;
  return true;
}

// Relies on value having checked that at_ is inside the text.
bool ListNotation::number(Table& out) {
  std::size_t end = at_;
  if (end < text_.size() && (text_[end] == '-' || text_[end] == '+')) ++end;
  while (end < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[end])) || text_[end] == '.' ||
                                text_[end] == 'e' || text_[end] == 'E'))
    ++end;
  // from_chars does not accept a leading plus, so it is left out of the digits.
  const std::string_view digits = text_.substr(text_[at_] == '+' ? at_ + 1 : at_, end - at_ - (text_[at_] == '+'));
  double number = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole run must be used up: in 1.2.3 the conversion stops at the second dot, so the text is
  // refused.
  if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) return false;
  at_ = end;
  out = number;
  return true;
}

std::string_view ListNotation::identifier() {
  if (at_ >= text_.size() || !isIdentifierStart(text_[at_])) return {};
  const std::size_t start = at_;
  while (at_ < text_.size() && isIdentifierPart(text_[at_])) ++at_;
  return text_.substr(start, at_ - start);
}

void ListNotation::skipBlanks() {
  while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
    ++at_;
}

bool ListNotation::take(char c) {
  if (at_ >= text_.size() || text_[at_] != c) return false;
  ++at_;
  return true;
}

}  // namespace pf
