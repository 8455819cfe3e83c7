/*
 * Parses a bitmap font into glyph, kerning and page tables, then measures and draws text with
 * them. loadFont shares each parsed font through a cache, and create gives a label either that
 * font or a child Label that shows the text in its place. Setting the string runs relayout, whose
 * content size draw later uses to place the first line. relayout and draw walk the text by the
 * same pen rules, so a change to one must be made in the other, or the measured size no longer
 * fits what is drawn.
 */
#include "platform/render/BitmapFontLabel.h"

#include <algorithm>
#include <sstream>

#include "platform/base/PlatformLog.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Label.h"
#include "platform/render/TextureCache.h"

namespace pf {
namespace {

constexpr float kFallbackSize = 24;

std::map<std::string, std::shared_ptr<const BitmapFontLabel::Font>>& fontCache() {
  static std::map<std::string, std::shared_ptr<const BitmapFontLabel::Font>> cache;
  return cache;
}

// key=value pairs of one description line; quoted values lose their quotes.
std::map<std::string, std::string> fieldsOf(const std::string& line) {
  std::map<std::string, std::string> out;
  // Parsing starts at the first space, which skips the tag, such as "char"; a line without a space
  // gives no fields.
  std::size_t i = line.find(' ');
  while (i != std::string::npos && i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const auto eq = line.find('=', i);
    if (eq == std::string::npos) break;
    const std::string key = line.substr(i, eq - i);
    std::size_t end;
    std::string value;
    // Quotes let a value hold spaces: file="my font.png" gives my font.png. A missing closing
    // quote takes the rest of the line and ends the loop, as end is then npos.
    if (eq + 1 < line.size() && line[eq + 1] == '"') {
      end = line.find('"', eq + 2);
      value = line.substr(eq + 2, (end == std::string::npos ? line.size() : end) - eq - 2);
      if (end != std::string::npos) ++end;
    } else {
      end = line.find(' ', eq + 1);
      value = line.substr(eq + 1, (end == std::string::npos ? line.size() : end) - eq - 1);
    }
    out[key] = value;
    i = end;
  }
  return out;
}

float num(const std::map<std::string, std::string>& f, const char* key) {
  const auto it = f.find(key);
  // A missing or non-numeric field reads as 0. Code points survive the trip through float, which
  // holds whole numbers exactly up to 16777216, above the highest code point 0x10FFFF.
  return it == f.end() ? 0.0f : std::strtof(it->second.c_str(), nullptr);
}

std::vector<char32_t> codepoints(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    // The lead byte gives the length of the UTF-8 sequence.
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    // For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is 233, U+00E9. A sequence cut off by the
    // end of the text stops early instead of reading past it.
    char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

}  // namespace

std::shared_ptr<const BitmapFontLabel::Font> BitmapFontLabel::loadFont(const std::string& fntFile) {
  const std::string key = TextureCache::keyFor(fntFile);
  // A cached null is returned as well, so a font that failed is neither read nor logged again
  // until the cache is cleared.
  if (auto it = fontCache().find(key); it != fontCache().end()) return it->second;
  auto font = std::make_shared<Font>();
  if (FileUtils::getInstance().isFileExist(key)) {
    // Page files are named relative to the description: "fonts/a.fnt" gives "fonts/". Without a
    // slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = key.substr(0, key.find_last_of('/') + 1);
    std::istringstream in(FileUtils::getInstance().getStringFromFile(key));
    for (std::string line; std::getline(in, line);) {
      // Files with CRLF line ends would otherwise leave the '\r' on the last unquoted value.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const auto f = fieldsOf(line);
      // The space in each prefix matters: it keeps a "chars" or "kernings" count line from being
      // taken for an entry.
      if (line.rfind("common ", 0) == 0) {
        font->lineHeight = num(f, "lineHeight");
        font->base = num(f, "base");
      } else if (line.rfind("page ", 0) == 0 && f.count("file")) {
        font->pages[static_cast<int>(num(f, "id"))] = TextureCache::getInstance().addImage(folder + f.at("file"));
      } else if (line.rfind("char ", 0) == 0) {
        font->glyphs[static_cast<char32_t>(num(f, "id"))] =
            Glyph{Rect(num(f, "x"), num(f, "y"), num(f, "width"), num(f, "height")), num(f, "xoffset"),
                  num(f, "yoffset"), num(f, "xadvance"), static_cast<int>(num(f, "page"))};
      } else if (line.rfind("kerning ", 0) == 0) {
        font->kerning[{static_cast<char32_t>(num(f, "first")), static_cast<char32_t>(num(f, "second"))}] =
            num(f, "amount");
      }
    }
  }
  std::shared_ptr<const Font> result = font->glyphs.empty() ? nullptr : std::shared_ptr<const Font>(font);
  if (!result) platformLog(LogLevel::Error, "bitmap font not loaded: " + fntFile);
  fontCache()[key] = result;
  return result;
}

// Labels hold their own reference to their font, so existing ones keep drawing; only later loads
// read the file again.
void BitmapFontLabel::clearFontCache() { fontCache().clear(); }

BitmapFontLabel::BitmapFontLabel() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

BitmapFontLabelPtr BitmapFontLabel::create(const std::string& fntFile, const std::string& text) {
  auto label = std::make_shared<BitmapFontLabel>();
  label->font_ = loadFont(fntFile);
  if (!label->font_) {
    auto stand = Label::createWithSystemFont("", "", kFallbackSize);
    // A zero anchor puts the child's corner, not its centre, on the label's origin, so the two
    // boxes coincide.
    stand->setAnchorPoint(Vec2());
    label->fallback_ = stand;
    label->addChild(stand);
  }
  // This comes last because relayout needs either font_ or fallback_ to be set.
  label->setString(text);
  return label;
}

void BitmapFontLabel::setString(const std::string& text) {
  text_ = text;
  relayout();
  markChanged();
}

void BitmapFontLabel::relayout() {
  if (fallback_) {
    // The cast holds because create stores nothing but a Label in fallback_.
    static_cast<Label&>(*fallback_).setString(text_);
    setContentSize(fallback_->getContentSize());
    return;
  }
  float x = 0, widest = 0;
  int lines = 1;
  char32_t prev = 0;
  for (char32_t c : codepoints(text_)) {
    if (c == '\n') {
      // The width is that of the widest line. With advances 10, 12 and 9, a kerning of -1 between
      // a and b and a line height of 20, "ab\nc" measures 21 by 40.
      widest = std::max(widest, x);
      x = 0;
      ++lines;
      // Kerning must not reach across a line break.
      prev = 0;
      continue;
    }
    const auto g = font_->glyphs.find(c);
    // A character without a glyph takes no room and leaves prev alone, so its neighbours are
    // kerned as if they touched.
    if (g == font_->glyphs.end()) continue;
    if (auto k = font_->kerning.find({prev, c}); k != font_->kerning.end()) x += k->second;
    x += g->second.xAdvance;
    prev = c;
  }
  setContentSize(Size(std::max(widest, x), font_->lineHeight * static_cast<float>(lines)));
}

void BitmapFontLabel::draw(Renderer& renderer, const Mat& transform) {
  // Without a font the child label carries the text.
  if (!font_) return;
  const Color4B c = tint();
  const float height = getContentSize().height;
  float x = 0, top = height;  // the top of the current line, y up
  char32_t prev = 0;
  for (char32_t ch : codepoints(text_)) {
    if (ch == '\n') {
      x = 0;
      top -= font_->lineHeight;
      prev = 0;
      continue;
    }
    const auto g = font_->glyphs.find(ch);
    if (g == font_->glyphs.end()) continue;
    const Glyph& glyph = g->second;
    if (auto k = font_->kerning.find({prev, ch}); k != font_->kerning.end()) x += k->second;
    prev = ch;
    const auto page = font_->pages.find(glyph.page);
    // A glyph without a usable page image or with no width, such as a space, draws nothing but
    // still moves the pen below.
    if (page != font_->pages.end() && page->second && page->second->width() > 0 && glyph.rect.size.width > 0) {
      const float tw = static_cast<float>(page->second->width()), th = static_cast<float>(page->second->height());
      const float u0 = glyph.rect.getMinX() / tw, u1 = glyph.rect.getMaxX() / tw;
      const float v0 = glyph.rect.getMinY() / th, v1 = glyph.rect.getMaxY() / th;
      const float l = x + glyph.xOffset, r = l + glyph.rect.size.width;
      // Font offsets count down from the line's top while y points up, hence the subtraction: top
      // 40, yOffset 3 and height 14 give t = 37 and b = 23.
      const float t = top - glyph.yOffset, b = t - glyph.rect.size.height;
      // Corners run from bottom left round to top left. The bottom ones take v1, because v grows
      // downwards in the page image.
      const RenderVertex q[4] = {vertex(transform, l, b, u0, v1, c), vertex(transform, r, b, u1, v1, c),
                                 vertex(transform, r, t, u1, v0, c), vertex(transform, l, t, u0, v0, c)};
      renderer.drawQuad(page->second, q, getBlendMode(), isGreyShaded());
    }
    x += glyph.xAdvance;
  }
}

}  // namespace pf
