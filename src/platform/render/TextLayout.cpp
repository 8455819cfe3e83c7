/*
 * Breaks label text into lines, measures them and draws them into a picture. measure() and
 * render() share layout(), so both give the same lines and size; only the drawing is left out when
 * measuring. breakLines() splits at newlines and wraps each paragraph to the width available.
 * firstLinesWithin() builds on measure() to shorten a text whose picture would take too many
 * bytes.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <iterator>

#include "platform/render/Font.h"

namespace pf {
namespace {

// The lead byte 0xE4 gives 3. A stray continuation byte counts as 1, so callers move forward even
// in malformed text.
std::size_t utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The first `count` characters of the text.
std::string firstCharacters(const std::string& text, int count) {
  std::size_t bytes = 0;
  // A character cut off at the end can push bytes past the text's size; substr() then stops at the
  // end.
  for (int i = 0; i < count && bytes < text.size(); ++i) bytes += utf8Length(static_cast<unsigned char>(text[bytes]));
  return text.substr(0, bytes);
}

// Where the text's last character starts.
std::size_t lastCharacterStart(const std::string& text) {
  // Bytes of the form 10xxxxxx continue a character, so the walk back stops at the first byte that
  // is not one. An empty text gives 0.
  std::size_t start = text.size();
  while (start > 0 && (static_cast<unsigned char>(text[--start]) & 0xC0) == 0x80) {
  }
  return start;
}

// Digits and ASCII punctuation count as word characters too. Bytes of multi-byte characters do
// not, so Chinese text may break between any two characters that the closing-mark rule allows.
bool isWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x80 && !std::isspace(u);
}

// Greedy wrap of one paragraph (no "\n" inside).
void wrapParagraph(const Font& font, const std::string& para, int maxWidth, std::vector<std::string>& out) {
  std::string line;
  for (std::size_t i = 0; i < para.size();) {
    const std::size_t n = std::min(utf8Length(static_cast<unsigned char>(para[i])), para.size() - i);
    const std::string ch = para.substr(i, n);
    i += n;
    if (line.empty() && ch == " " && !out.empty()) continue;  // no blank at the start of a wrapped line
    // An empty line takes its first character even if that alone is too wide; otherwise a very
    // narrow width would produce empty lines.
    if (line.empty() || font.measureWidth(line + ch) <= maxWidth) {
      line += ch;
      continue;
    }
    // Overflow: keep a Latin word whole when the line has a blank to break at.
    std::string carry;
    // When "l" overflows "hello wor", the line is cut to "hello", "wor" is carried over and the
    // next line starts as "worl". A blank at position 0 is no break point, since it would leave an
    // empty line.
    const auto blank = line.rfind(' ');
    if (isWordChar(ch[0]) && isWordChar(line.back()) && blank != std::string::npos && blank > 0) {
      carry = line.substr(blank + 1);
      line.erase(blank);
    } else if (TextLayout::startsNoLine(ch) && lastCharacterStart(line) > 0) {
      // The last character moves down together with the closing mark, so the new line does not
      // begin with the mark. A line of one character is left alone, as it would become empty.
      const std::size_t last = lastCharacterStart(line);
      carry = line.substr(last);
      line.erase(last);
    }
    out.push_back(line);
    // A blank that overflows is dropped, as the line break takes its place.
    line = ch == " " && carry.empty() ? std::string() : carry + ch;
  }
  // An empty paragraph ends up here with an empty line, which keeps blank lines in the text.
  out.push_back(line);
}

}  // namespace

bool TextLayout::startsNoLine(const std::string& character) {
  static const char* const kMarks[] = {"。", "，", "、", "；", "：", "？", "！", "）", "」", "』", "”", "’", "》", "…"};
  return std::any_of(std::begin(kMarks), std::end(kMarks), [&](const char* mark) { return character == mark; });
}

std::vector<std::string> TextLayout::breakLines(const std::string& text, const TextStyle& style) {
  std::vector<std::string> lines;
  // Wider than the largest picture is cut anyway; wrapping there keeps each line's measuring short.
  // A box's width wraps the text, also when its height is left to the text (a height of 0).
  const int maxWidth = std::min(style.boxWidth > 0 ? style.boxWidth : style.wrapWidth, kMaxPictureSide);
  FontPtr font = FontCache::getInstance().get(style.fontFile, style.fontSize);
  std::size_t start = 0;
  for (;;) {
    const auto nl = text.find('\n', start);
    const std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (maxWidth > 0 && font) {
      std::vector<std::string> wrapped;
      // The outline takes its size from both sides, so the glyphs get that much less room.
      wrapParagraph(*font, para, maxWidth - 2 * style.outlineSize, wrapped);
      lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    } else {
      lines.push_back(para);
    }
    // Text ending in a newline runs once more with an empty paragraph: "a\n" gives two lines.
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

TextLayout::Result TextLayout::measure(const std::string& text, const TextStyle& style) {
  return layout(text, style, false);
}

TextLayout::Result TextLayout::render(const std::string& text, const TextStyle& style) {
  return layout(text, style, true);
}

std::size_t TextLayout::pictureBytes(int width, int height) {
  // The sides are widened before multiplying, so the product is not computed in int, where it
  // could overflow.
  return width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 : 0;
}

std::string TextLayout::firstLinesWithin(const std::string& text, const TextStyle& style, std::size_t bytes) {
  const Result whole = measure(text, style);
  const bool box = style.boxWidth > 0 && style.boxHeight > 0;
  // A full box has a fixed size, so dropping lines would save nothing.
  if (box || pictureBytes(whole.width, whole.height) <= bytes) return text;
  FontPtr font = FontCache::getInstance().get(style.fontFile, style.fontSize);
  // Past the check above, the whole picture has more than zero bytes, so its width is positive and
  // this does not divide by zero. At width 100 a row takes 400 bytes, and 20000 bytes allow 50
  // rows.
  const std::size_t rows = bytes / pictureBytes(whole.width, 1);
  const auto margin = static_cast<std::size_t>(2 * style.outlineSize);
  if (!font || font->lineHeight() <= 0 || rows <= margin) return "";
  // With those 50 rows, an outline of 1 and a line height of 20, (50 - 2) / 20 gives 2 lines. The
  // earlier test of rows against margin keeps this unsigned subtraction from wrapping round.
  const std::size_t fit = std::min(whole.lines.size(), (rows - margin) / static_cast<std::size_t>(font->lineHeight()));
  std::string cut;
  // Lines made by wrapping are joined with real newlines, so the returned text keeps these breaks.
  for (std::size_t i = 0; i < fit; ++i) cut += (i > 0 ? "\n" : "") + whole.lines[i];
  return cut;
}

TextLayout::Result TextLayout::layout(const std::string& text, const TextStyle& style, bool draw) {
  Result r;
  const bool box = style.boxWidth > 0 && style.boxHeight > 0;
  FontPtr font = FontCache::getInstance().get(style.fontFile, style.fontSize);
  // Empty text in a full box still gets a picture of the box's size; without a box the result
  // stays empty.
  if (!font || (text.empty() && !box)) return r;

  r.lines = breakLines(text, style);
  const int o = style.outlineSize;
  const int lineH = font->lineHeight();
  std::vector<int> widths;
  int widest = 0;
  for (const auto& line : r.lines) {
    widths.push_back(font->measureWidth(line) + 2 * o);
    widest = std::max(widest, widths.back());
  }
  // The outline is added once for the whole block, not per line: three lines of 20 with an outline
  // of 2 need 64 rows.
  const int textH = static_cast<int>(r.lines.size()) * lineH + 2 * o;
  r.width = style.boxWidth > 0 ? style.boxWidth : widest;
  r.height = box ? style.boxHeight : textH;
  if (r.width > kMaxPictureSide || r.height > kMaxPictureSide) {
    r.cut = true;
    r.width = std::min(r.width, kMaxPictureSide);
    r.height = std::min(r.height, kMaxPictureSide);
  }
  if (!draw) return r;

  r.image = Image(r.width, r.height);
  FontPtr outlineFont = o > 0 ? FontCache::getInstance().get(style.fontFile, style.fontSize, o) : nullptr;
  int y = 0;
  // Text taller than the picture gets a negative y: five lines of 20 in a height of 50 start at
  // -25. The loop below then skips the first line, which ends at -5, and draws the second in part.
  if (style.vAlign == TextVAlignment::Center) y = (r.height - textH) / 2;
  if (style.vAlign == TextVAlignment::Bottom) y = r.height - textH;
  for (std::size_t i = 0; i < r.lines.size() && y < r.height; ++i, y += lineH) {
    if (y + lineH + 2 * o <= 0) continue;
    // A line wider than the picture is drawn from its start as far as it fits.
    const bool wide = widths[i] > r.width;
    const std::string line =
        wide ? firstCharacters(r.lines[i], font->fittingCharacters(r.lines[i], r.width - 2 * o)) : r.lines[i];
    int x = 0;
    // A line that is too wide stays at x = 0 whatever the alignment, so its beginning remains
    // visible.
    if (!wide && style.hAlign == TextHAlignment::Center) x = (r.width - widths[i]) / 2;
    if (!wide && style.hAlign == TextHAlignment::Right) x = r.width - widths[i];
    // The outline is drawn first and the fill goes over it, moved by o because the outlined glyphs
    // extend that far to the left and top.
    if (outlineFont) r.image.blendFrom(outlineFont->render(line, style.outlineColor), x, y);
    r.image.blendFrom(font->render(line, style.color), x + o, y + o);
  }
  return r;
}

}  // namespace pf
