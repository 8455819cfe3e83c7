// Writes the generated art of the award and level-up celebrations into res/: the award title's
// ribbon, words and glow, its separator lines, the level-up atlas (box, title plate and words, the
// "level" word and the arrow), the level-up digits and the gift strip's scroll bar. The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> gain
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
using artsheet::outlinedWord;
using artsheet::radialGlow;
using artsheet::writeAtlas;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

path gRes;

const Px kClear{0, 0, 0, 0};
const Px kRed{206, 40, 36, 255};
const Px kDarkRed{120, 16, 18, 255};
const Px kGold{255, 214, 96, 255};
const Px kPaleGold{255, 240, 170, 255};
const Px kBrown{96, 40, 10, 255};

void save(const Image& img, const std::string& name) {
  const path file = gRes / name;
  artsheet::fs::create_directories(file.parent_path());
  img.savePng(file.string());
}

// A ribbon: a wide red band with folded tails, lit along its top.
Image ribbon(int w, int h) {
  Image img(w, h, kClear);
  const int tail = h / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool body = x >= tail && x < w - tail && y >= h / 6 && y < h - h / 6;
      const int fromEdge = std::min(x, w - 1 - x);
      const bool tails = fromEdge < tail && y >= h / 3 && y < h - 4 && std::abs(y - h * 2 / 3) > (tail - fromEdge) / 3;
      if (!body && !tails) continue;
      const double shade = 1.0 - 0.35 * std::abs(y - h / 2.0) / (h / 2.0);
      Px p = body ? kRed : kDarkRed;
      p.r = static_cast<unsigned char>(p.r * shade);
      p.g = static_cast<unsigned char>(p.g * shade);
      p.b = static_cast<unsigned char>(p.b * shade);
      img.setPixel(x, y, p);
    }
  fillRound(img, tail, h / 6, w - 2 * tail, 3, 1, kGold);
  fillRound(img, tail, h - h / 6 - 3, w - 2 * tail, 3, 1, kGold);
  return img;
}

// A thin line fading towards both ends.
Image line(int w, int h, Px colour, bool across) {
  Image img(w, h, kClear);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double t = across ? std::abs(x - w / 2.0) / (w / 2.0) : std::abs(y - h / 2.0) / (h / 2.0);
      Px p = colour;
      p.a = static_cast<unsigned char>(colour.a * std::max(0.0, 1 - t * t));
      img.setPixel(x, y, p);
    }
  return img;
}

void writeAward() {
  save(ribbon(560, 120), "image/gain/gain_piaodai_bg.png");
  save(outlinedWord("恭喜获得", 64, kPaleGold, 4, kBrown), "image/gain/gain_piaodai_fonts.png");
  save(radialGlow(360, 200, Px{255, 236, 150, 220}), "image/gain/gain_grow.png");
  save(line(820, 3, Px{255, 230, 140, 230}, true), "image/gain/gain_line_01.png");
  save(line(4, 370, Px{255, 230, 140, 200}, false), "image/gain/gain_line_02.png");
}

// The level box: a round golden medallion with a red face.
Image levelBox() {
  Image img(300, 300, kClear);
  fillEllipse(img, 150, 150, 148, 148, kBrown);
  fillEllipse(img, 150, 150, 140, 140, kGold);
  fillEllipse(img, 150, 150, 124, 124, kDarkRed);
  fillEllipse(img, 150, 150, 116, 116, kRed);
  return img;
}

// A mahjong tile standing behind the title words.
// The title's plate with a small mahjong tile on top: the dialog puts the picture's centre 40 above
// the title words, so the plate fills the lower part, the tile the upper.
Image titlePlate() {
  Image img(420, 160, kClear);
  fillRound(img, 186, 0, 48, 52, 8, kBrown);
  fillRound(img, 190, 4, 40, 44, 6, Px{250, 246, 232, 255});
  fillRound(img, 190, 36, 40, 12, 6, Px{46, 140, 70, 255});
  fillRound(img, 200, 10, 20, 20, 10, kRed);
  fillRound(img, 0, 46, 420, 114, 24, kBrown);
  fillRound(img, 5, 51, 410, 104, 20, kGold);
  fillRound(img, 12, 58, 396, 90, 16, Px{240, 230, 200, 255});
  return img;
}

Image arrow() {
  Image img(90, 110, kClear);
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 90; ++x) {
      const bool head = y < 55 && std::abs(x - 45) <= (y * 45) / 55;
      const bool shaft = y >= 55 && std::abs(x - 45) <= 18;
      if (head || shaft) img.setPixel(x, y, Px{90, 220, 80, 255});
    }
  return img;
}

void writeLevelUp() {
  writeAtlas(gRes / "anims/levelup.plist",
             Frames{{"levelup_bg1.png", levelBox()},
                    {"leveluo_majiang.png", titlePlate()},
                    {"levelup_fonts_tisheng.png", outlinedWord("等级提升", 60, kRed, 4, kPaleGold)},
                    {"levelup_fonts_dengji.png", outlinedWord("等级", 96, kPaleGold, 5, kBrown)},
                    {"levelup_fonts_jiantou.png", arrow()}});
  Frames digits;
  for (int d = 0; d <= 9; ++d) digits.emplace_back("levelup_num_" + std::to_string(d) + ".png", outlinedWord(std::to_string(d), 240, kPaleGold, 8, kBrown));
  writeAtlas(gRes / "texture/levelup_num.plist", digits);
}

void writeScrollBar() { save(line(550, 6, Px{180, 220, 255, 220}, true), "particle/search_china_grow.png"); }

}  // namespace

void sheets::writeGainSheet(const std::filesystem::path& sourceDir) {
  gRes = path(sourceDir) / "res";
  writeAward();
  writeLevelUp();
  writeScrollBar();
}
