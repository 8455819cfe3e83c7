#include "platform/render/PlaceholderImage.h"

#include <algorithm>
#include <functional>

#include "platform/render/TextLayout.h"

namespace pf {
namespace {

constexpr int kHeight = 64;
constexpr int kMinWidth = 64;
constexpr int kMaxWidth = 320;
constexpr int kFontSize = 14;

// A mid-bright colour that differs from name to name.
Image::Pixel tintFor(const std::string& stem) {
  const std::size_t h = std::hash<std::string>{}(stem);
  // Seven hash bits give 0 to 127, so a channel runs from 70 to 197 and always fits a byte.
  auto channel = [&](int shift) { return static_cast<std::uint8_t>(70 + ((h >> shift) & 0x7F)); };
  return {channel(0), channel(8), channel(16), 230};
}

}  // namespace

std::string PlaceholderImage::stemOf(const std::string& name) {
  std::string s = name;
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  if (const auto slash = s.find_last_of("/\\"); slash != std::string::npos) s.erase(0, slash + 1);
  // Runs after the folder is cut, so a dot in a folder name does no harm. A leading dot stays:
  // ".png" is kept whole.
  if (const auto dot = s.rfind('.'); dot != std::string::npos && dot > 0) s.erase(dot);
  return s.empty() ? "?" : s;
}

Image PlaceholderImage::create(const std::string& name) {
  const std::string stem = stemOf(name);
  TextStyle style;
  style.fontSize = kFontSize;
  style.outlineSize = 1;
  style.outlineColor = {0, 0, 0, 255};
  style.hAlign = TextHAlignment::Center;
  style.wrapWidth = kMaxWidth - 8;
  const TextLayout::Result text = TextLayout::render(stem, style);
  // Text 20 wide gives the minimum 64, text 100 wide gives 112.
  const int width = std::clamp(text.width + 12, kMinWidth, kMaxWidth);
  const int height = std::max(kHeight, text.height + 8);

  const Image::Pixel fill = tintFor(stem);
  Image img(width, height, fill);
  const Image::Pixel edge{static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
                          static_cast<std::uint8_t>(fill.b / 2), 255};
  img.fillRect(0, 0, width, 2, edge);
  img.fillRect(0, height - 2, width, 2, edge);
  img.fillRect(0, 0, 2, height, edge);
  img.fillRect(width - 2, 0, 2, height, edge);
  img.blendFrom(text.image, (width - text.width) / 2, (height - text.height) / 2);
  return img;
}

}  // namespace pf
