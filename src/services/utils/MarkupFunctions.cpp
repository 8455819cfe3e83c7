/*
 * Builds rich-text tags by joining strings and reads colours from hexadecimal text. Two ways keep
 * a text from forming a tag: getTextWithFontFromat escapes its pieces for the XML widget, and
 * escapeMarkupText swaps the angle brackets for full-width ones.
 */
#include "services/utils/MarkupFunctions.h"

#include "services/utils/TextFunctions.h"
#include "platform/ui/RichText.h"

namespace mj {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads two digits as one byte, so "80" gives 8 * 16 + 0 = 128. The caller must make sure that at
// + 1 is inside the text.
std::optional<std::uint8_t> hexPair(const std::string& text, std::size_t at) {
  int hi = hexDigit(text[at]);
  int lo = hexDigit(text[at + 1]);
  if (hi < 0 || lo < 0) return std::nullopt;
  return static_cast<std::uint8_t>(hi * 16 + lo);
}

}  // namespace

std::string getImageText(const std::string& source, double scale, double rotation) {
  return "<img src=" + source + " scale=" + numberText(scale) + " rotate=" + numberText(rotation) +
         "  />";
}

std::string getColorText(const std::string& color, const std::string& text) {
  return "<div fontcolor=" + color + ">" + text + "</div>";
}

std::string getTextWithFontFromat(const std::string& text, const std::string& color, double size,
                                  const std::string& face) {
  // The pieces are plain text (often a player's nickname): escaped, they can never become a tag.
  using pf::RichText;
  return "<font size='" + numberText(size) + "' face='" + RichText::escape(face) + "' color='" +
         RichText::escape(color) + "'>" + RichText::escape(text) + "</font>";
}

std::optional<ConfigColor> convertColor(const std::string& text) {
  if (text.size() < 6) return std::nullopt;
  // Counting from the end skips a leading "#" or other prefix: "#ff8000" has 7 characters, so the
  // pairs start at 1 and give 255, 128, 0.
  const std::size_t at = text.size() - 6;
  auto r = hexPair(text, at);
  auto g = hexPair(text, at + 2);
  auto b = hexPair(text, at + 4);
  if (!r || !g || !b) return std::nullopt;
  return ConfigColor{*r, *g, *b, 255};
}

std::string escapeMarkupText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Going byte by byte is enough in UTF-8, where the bytes of a longer character never equal "<"
  // or ">".
  for (char c : text) {
    if (c == '<') out += "＜";
    else if (c == '>') out += "＞";
    else out += c;
  }
  return out;
}

}  // namespace mj
