#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/Image.h"

struct _TTF_Font;

namespace pf {

// One TrueType face at one pixel size, optionally drawn as its outline only.
class Font {
 public:
  // The CJK face every label falls back to (Debian package fonts-wqy-microhei).
  static const std::string& defaultFontPath();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int size() const { return size_; }
  int outline() const { return outline_; }
  // Distance between two baselines.
  int lineHeight() const;
  int measureWidth(const std::string& utf8) const;
  // How many characters from the start of the text fit in `width` pixels.
  int fittingCharacters(const std::string& utf8, int width) const;
  // The text in one line, coloured; an empty text gives an empty picture.
  Image render(const std::string& utf8, Image::Pixel color) const;

 private:
  friend class FontCache;
  using Bytes = std::shared_ptr<const std::vector<char>>;
  Font(_TTF_Font* font, Bytes bytes, int size, int outline)
      : font_(font), bytes_(std::move(bytes)), size_(size), outline_(outline) {}

  _TTF_Font* font_;
  Bytes bytes_;  // the face file in memory, read by the face as it draws
  int size_;
  int outline_;
};

using FontPtr = std::shared_ptr<Font>;

// Opened faces by file, size and outline. A face file that cannot be opened is logged once and
// gives nothing; labels then draw nothing instead of failing.
class FontCache {
 public:
  // The largest pixel size a face is opened at; larger asks take this one.
  static constexpr int kMaxSize = 512;

  static FontCache& getInstance();
  static void reset();

  // fontFile "" or a name that is no file means the default face.
  FontPtr get(const std::string& fontFile, int size, int outline = 0);

 private:
  // Each face file is read once and shared by its sizes: a face opened on the file itself reads and
  // seeks the file for every glyph it draws.
  Font::Bytes bytesOf(const std::string& path);

  std::map<std::tuple<std::string, int, int>, FontPtr> fonts_;
  std::map<std::string, Font::Bytes> files_;
  std::map<std::string, bool> failed_;
};

}  // namespace pf
