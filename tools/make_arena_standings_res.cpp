// Writes the generated art of the arena table's overlay into res/: the battlefield banner's atlas
// (its band, the three headlines, the winner's and loser's head rings, the red stamp, the glow and
// the name plate), the standings panel's bottom fade strip. The output
// is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> arena_standings
#include <algorithm>
#include <cmath>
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
using artsheet::radialGlow;
using artsheet::outlinedWord;
using artsheet::writeAtlas;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 214, 96, 255};
const Px kDarkGold{150, 96, 20, 255};
const Px kInk{70, 20, 0, 255};

// A band dark in the middle that fades out towards both ends, with gold rules along its edges.
Image band(int w, int h) {
  Image img(w, h, kClear);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double edge = std::min(x, w - 1 - x) / (w * 0.18);
      const double a = std::min(1.0, edge);
      const bool rule = y < 4 || y >= h - 4;
      Px p = rule ? kGold : Px{70, 14, 10, 230};
      p.a = static_cast<unsigned char>(p.a * a);
      img.setPixel(x, y, p);
    }
  return img;
}

// A ring of the given colours around a transparent middle.
Image ring(int side, double width, Px outer, Px inner) {
  Image img(side, side, kClear);
  const double c = side / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double r = std::hypot(x + 0.5 - c, y + 0.5 - c);
      if (r <= c && r >= c - width) img.setPixel(x, y, r > c - width / 2 ? outer : inner);
    }
  return img;
}

// A red seal stamped at a slant: a double ring with the word in the middle.
Image stamp() {
  Image img(96, 96, kClear);
  const Px red{210, 30, 30, 235};
  img.blendFrom(ring(96, 8, red, red), 0, 0);
  img.blendFrom(ring(80, 3, red, red), 8, 8);
  drawText(img, "惨败", 28, red, 48, 48);
  return img;
}

void bannerAtlas(const path& res) {
  Frames f;
  f.emplace_back("zhanbao_bg.png", band(640, 120));
  f.emplace_back("zhanbao_font_qkl.png", outlinedWord("清空啦", 40, Px{255, 120, 90, 255}, 3, kInk));
  f.emplace_back("zhanbao_font_dyhs.png", outlinedWord("队友获胜", 40, kGold, 3, kInk));
  f.emplace_back("zhanbao_font_dysb.png", outlinedWord("队友失败", 40, Px{180, 210, 255, 255}, 3, Px{10, 30, 70, 255}));
  f.emplace_back("zhanbao_win.png", ring(100, 8, kDarkGold, kGold));
  f.emplace_back("zhanbao_lose.png", ring(100, 8, Px{90, 100, 110, 255}, Px{200, 210, 220, 255}));
  f.emplace_back("zhanbao_red.png", stamp());
  f.emplace_back("zhanbao_grow.png", radialGlow(640, 150, Px{255, 236, 150, 200}, false));
  Image plate(96, 26, kClear);
  fillRound(plate, 0, 0, 96, 26, 12, Px{20, 10, 6, 220});
  fillRound(plate, 1, 1, 94, 24, 11, Px{60, 30, 16, 220});
  f.emplace_back("zhanbao_zk_bg.png", plate);
  writeAtlas(res / "texture/table_arena.plist", f);
}

// The strip that fades the list out at the panel's bottom edge when more rows lie below (the
// column background is the team-formed screen's row panel, written by make_arena_table_res).
void standingsImages(const path& res) {
  artsheet::fs::create_directories(res / "image/alert");
  Image strip(16, 40, kClear);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 16; ++x) strip.setPixel(x, y, Px{30, 16, 8, static_cast<unsigned char>(230 * y / 39.0)});
  strip.savePng((res / "image/alert/alert_public_a_03.png").string());
}

}  // namespace

void sheets::writeArenaStandingsSheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  bannerAtlas(res);
  standingsImages(res);
  std::puts("arena standings art written");
}
