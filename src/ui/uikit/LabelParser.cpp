#include "ui/uikit/LabelParser.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/PlatformLog.h"

namespace mj {
namespace {

struct Tag {
  std::size_t begin = 0;  // at "<"
  std::size_t end = 0;    // just after ">"
};

bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isKeyChar(char c) { return isAlnum(c) || c == '_'; }
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Where each "<" balances: the ">" that brings the count of "<" less ">" from it back to nought,
// which is its partner when the marks pair as brackets; none for a "<" that never balances. One
// pass, so text full of unbalanced marks costs no more than any other.
std::vector<std::size_t> balancingMarks(const std::string& text) {
  std::vector<std::size_t> partner(text.size(), std::string::npos);
  std::vector<std::size_t> open;
  for (std::size_t j = 0; j < text.size(); ++j) {
    if (text[j] == '<') {
      open.push_back(j);
    } else if (text[j] == '>' && !open.empty()) {
      partner[open.back()] = j;
      open.pop_back();
    }
  }
  return partner;
}

// Every balanced tag, left to right; a "<" that never balances is text.
std::vector<Tag> findTags(const std::string& text) {
  const std::vector<std::size_t> partner = balancingMarks(text);
  std::vector<Tag> tags;
  std::size_t i = 0;
  while ((i = text.find('<', i)) != std::string::npos) {
    if (partner[i] == std::string::npos) {
      ++i;
      continue;
    }
    tags.push_back({i, partner[i] + 1});
    i = partner[i] + 1;
  }
  return tags;
}

bool isWrappedInTags(const std::string& text, const std::vector<Tag>& tags) {
  return tags.size() >= 2 && tags.front().begin == 0 && tags.back().end == text.size() &&
         tags.front().end < tags.back().begin;
}

std::string tagName(const std::string& tag) {
  std::size_t i = 0;
  while (i < tag.size() && !isAlnum(tag[i])) ++i;
  std::size_t j = i;
  while (j < tag.size() && isAlnum(tag[j])) ++j;
  return lower(tag.substr(i, j - i));
}

// More pairs than any tag of ours has; the rest of a tag is not read, so that pairs sharing one
// long value ("a=a=a=…") cost no more than the tag's length.
constexpr int kMaxAttributePairs = 32;

std::map<std::string, LabelValue> tagAttributes(const std::string& tag) {
  std::map<std::string, LabelValue> attributes;
  // A value runs to the next blank or ">", the same one for every "=" before it: the scan for it
  // only moves forward.
  std::size_t v = 0;
  int pairs = 0;
  for (std::size_t eq = tag.find('='); eq != std::string::npos; eq = tag.find('=', eq + 1)) {
    std::size_t k = eq;
    while (k > 0 && isKeyChar(tag[k - 1])) --k;
    if (v <= eq) {
      v = eq + 1;
      while (v < tag.size() && !isSpace(tag[v]) && tag[v] != '>') ++v;
    }
    if (k == eq || v == eq + 1) continue;
    if (++pairs > kMaxAttributePairs) break;
    attributes[lower(tag.substr(k, eq - k))] = LabelParser::typedValue(tag.substr(eq + 1, v - eq - 1));
  }
  return attributes;
}

// Decimal with an optional fraction and exponent, or hexadecimal after "0x"; nothing else.
std::optional<double> wholeNumber(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const bool negative = !text.empty() && text[0] == '-';
  if (text.size() > i + 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    const std::string digits = text.substr(i + 2);
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    const double value = static_cast<double>(std::strtoull(digits.c_str(), nullptr, 16));
    return negative ? -value : value;
  }
  std::size_t digits = 0;
  std::size_t j = i;
  while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++digits;
  if (j < text.size() && text[j] == '.') {
    ++j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
    std::size_t e = j + 1;
    if (e < text.size() && (text[e] == '-' || text[e] == '+')) ++e;
    const std::size_t start = e;
    while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) ++e;
    if (e == start) return std::nullopt;
    j = e;
  }
  if (j != text.size()) return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

// The longest text parsed: a longer one is cut, with a log line, so that one text from a server
// or a player can only make so many elements. Our own texts are a few hundred bytes.
constexpr std::size_t kMaxTextBytes = 8192;

// The text up to kMaxTextBytes, cut before a character that would cross the bound.
std::string boundedText(const std::string& text) {
  if (text.size() <= kMaxTextBytes) return text;
  std::size_t cut = kMaxTextBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  pf::platformLog(pf::LogLevel::Error, "labelparser # a text of " + std::to_string(text.size()) +
                                           " bytes cut to " + std::to_string(cut));
  return text.substr(0, cut);
}

void addRecord(std::vector<LabelRecord>& records, const std::string& name, const std::map<std::string, LabelValue>& attributes,
               std::optional<std::string> content) {
  LabelRecord record;
  record.labelname = name;
  record.attributes = attributes;
  record.content = std::move(content);
  records.push_back(std::move(record));
}

}  // namespace

const LabelValue* LabelRecord::find(const std::string& key) const {
  auto it = attributes.find(key);
  return it == attributes.end() ? nullptr : &it->second;
}

LabelValue LabelParser::typedValue(const std::string& written) {
  const std::size_t first = written.find_first_of("'\"");
  const std::size_t last = written.find_last_of("'\"");
  if (first != std::string::npos && last > first + 1) return written.substr(first + 1, last - first - 1);
  const std::string word = lower(written);
  if (word == "true") return true;
  if (word == "false") return false;
  if (auto number = wholeNumber(written)) return *number;
  return written;
}

std::string LabelParser::valueText(const LabelValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  const double number = std::get<double>(value);
  char buffer[32];
  if (number == std::floor(number) && std::fabs(number) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(number));
  } else {
    std::snprintf(buffer, sizeof buffer, "%.14g", number);
  }
  return buffer;
}

std::vector<LabelRecord> LabelParser::parse(const std::string& markup, int defaultLabelType) {
  const std::string input = boundedText(markup);
  std::vector<Tag> tags = findTags(input);
  std::string text = input;
  if (!isWrappedInTags(input, tags)) {
    const std::string name = defaultLabelType == kDefaultTypeDiv1 ? "div1" : "div";
    text = "<" + name + ">" + input + "</" + name + ">";
    tags = findTags(text);
  }

  struct Open {
    std::string name;
    std::map<std::string, LabelValue> attributes;
    std::size_t resume;  // where the tag's text continues
  };
  std::vector<Open> stack;
  std::vector<LabelRecord> records;
  auto runOf = [&](const Open& open, std::size_t upTo, bool always) {
    std::string run = text.substr(open.resume, upTo - open.resume);
    if (always) addRecord(records, open.name, open.attributes, std::nullopt);
    else if (!run.empty()) addRecord(records, open.name, open.attributes, run);
  };

  for (const Tag& tag : tags) {
    const std::string raw = text.substr(tag.begin, tag.end - tag.begin);
    const bool closing = raw.size() > 1 && raw[1] == '/';
    const bool selfClosing = !closing && raw.size() > 2 && raw[raw.size() - 2] == '/';
    const std::string name = tagName(raw);
    if (name.empty()) std::puts("labelparser # error: label name not found");

    if (closing) {
      if (stack.empty()) continue;
      Open open = std::move(stack.back());
      stack.pop_back();
      if (open.name != name) {
        std::printf("labelparser # error: label can not match(%s, %s)\n", open.name.c_str(), name.c_str());
        continue;
      }
      runOf(open, tag.begin, false);
      if (!stack.empty()) stack.back().resume = tag.end;
      continue;
    }
    if (!stack.empty()) runOf(stack.back(), tag.begin, false);
    Open open{name, tagAttributes(raw), tag.end};
    if (selfClosing) {
      runOf(open, tag.end, true);
      if (!stack.empty()) stack.back().resume = tag.end;
      continue;
    }
    stack.push_back(std::move(open));
  }
  return records;
}

}  // namespace mj
