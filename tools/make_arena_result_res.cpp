// Writes the generated art of the arena table's team result and member heads into res/: the team
// result atlas (the victory's rays and ribbon, the defeat's ribbon, the head slots of both) and the
// table head atlas (the member head's backing and the detail dialog's head frame). The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> arena_result
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::fillEllipse;
using artsheet::fillRound;
using artsheet::outlinedWord;
using artsheet::writeAtlas;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 214, 96, 255};
const Px kDarkGold{150, 96, 20, 255};
const Px kCream{255, 246, 220, 255};

Px withAlpha(Px p, double alpha) {
  p.a = static_cast<unsigned char>(std::clamp(alpha, 0.0, 1.0) * p.a);
  return p;
}

// Rays of light turning round the centre, fading outwards, with a bright core.
Image rays(int side, int count, Px colour) {
  Image img(side, side, kClear);
  const double c = side / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      const double r = std::hypot(dx, dy) / c;
      if (r >= 1) continue;
      const double a = std::atan2(dy, dx);
      const double ray = std::pow(std::max(0.0, std::cos(a * count)), 6);
      const double core = std::max(0.0, 1 - r * 2.2);
      const double fade = (1 - r) * (1 - r);
      img.setPixel(x, y, withAlpha(colour, std::max(ray * fade, core)));
    }
  return img;
}

// A ribbon with folded tails and the word across it.
Image ribbon(const std::string& text, Px edge, Px face, Px shade, Px ink, Px inkRim) {
  const int w = 640, h = 160, tail = 70, bandTop = 30, bandHeight = 100;
  Image img(w, h, kClear);
  // The tails behind the band, a little lower, cut in a notch at their outer ends.
  for (int y = bandTop + 20; y < bandTop + 20 + bandHeight - 10; ++y) {
    const double mid = bandTop + 20 + (bandHeight - 10) / 2.0;
    const int notch = static_cast<int>(24 * (1 - std::abs(y + 0.5 - mid) / ((bandHeight - 10) / 2.0)));
    for (int x = notch; x < tail + 20; ++x) img.setPixel(x, y, shade);
    for (int x = w - tail - 20; x < w - notch; ++x) img.setPixel(x, y, shade);
  }
  fillRound(img, tail, bandTop, w - 2 * tail, bandHeight, 12, edge);
  fillRound(img, tail + 5, bandTop + 5, w - 2 * tail - 10, bandHeight - 10, 9, face);
  // A lighter stripe along the top of the band.
  for (int y = bandTop + 8; y < bandTop + 26; ++y)
    for (int x = tail + 10; x < w - tail - 10; ++x) {
      Px p = img.pixel(x, y);
      p.r = static_cast<unsigned char>(std::min(255, p.r + 30));
      p.g = static_cast<unsigned char>(std::min(255, p.g + 30));
      p.b = static_cast<unsigned char>(std::min(255, p.b + 30));
      img.setPixel(x, y, p);
    }
  const Image word = outlinedWord(text, 68, ink, 4, inkRim);
  img.blendFrom(word, (w - word.width()) / 2, bandTop + (bandHeight - word.height()) / 2);
  return img;
}

// A round slot for a member's head: a ring round a dark disc.
Image headSlot(int side, Px rim, Px inner, Px fill) {
  Image img(side, side, kClear);
  const double c = side / 2.0;
  fillEllipse(img, c, c, c, c, rim);
  fillEllipse(img, c, c, c - 4, c - 4, inner);
  fillEllipse(img, c, c, c - 8, c - 8, fill);
  return img;
}

// Small four-pointed sparkles scattered over a strip, for the victory.
Image sparkles(int w, int h) {
  Image img(w, h, kClear);
  const int spots[][3] = {{40, 30, 14}, {130, 70, 9}, {220, 22, 11}, {330, 60, 16}, {430, 28, 10}, {520, 66, 12}, {600, 34, 8}};
  for (const auto& s : spots)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double dx = std::abs(x + 0.5 - s[0]), dy = std::abs(y + 0.5 - s[1]);
        const double d = std::sqrt(dx) + std::sqrt(dy);
        if (d < std::sqrt(double(s[2]))) img.setPixel(x, y, withAlpha(kCream, 1 - d / std::sqrt(double(s[2]))));
      }
  return img;
}

void teamResultAtlas(const path& res) {
  Frames f;
  f.emplace_back("arena_team_win_light.png", rays(620, 12, Px{255, 220, 120, 200}));
  f.emplace_back("arena_team_win_ribbon.png", ribbon("团队胜利", Px{120, 20, 10, 255}, Px{210, 40, 30, 255}, Px{150, 26, 20, 255},
                                                     Px{255, 226, 90, 255}, Px{110, 40, 0, 255}));
  f.emplace_back("arena_team_win_sparkles.png", sparkles(640, 90));
  f.emplace_back("arena_team_lose_ribbon.png", ribbon("团队失败", Px{30, 40, 60, 255}, Px{80, 96, 120, 255}, Px{56, 68, 88, 255},
                                                      Px{210, 226, 240, 255}, Px{30, 40, 60, 255}));
  f.emplace_back("arena_team_head_slot_win.png", headSlot(112, kDarkGold, kGold, Px{40, 24, 10, 230}));
  f.emplace_back("arena_team_head_slot_lose.png", headSlot(112, Px{60, 70, 86, 255}, Px{170, 180, 196, 255}, Px{24, 30, 40, 230}));
  writeAtlas(res / "texture/arena_team_result.plist", f);
}

// A frame line round a rounded square with a lighter inner edge; its sides are in whole thirds so
// it stretches as nine pieces without a seam.
Image headFrame(int side, int r, int width, Px outer, Px inner) {
  Image img(side, side, kClear);
  fillRound(img, 0, 0, side, side, r, outer);
  fillRound(img, 2, 2, side - 4, side - 4, r - 2, inner);
  fillRound(img, width - 2, width - 2, side - 2 * (width - 2), side - 2 * (width - 2), r - width + 2, outer);
  fillRound(img, width, width, side - 2 * width, side - 2 * width, r - width, kClear);
  return img;
}

void tableHeadAtlas(const path& res) {
  Frames f;
  // The backing behind every table head's picture (the seat heads' and the arena's member heads).
  Image backing(90, 90, kClear);
  fillRound(backing, 0, 0, 90, 90, 12, Px{60, 50, 44, 255});
  fillRound(backing, 3, 3, 84, 84, 10, Px{150, 136, 120, 255});
  f.emplace_back("head_bg_1.png", backing);
  f.emplace_back("public_head_frame_03.png", headFrame(60, 14, 6, Px{110, 70, 20, 255}, Px{240, 196, 100, 255}));
  writeAtlas(res / "texture/table_head.plist", f);
}

}  // namespace

void sheets::writeArenaResultSheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  teamResultAtlas(res);
  tableHeadAtlas(res);
  std::puts("arena result art written");
}
