#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace pf {

// Character-wise work on UTF-8 text (lengths and cuts count characters, not bytes).
class Utf8 {
 public:
  // The characters of the text, each as its own UTF-8 piece; a broken byte counts as one character.
  static std::vector<std::string> split(const std::string& text);
  static std::size_t length(const std::string& text);
  // The first `count` characters.
  static std::string prefix(const std::string& text, std::size_t count);
  // Appends the UTF-8 form of a code point (nothing for one beyond U+10FFFF).
  static void append(std::string& out, unsigned long codePoint);
  // The text without its last character.
  static std::string dropLast(const std::string& text);
};

}  // namespace pf
