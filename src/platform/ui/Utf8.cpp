/*
 * Steps through UTF-8 text with charLength, which split, length and prefix share, so they agree on
 * where each character begins. dropLast is built on length and prefix, and append goes the other
 * way, from a code point to bytes.
 */
#include "platform/ui/Utf8.h"

namespace pf {

namespace {
// Bytes of the character starting at text[i], never past the end.
std::size_t charLength(const std::string& text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  // The high bits of the first byte tell the length: 0xE4 >> 4 is 0xE, so 3 bytes. A stray
  // continuation byte such as 0x80 fits no pattern and counts as 1.
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A character cut off by the end counts byte by byte. The result is at least 1, so the callers'
  // loops move on.
  if (i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}
}  // namespace

std::vector<std::string> Utf8::split(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = charLength(text, i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

std::size_t Utf8::length(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += charLength(text, i)) ++count;
  return count;
}

std::string Utf8::prefix(const std::string& text, std::size_t count) {
  std::size_t i = 0;
  // A count beyond the text's length stops at the end and gives the whole text.
  for (; i < text.size() && count > 0; --count) i += charLength(text, i);
  return text.substr(0, i);
}

void Utf8::append(std::string& out, unsigned long cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return;
  }
  if (cp > 0x10FFFF) return;
  // Leading byte, then six bits per continuation byte.
  const int extra = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
  static const unsigned char lead[] = {0, 0xC0, 0xE0, 0xF0};
  // U+4E07 needs two continuation bytes: the top bits give 0xE4, then the two groups of six give
  // 0xB8 and 0x87.
  out += static_cast<char>(lead[extra] | (cp >> (6 * extra)));
  for (int k = extra - 1; k >= 0; --k) out += static_cast<char>(0x80 | ((cp >> (6 * k)) & 0x3F));
}

std::string Utf8::dropLast(const std::string& text) {
  const std::size_t n = length(text);
  // n is unsigned, so n - 1 would wrap round for an empty text.
  return n == 0 ? text : prefix(text, n - 1);
}

}  // namespace pf
