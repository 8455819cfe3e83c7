#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/render/DrawableNode.h"
#include "platform/render/Texture.h"

namespace pf {

class BitmapFontLabel;
using BitmapFontLabelPtr = std::shared_ptr<BitmapFontLabel>;

// Text drawn from a bitmap font: a ".fnt" description (the text form: common, page, char and
// kerning lines) and its page images. A font that cannot be read is logged once and the text is
// drawn with the default TrueType face instead, so it stays readable. Anchor: the centre.
class BitmapFontLabel : public DrawableNode {
 public:
  struct Glyph {
    Rect rect;  // in the page image, pixels from the top-left
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
  };
  struct Font {
    float lineHeight = 0;
    float base = 0;
    std::map<int, TexturePtr> pages;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
  };

  static BitmapFontLabelPtr create(const std::string& fntFile, const std::string& text);
  // The parsed font, cached by file; nothing when the file is missing or has no glyphs.
  static std::shared_ptr<const Font> loadFont(const std::string& fntFile);
  static void clearFontCache();

  BitmapFontLabel();
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  bool usesFallbackFace() const { return !font_; }

  void draw(Renderer& renderer, const Mat& transform) override;

 private:
  void relayout();

  std::string text_;
  std::shared_ptr<const Font> font_;
  NodePtr fallback_;  // a TrueType label standing in for a font that did not load
};

}  // namespace pf
