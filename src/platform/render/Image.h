#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pf {

// An RGBA picture in memory, 8 bits per channel, straight (not premultiplied) alpha, rows top to
// bottom. Everything the renderer draws starts as one of these: decoded files, text, placeholders.
class Image {
 public:
  struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
  };

  Image() = default;
  Image(int width, int height);
  Image(int width, int height, Pixel fill);

  // The most pixels a decoded picture may have (64 MiB as RGBA): what the header declares is
  // checked before decoding, so a small file cannot claim a huge picture.
  static constexpr std::int64_t kMaxPixels = 4096 * 4096;

  // Decodes PNG and JPEG, the formats whose size is read before decoding; nothing on bad data,
  // on other formats and on a picture of more than kMaxPixels.
  static std::optional<Image> decode(const std::string& bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  const std::uint8_t* data() const { return pixels_.data(); }
  std::uint8_t* data() { return pixels_.data(); }

  Pixel pixel(int x, int y) const;
  void setPixel(int x, int y, Pixel p);
  void fillRect(int x, int y, int w, int h, Pixel p);
  // Draws src over this picture with source-over blending, top-left corner at (x, y).
  void blendFrom(const Image& src, int x, int y);
  // Colours multiplied by the tint (alpha included), as text drawn in white is coloured.
  void tint(Pixel color);
  // Luminance copy with the same alpha; the renderer's stand-in for a grey shader.
  Image greyed() const;

  bool savePng(const std::string& path) const;
  bool saveJpeg(const std::string& path, int quality = 90) const;
  // Saves by extension: ".jpg"/".jpeg" as JPEG, anything else as PNG.
  bool saveToFile(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace pf
