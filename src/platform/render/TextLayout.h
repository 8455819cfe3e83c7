#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace pf {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// How a label lays out and draws its text.
struct TextStyle {
  std::string fontFile;  // "" or a missing file: the default CJK face
  int fontSize = 24;
  Image::Pixel color{255, 255, 255, 255};
  int outlineSize = 0;  // pixels of outline around every glyph; 0 none
  Image::Pixel outlineColor{0, 0, 0, 255};
  TextHAlignment hAlign = TextHAlignment::Left;
  TextVAlignment vAlign = TextVAlignment::Top;
  // Lines wrap at this width (0: only at line breaks). A box's width (above 0) wraps the text and
  // fixes the picture's width; its height (above 0) fixes the picture's height, 0 leaves it to the
  // text.
  int wrapWidth = 0;
  int boxWidth = 0;
  int boxHeight = 0;
};

// Breaks, measures and draws multi-line text; the work behind labels and text measurement.
class TextLayout {
 public:
  // The largest picture drawn, in pixels each way, so a label's memory stays bounded whatever its
  // text: lines below it are not drawn and a line wider than it is cut.
  static constexpr int kMaxPictureSide = 4096;

  struct Result {
    Image image;
    int width = 0;  // the label's content size
    int height = 0;
    std::vector<std::string> lines;
    bool cut = false;  // the text did not fit the largest picture
  };

  // Lines of the text after wrapping: at "\n", then at the last blank before an overflowing Latin
  // word, else before the first character that overflows (CJK text has no blanks; a closing mark
  // takes the character before it along).
  static std::vector<std::string> breakLines(const std::string& text, const TextStyle& style);
  // A closing mark ("。", "，", "）" …), which never starts a wrapped line: the character before it
  // goes down with it.
  static bool startsNoLine(const std::string& character);
  // The size the drawn text takes, without drawing it.
  static Result measure(const std::string& text, const TextStyle& style);
  static Result render(const std::string& text, const TextStyle& style);
  // The memory a picture of that size takes (four bytes a pixel).
  static std::size_t pictureBytes(int width, int height);
  // The text cut to its first lines, as many as a picture of at most `bytes` holds ("" when not even
  // one does); the text itself when its picture fits. A box's picture keeps the box's size whatever
  // its text, so a boxed text is given back as it is.
  static std::string firstLinesWithin(const std::string& text, const TextStyle& style, std::size_t bytes);

 private:
  static Result layout(const std::string& text, const TextStyle& style, bool draw);
};

}  // namespace pf
