#pragma once
#include <memory>
#include <string>

#include "platform/render/DrawableNode.h"
#include "platform/render/TextEffects.h"
#include "platform/render/TextLayout.h"

namespace pf {

class Label;
using LabelPtr = std::shared_ptr<Label>;

// Text drawn with a TrueType face (the CJK default face when the font names no file). Its content
// size is the text's measured size, or the dimensions when a box is set; its anchor the centre.
class Label : public DrawableNode {
 public:
  static LabelPtr create();
  static LabelPtr createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
  // System font names are not files; every one of them draws with the default face.
  static LabelPtr createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::Left,
                                       TextVAlignment vAlign = TextVAlignment::Top);

  Label();

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontFile(const std::string& fontFile);
  const std::string& getFontFile() const { return style_.fontFile; }
  void setFontSize(float size);
  float getFontSize() const { return static_cast<float>(style_.fontSize); }
  // The colour the glyphs are drawn in (the node colour tints on top of it).
  void setTextColor(const Color4B& color);
  Color4B getTextColor() const;
  void enableOutline(const Color4B& color, int outlineSize);
  void disableOutline();
  // A copy of the text behind it, moved by the offset (x right, y up) and blurred by the radius.
  void enableShadow(const Color4B& color, const Size& offset, int blurRadius = 0);
  void disableShadow();
  // A soft halo of the colour around every glyph.
  void enableGlow(const Color4B& color);
  void disableGlow();
  const TextEffects& getEffects() const { return effects_; }
  // A box of this size (0 by 0: none); its width wraps the text, a height of 0 follows the text.
  void setDimensions(float width, float height);
  Size getDimensions() const;
  // Wrap width without a fixed box (0: no wrapping).
  void setWidth(float width);
  void setAlignment(TextHAlignment hAlign);
  void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
  TextHAlignment getHorizontalAlignment() const { return style_.hAlign; }
  TextVAlignment getVerticalAlignment() const { return style_.vAlign; }
  // Lines after wrapping.
  int getLineCount() const;
  const TextStyle& getStyle() const { return style_; }
  // The memory of the picture drawn last (0 before the first drawing).
  std::size_t getPictureBytes() const;

  void draw(Renderer& renderer, const Mat& transform) override;

 private:
  // Measures at once (views lay out by the content size); the picture is drawn when next needed.
  void relayout();

  std::string text_;
  TextStyle style_;
  TexturePtr texture_;
  bool dirty_ = true;
  TextEffects effects_;  // drawn around the text, outside the content size
};

}  // namespace pf
