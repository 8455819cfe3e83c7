/*
 * Turns property-list text into a table by recursive descent in one forward pass. The parser keeps
 * a cursor into the text: readTag takes an opening element, readValue picks the reader for its
 * name, and dicts and arrays call readValue again for what they hold. Helpers leave the cursor
 * just behind what they consumed, which the next step relies on. Errors are thrown from any depth
 * and become a failed result in parse.
 */
#include "platform/render/PlistReader.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "platform/base/Json.h"

namespace pf {
namespace {

// The same bound as JSON text: a table is copied and compared recursively.
constexpr int kPlistMaxDepth = kJsonMaxDepth;

// Carries a failure out of the nested readers; parse catches this type alone, so other exceptions
// pass through it.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Good for one document: the cursor and depth are not reset. The text is held by reference and
// must outlive the parser.
class Parser {
 public:
  explicit Parser(const std::string& s) : s_(s) {}

  Table document() {
    skipMisc();
    Tag open = readTag();
    if (open.name == "plist") {
      // An empty plist, self-closed or with a closing element, gives an empty object.
      if (open.selfClosing) return Table::object();
      skipMisc();
      if (peekClose()) {
        expectClose("plist");
        return Table::object();
      }
      Table value = readValue(readTag());
      skipMisc();
      expectClose("plist");
      return value;
    }
    return readValue(open);  // a bare value without the plist wrapper
  }

 private:
  struct Tag {
    std::string name;
    bool selfClosing = false;
  };

  // The offset is where the cursor stood when reading stopped; a failed search does not move it.
  [[noreturn]] void fail(const std::string& what) const {
    throw ParseError(what + " at offset " + std::to_string(pos_));
  }

  void skipSpace() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }

  // Whitespace, the XML declaration, the document type and comments.
  void skipMisc() {
    for (;;) {
      skipSpace();
      // Comments are tested before the general "<!", which would end "<!-- a > b -->" at the first
      // '>'.
      if (s_.compare(pos_, 4, "<!--") == 0) {
        skipPast("-->");
      } else if (s_.compare(pos_, 2, "<?") == 0) {
        skipPast("?>");
      } else if (s_.compare(pos_, 2, "<!") == 0) {
        skipPast(">");
      } else {
        return;
      }
    }
  }

  void skipPast(const char* end) {
    const auto at = s_.find(end, pos_);
    if (at == std::string::npos) fail(std::string("missing '") + end + "'");
    pos_ = at + std::char_traits<char>::length(end);
  }

  bool peekClose() const { return s_.compare(pos_, 2, "</") == 0; }

  // Leaves the cursor behind the '>'. Attributes are dropped: <plist version="1.0"> yields just
  // the name "plist".
  Tag readTag() {
    skipMisc();
    if (pos_ >= s_.size() || s_[pos_] != '<' || peekClose()) fail("expected an element");
    const auto end = s_.find('>', pos_);
    if (end == std::string::npos) fail("unterminated element");
    std::string inner = s_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = end + 1;
    Tag tag;
    // The slash goes before the name is cut, so "<true/>" gives "true" and not "true/".
    if (!inner.empty() && inner.back() == '/') {
      tag.selfClosing = true;
      inner.pop_back();
    }
    const auto nameEnd = inner.find_first_of(" \t\r\n");
    tag.name = inner.substr(0, nameEnd);
    return tag;
  }

  void expectClose(const std::string& name) {
    skipMisc();
    const std::string close = "</" + name;
    if (s_.compare(pos_, close.size(), close) != 0) fail("expected </" + name + ">");
    pos_ += close.size();
    skipSpace();
    // Besides allowing space before the '>', this refuses a longer name: "</dictx>" matches
    // "</dict" above but fails here.
    if (pos_ >= s_.size() || s_[pos_] != '>') fail("bad closing element");
    ++pos_;
  }

  // Takes everything up to the exact closing element as text, spaces included; markup in between
  // is not parsed.
  std::string readText(const std::string& name) {
    const std::string close = "</" + name + ">";
    const auto end = s_.find(close, pos_);
    if (end == std::string::npos) fail("missing " + close);
    std::string raw = s_.substr(pos_, end - pos_);
    pos_ = end + close.size();
    return unescape(raw);
  }

  // The leading byte tells the length and each following byte carries six bits: 0xE9 becomes C3
  // A9, 0x20AC becomes E2 82 AC.
  static void appendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // One pass, so decoded text is not decoded again: "&amp;lt;" gives "&lt;", not "<".
  static std::string unescape(const std::string& raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '&') {
        out += raw[i];
        continue;
      }
      const auto semi = raw.find(';', i);
      // An '&' with no ';' after it stands for itself.
      if (semi == std::string::npos) {
        out += raw[i];
        continue;
      }
      const std::string ent = raw.substr(i + 1, semi - i - 1);
      if (ent == "amp") out += '&';
      else if (ent == "lt") out += '<';
      else if (ent == "gt") out += '>';
      else if (ent == "quot") out += '"';
      else if (ent == "apos") out += '\'';
      else if (!ent.empty() && ent[0] == '#')
        appendUtf8(out, std::strtoul(ent.c_str() + (ent.size() > 1 && ent[1] == 'x' ? 2 : 1), nullptr,
                                     ent.size() > 1 && ent[1] == 'x' ? 16 : 10));
      else {
        // An unknown entity is copied whole, '&' and ';' included.
        out += raw.substr(i, semi - i + 1);
      }
      // Stops on the ';', and the loop's own step moves past it.
      i = semi;
    }
    return out;
  }

  // Files come from hot updates too: nesting deeper than any table may hold is refused as it is
  // read, before the recursion gets that deep.
  void enter() {
    if (++depth_ > kPlistMaxDepth) fail("nested more than " + std::to_string(kPlistMaxDepth) + " levels");
  }

  // Expects the opening element to be consumed already and reads on through its closing one. A
  // self-closed element has no closing one to read, so each branch checks for that first.
  Table readValue(const Tag& tag) {
    const std::string& n = tag.name;
    if (n == "true" || n == "false") {
      if (!tag.selfClosing) expectClose(n);
      return n == "true";
    }
    if (n == "dict" || n == "array") {
      if (tag.selfClosing) return n == "dict" ? Table::object() : Table::array();
      enter();
      Table container = n == "dict" ? readDict() : readArray();
      // Given back on the way out, so depth counts open containers only and siblings do not add
      // up.
      --depth_;
      return container;
    }
    if (tag.selfClosing) {
      if (n == "string" || n == "date" || n == "data") return std::string();
      if (n == "integer") return 0;
      if (n == "real") return 0.0;
      fail("unknown element <" + n + ">");
    }
    if (n == "string" || n == "date" || n == "data") return readText(n);
    // Reads the leading digits: "12" gives 12, and text without digits gives 0.
    if (n == "integer") return std::strtoll(readText(n).c_str(), nullptr, 10);
    if (n == "real") return std::strtod(readText(n).c_str(), nullptr);
    fail("unknown element <" + n + ">");
  }

  Table readDict() {
    Table dict = Table::object();
    for (;;) {
      skipMisc();
      // Only a closing element ends the loop normally. If the text runs out first, readTag fails,
      // so the loop cannot spin at the end.
      if (peekClose()) {
        expectClose("dict");
        return dict;
      }
      const Tag key = readTag();
      if (key.name != "key") fail("expected <key> in <dict>");
      const std::string name = key.selfClosing ? std::string() : readText("key");
      dict[name] = readValue(readTag());
    }
  }

  Table readArray() {
    Table array = Table::array();
    for (;;) {
      skipMisc();
      if (peekClose()) {
        expectClose("array");
        return array;
      }
      array.push_back(readValue(readTag()));
    }
  }

  const std::string& s_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

Result<Table> PlistReader::parse(const std::string& xml) {
  try {
    return Result<Table>::success(Parser(xml).document());
  } catch (const ParseError& e) {
    return Result<Table>::failure(e.what());
  }
}

}  // namespace pf
