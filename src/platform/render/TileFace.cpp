/*
 * Draws a tile as a blank face with text over it, and maps frame names to the ids it draws. Both
 * directions rest on the same tables: an entry's position gives the id, so the characters, words
 * and colours of a suit or honour must stay in the same order.
 */
#include "platform/render/TileFace.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/render/TextLayout.h"

namespace pf {
namespace {

constexpr Image::Pixel kIvory{250, 246, 232, 255};
constexpr Image::Pixel kEdge{150, 128, 96, 255};
constexpr Image::Pixel kInk{25, 25, 60, 255};
constexpr Image::Pixel kRed{190, 30, 30, 255};
constexpr Image::Pixel kGreen{20, 120, 60, 255};
constexpr Image::Pixel kBlue{30, 60, 160, 255};
constexpr Image::Pixel kPurple{120, 40, 140, 255};

const std::array<const char*, 9> kNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
const std::array<const char*, 3> kSuitChars = {"万", "索", "筒"};
const std::array<const char*, 3> kSuitWords = {"wan", "tiao", "tong"};
const std::array<Image::Pixel, 3> kSuitColors = {kRed, kGreen, kBlue};
const std::array<const char*, 15> kHonourNames = {"东", "南", "西", "北", "中", "发", "白", "春",
                                                  "夏", "秋", "冬", "梅", "兰", "竹", "菊"};
const std::array<const char*, 15> kHonourWords = {"dong",    "nan",     "xi",      "bei",    "zhong",
                                                  "fa",      "baiban",  "chunhua", "xiahua", "qiuhua",
                                                  "donghua", "meihua",  "lanhua",  "zhuhua", "juhua"};

// The ids follow kHonourNames from 28 on: 32 to 34 are its entries 4 to 6, and those from 35 up
// share one colour.
Image::Pixel honourColor(int id) {
  if (id == 32) return kRed;
  if (id == 33) return kGreen;
  if (id == 34) return kBlue;
  return id >= 35 ? kPurple : kInk;
}

// Ivory face with rounded corners and a darker rim.
void drawBlank(Image& img) {
  const int w = img.width(), h = img.height();
  const int r = std::max(2, w / 8);
  // Measures the distance to the nearest point of the rectangle left after taking r off each side,
  // so only the corners are rounded. At width 60, r is 7; an inset of 2 leaves radius 5 and thus a
  // rim two pixels wide. Pixels outside both shapes are not written.
  auto inside = [&](int x, int y, int inset) {
    const int rr = r - inset;
    const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
    const int dx = x - cx, dy = y - cy;
    return x >= inset && y >= inset && x < w - inset && y < h - inset && dx * dx + dy * dy <= rr * rr;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (inside(x, y, 2)) img.setPixel(x, y, kIvory);
      else if (inside(x, y, 0)) img.setPixel(x, y, kEdge);
    }
}

void drawText(Image& img, const std::string& text, int size, Image::Pixel color, int centreY) {
  TextStyle style;
  style.fontSize = std::max(6, size);
  style.color = color;
  const TextLayout::Result r = TextLayout::render(text, style);
  // Centred by the measured text size: a text 33 wide on a face 60 wide starts at x = 13.
  img.blendFrom(r.image, (img.width() - r.width) / 2, centreY - r.height / 2);
}

}  // namespace

Image TileFace::create(int tileId, int width, int height) {
  Image img(std::max(8, width), std::max(8, height));
  drawBlank(img);
  const int h = img.height();
  if (tileId >= 1 && tileId <= 27) {
    // Id 14 gives suit 1 and number 4, so "五" is drawn above "索". At height 84 the numeral has
    // size 33 around y = 25, and the suit character size 30 around y = 58.
    const int suit = (tileId - 1) / 9, number = (tileId - 1) % 9;
    drawText(img, kNumerals[number], h * 2 / 5, kInk, h * 3 / 10);
    drawText(img, kSuitChars[suit], h * 9 / 25, kSuitColors[suit], h * 7 / 10);
  } else if (tileId >= 28 && tileId <= 42) {
    drawText(img, kHonourNames[tileId - 28], h * 14 / 25, honourColor(tileId), h / 2);
  }
  return img;
}

int TileFace::tileIdForFrameName(const std::string& frameName) {
  std::string s = frameName;
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  const std::string prefix = "majiang_", suffix = ".png";
  // The length is tested first, so that prefix and suffix cannot overlap and a middle part is
  // left; "majiang_.png" is refused here.
  if (s.size() <= prefix.size() + suffix.size() || s.compare(0, prefix.size(), prefix) != 0 ||
      s.compare(s.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  s = s.substr(prefix.size(), s.size() - prefix.size() - suffix.size());
  std::size_t i = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  // At least one digit and then an underscore are required, but the number itself does not affect
  // the id.
  if (i == 0 || i >= s.size() || s[i] != '_') return 0;
  const std::string icon = s.substr(i + 1);
  for (std::size_t k = 0; k < kHonourWords.size(); ++k)
    if (icon == kHonourWords[k]) return 28 + static_cast<int>(k);
  if (icon.size() < 2 || icon[0] < '1' || icon[0] > '9') return 0;
  // The rest must equal a suit word exactly: "5wan" gives 0 * 9 + 5 = 5, and "9tong" gives 2 * 9 +
  // 9 = 27.
  for (std::size_t suit = 0; suit < kSuitWords.size(); ++suit)
    if (icon.substr(1) == kSuitWords[suit]) return static_cast<int>(suit) * 9 + (icon[0] - '0');
  return 0;
}

}  // namespace pf
