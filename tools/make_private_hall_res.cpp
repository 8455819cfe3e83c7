// Writes the generated art of the private hall into res/: the atlas of the own-room and search
// tiles, the invite panel with its WeChat and QQ buttons and the bottom bar's icons, and the default
// scene background that the hall shows. The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> private_hall
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::drawText;
using artsheet::fillEllipse;
using artsheet::fillRound;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kWhite{255, 255, 255, 255};
const Px kCream{252, 240, 212, 255};
const Px kGold{255, 214, 96, 255};

Image plate(int w, int h, Px face, Px rim, int radius) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, radius, rim);
  fillRound(img, 5, 5, w - 10, h - 10, radius - 3, face);
  return img;
}

// A large tile: a rounded plate with a lighter band at the top, a symbol and a caption.
Image tile(Px face, Px rim, Px band, const std::string& symbol, const std::string& caption) {
  const int w = 250, h = 270;
  Image img = plate(w, h, face, rim, 26);
  fillRound(img, 12, 12, w - 24, 110, 20, band);
  fillEllipse(img, w / 2.0, 96, 62, 62, rim);
  fillEllipse(img, w / 2.0, 96, 54, 54, kCream);
  drawText(img, symbol, 60, rim, w / 2, 96);
  drawText(img, caption, 34, kWhite, w / 2, 190);
  return img;
}

// The own-room symbol is a small house; the search symbol a magnifier.
Image roomTile() {
  Image img = tile({196, 92, 44, 255}, {126, 48, 20, 255}, {226, 128, 70, 255}, "", "我的房间");
  const Px roof{180, 50, 36, 255}, wall{250, 226, 180, 255};
  for (int y = 0; y < 38; ++y) {
    const int half = 6 + y;
    for (int x = 125 - half; x <= 125 + half; ++x) img.setPixel(x, 56 + y, roof);
  }
  fillRound(img, 95, 92, 60, 42, 4, wall);
  fillRound(img, 116, 104, 18, 30, 3, roof);
  return img;
}

Image searchTile() {
  Image img = tile({48, 118, 186, 255}, {24, 66, 120, 255}, {90, 160, 220, 255}, "", "搜索房间");
  const Px ink{24, 66, 120, 255};
  fillEllipse(img, 115, 88, 30, 30, ink);
  fillEllipse(img, 115, 88, 21, 21, kCream);
  // The handle: a row of overlapping dots from the rim outwards.
  for (int i = 0; i < 32; ++i) fillEllipse(img, 138 + i, 111 + i, 6, 6, ink);
  return img;
}

Image shareButton(Px face, Px rim, const std::string& mark, const std::string& caption) {
  const int w = 160, h = 64;
  Image img = plate(w, h, face, rim, 16);
  fillEllipse(img, 34, h / 2.0, 20, 20, kWhite);
  drawText(img, mark, 20, rim, 34, h / 2);
  drawText(img, caption, 24, kWhite, 100, h / 2);
  return img;
}

Image icon(Px face, Px rim, const std::string& glyph) {
  const int s = 76;
  Image img(s, s, kClear);
  fillEllipse(img, s / 2.0, s / 2.0, s / 2.0, s / 2.0, rim);
  fillEllipse(img, s / 2.0, s / 2.0, s / 2.0 - 5, s / 2.0 - 5, face);
  drawText(img, glyph, 34, kWhite, s / 2, s / 2);
  return img;
}

// The default scene background: deep green felt, lighter in the middle, darker at the edges.
Image background() {
  const int w = 1138, h = 640;
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h * 0.45) / (h / 2.0);
      const double light = std::max(0.0, 1.0 - 0.45 * (dx * dx + dy * dy));
      const auto c = [&](double lo, double hi) { return static_cast<std::uint8_t>(lo + (hi - lo) * light); };
      img.setPixel(x, y, Px{c(14, 40), c(70, 128), c(60, 104), 255});
    }
  return img;
}

}  // namespace

void sheets::writePrivateHallSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path res = artsheet::fs::path(sourceDir) / "res";
  Frames frames;
  frames.emplace_back("private_hall_room.png", roomTile());
  frames.emplace_back("private_hall_search.png", searchTile());
  frames.emplace_back("private_hall_panel.png", plate(72, 72, {30, 58, 96, 235}, {214, 170, 84, 255}, 20));
  frames.emplace_back("private_hall_wx.png", shareButton({62, 176, 72, 255}, {30, 110, 40, 255}, "微", "微信邀请"));
  frames.emplace_back("private_hall_qq.png", shareButton({46, 140, 220, 255}, {20, 84, 150, 255}, "Q", "QQ邀请"));
  frames.emplace_back("private_hall_gift.png", icon({220, 70, 60, 255}, kGold, "礼"));
  frames.emplace_back("private_hall_rule.png", icon({60, 140, 90, 255}, kGold, "规"));
  frames.emplace_back("private_hall_record.png", icon({70, 100, 190, 255}, kGold, "绩"));
  artsheet::writeAtlas(res / "texture/private_hall.plist", frames);
  background().saveJpeg((res / "image/scene_bg/scene_bg_02.jpg").string(), 88);
}
