// Writes the generated art of the arena table's own views into res/: the red envelope atlas (body,
// flap, front pocket with its seal, open top, three gold piles, the turning glow, the open disc
// and the opened panel), the turning coin of the team-formed screen, the falling coins of the
// gold rain, the arena table atlas (the team-formed picture and its glow, the versus mark and the
// screen's title word) and the two row panels of the team-formed screen. The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> arena_table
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
using artsheet::rimmedPlate;
using artsheet::mix;
using artsheet::outlinedWord;
using artsheet::writeAtlas;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 214, 96, 255};
const Px kDeepGold{214, 150, 30, 255};
const Px kDarkGold{150, 96, 20, 255};
const Px kCream{255, 246, 220, 255};
const Px kRed{214, 40, 36, 255};
const Px kDarkRed{140, 18, 20, 255};
const Px kFlapRed{186, 26, 28, 255};

// Every envelope picture shares one canvas, so that centred on one point they fit together: the
// body fills rows 60 to 439, the open top rises above it.
constexpr int kW = 300, kH = 440, kBodyTop = 60;

// The envelope's body, with a cream band near its foot where the receive line is written.
Image envelopeBody() {
  Image img(kW, kH, kClear);
  fillRound(img, 0, kBodyTop, kW, kH - kBodyTop, 26, kDarkRed);
  fillRound(img, 4, kBodyTop + 4, kW - 8, kH - kBodyTop - 8, 22, kRed);
  fillRound(img, 24, 344, kW - 48, 64, 14, Px{250, 226, 180, 255});
  return img;
}

// The closed flap: a triangle hanging from the body's top edge.
Image envelopeFlap() {
  Image img(kW, kH, kClear);
  for (int y = kBodyTop + 4; y < 230; ++y) {
    const double half = (kW / 2.0 - 6) * (1 - (y - kBodyTop - 4) / (230.0 - kBodyTop - 4));
    for (int x = 0; x < kW; ++x)
      if (std::abs(x + 0.5 - kW / 2.0) <= half) img.setPixel(x, y, std::abs(x + 0.5 - kW / 2.0) > half - 3 ? kDarkRed : kFlapRed);
  }
  return img;
}

// The open top: the flap turned up above the body, its inside lighter.
Image envelopeOpenTop() {
  Image img(kW, kH, kClear);
  for (int y = 0; y <= kBodyTop + 6; ++y) {
    const double half = (kW / 2.0 - 4) * (y / static_cast<double>(kBodyTop + 6));
    for (int x = 0; x < kW; ++x)
      if (std::abs(x + 0.5 - kW / 2.0) <= half) img.setPixel(x, y, std::abs(x + 0.5 - kW / 2.0) > half - 3 ? kDarkRed : Px{232, 84, 70, 255});
  }
  return img;
}

void coinAt(Image& img, int cx, int cy, int r) {
  fillEllipse(img, cx, cy, r, r * 0.55, kDarkGold);
  fillEllipse(img, cx, cy - 1, r - 2, r * 0.55 - 2, kGold);
  fillEllipse(img, cx, cy - 1, r * 0.5, r * 0.27, kDeepGold);
}

// A pile of coins in the opening of the envelope, resting on the pocket's rim; later piles are
// higher and wider, and each covers the one before.
Image goldPile(int level) {
  Image img(kW, kH, kClear);
  const int rows = 2 + level;
  for (int row = 0; row < rows; ++row) {
    const int count = 4 + level - row / 2;
    const int y = 138 - row * 15;
    const double width = 120.0 + level * 40 - row * 14;
    for (int i = 0; i < count; ++i) coinAt(img, kW / 2 + static_cast<int>((i - (count - 1) / 2.0) * width / count), y, 22);
  }
  return img;
}

// The front pocket with its curved rim, the gold seal on the rim and a pale plate for the total.
Image envelopeFront() {
  Image img(kW, kH, kClear);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double dx = (x + 0.5 - kW / 2.0) / (kW / 2.0);
      const double rim = 170 - 50 * (1 - dx * dx);
      if (y < rim) continue;
      if (y > kH - 4 || x < 2 || x >= kW - 2) continue;
      img.setPixel(x, y, y < rim + 4 ? kDarkRed : mix(kRed, kFlapRed, (y - rim) / (kH - rim)));
    }
  // Keep the body's rounded foot.
  Image mask(kW, kH, kClear);
  fillRound(mask, 0, kBodyTop, kW, kH - kBodyTop, 26, Px{255, 255, 255, 255});
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (!mask.pixel(x, y).a) img.setPixel(x, y, kClear);
  fillRound(img, 40, 236, kW - 80, 110, 18, Px{120, 30, 10, 255});
  fillRound(img, 43, 239, kW - 86, 104, 16, Px{255, 236, 190, 255});
  fillEllipse(img, kW / 2.0, 128, 36, 36, kDarkGold);
  fillEllipse(img, kW / 2.0, 128, 31, 31, kGold);
  drawText(img, "金", 32, Px{150, 60, 10, 255}, kW / 2, 128);
  return img;
}

// Rays turning behind the opening envelope.
Image rays() {
  const int s = 560;
  Image img(s, s, kClear);
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      const double dx = x + 0.5 - s / 2.0, dy = y + 0.5 - s / 2.0;
      const double r = std::hypot(dx, dy) / (s / 2.0);
      if (r >= 1) continue;
      const double a = std::atan2(dy, dx);
      const double ray = std::pow(std::max(0.0, std::cos(a * 8)), 6);
      const double fade = (1 - r) * (1 - r);
      const auto alpha = static_cast<unsigned char>(std::min(255.0, 255 * fade * (0.25 + 0.75 * ray)));
      img.setPixel(x, y, Px{255, 230, 140, alpha});
    }
  return img;
}

// The panel of the opened envelope, where the reward and the team's envelopes are written.
Image openPanel() {
  Image img(440, 480, kClear);
  fillRound(img, 0, 0, 440, 480, 30, kDarkGold);
  fillRound(img, 4, 4, 432, 472, 27, kGold);
  fillRound(img, 9, 9, 422, 462, 24, kDarkRed);
  for (int y = 12; y < 468; ++y) {
    const Px c = mix(Px{226, 52, 44, 255}, Px{170, 24, 26, 255}, (y - 12) / 456.0);
    for (int x = 12; x < 428; ++x)
      if (img.pixel(x, y) == kDarkRed) img.setPixel(x, y, c);
  }
  fillRound(img, 40, 196, 360, 3, 1, Px{255, 214, 96, 160});
  return img;
}

// The disc the player touches to open the envelope.
Image openDisc() {
  Image img(120, 120, kClear);
  fillEllipse(img, 60, 60, 59, 59, kDarkGold);
  fillEllipse(img, 60, 60, 54, 54, kGold);
  fillEllipse(img, 60, 56, 46, 44, Px{255, 232, 150, 255});
  drawText(img, "開", 52, Px{150, 30, 10, 255}, 60, 60);
  return img;
}

void hongbaoAtlas(const path& res) {
  Frames f;
  f.emplace_back("public_hongbao_bg.png", envelopeBody());
  f.emplace_back("public_hongbao_bk.png", envelopeFlap());
  f.emplace_back("public_hongbao_jb.png", envelopeFront());
  f.emplace_back("public_hongbao_kk.png", envelopeOpenTop());
  f.emplace_back("public_hongbao_01.png", goldPile(1));
  f.emplace_back("public_hongbao_02.png", goldPile(2));
  f.emplace_back("public_hongbao_03.png", goldPile(3));
  f.emplace_back("public_hongbao_grow.png", rays());
  f.emplace_back("public_hongbao_open.png", openDisc());
  f.emplace_back("public_hongbao_big.png", openPanel());
  writeAtlas(res / "texture/hongbao.plist", f);
}

// A coin turning about its upright axis, seen at `turn` (0 face on, 0.5 edge on).
Image turningCoin(int size, double turn) {
  Image img(size, size, kClear);
  const double c = std::abs(std::cos(turn * M_PI));
  const double rx = std::max(2.0, (size / 2.0 - 1) * c), ry = size / 2.0 - 1;
  fillEllipse(img, size / 2.0, size / 2.0, rx + 2, ry, kDarkGold);
  fillEllipse(img, size / 2.0, size / 2.0, rx, ry - 2, kGold);
  if (c > 0.4) fillEllipse(img, size / 2.0, size / 2.0, rx * 0.55, ry * 0.55, kDeepGold);
  if (c > 0.6) fillEllipse(img, size / 2.0 - rx * 0.3, size / 2.0 - ry * 0.3, rx * 0.15, ry * 0.12, kCream);
  return img;
}

void coinAnimations(const path& res) {
  Frames xz;
  for (int i = 1; i <= 6; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "anims_gold_xz_%02d.png", i);
    xz.emplace_back(name, turningCoin(40, (i - 1) / 6.0));
  }
  writeAtlas(res / "anims/anims_gold_xz.plist", xz);
  // The gold rain: four coin sizes, each turning once over its frames.
  struct Kind {
    int index, last, size;
  };
  Frames rain;
  for (const Kind& k : {Kind{1, 34, 46}, Kind{2, 32, 40}, Kind{3, 32, 34}, Kind{4, 28, 28}}) {
    for (int i = 0; i <= k.last; ++i) {
      char name[64];
      std::snprintf(name, sizeof name, "gold_anim_%d_%02d.png", k.index, i);
      rain.emplace_back(name, turningCoin(k.size, static_cast<double>(i) / (k.last + 1)));
    }
  }
  writeAtlas(res / "anims/gold_anim.plist", rain);
}

// The team-formed picture: a dusk sky over the arena with a warm light in its middle and a few
// sparks.
Image arenaPicture() {
  const int w = 1020, h = 520;
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    const Px c = mix(Px{40, 20, 70, 255}, Px{120, 40, 40, 255}, static_cast<double>(y) / h);
    for (int x = 0; x < w; ++x) img.setPixel(x, y, c);
  }
  img.blendFrom(radialGlow(700, 420, Px{255, 200, 120, 90}), w / 2 - 350, h / 2 - 210);
  const int sparks[][2] = {{120, 80}, {300, 40}, {520, 90}, {760, 50}, {930, 110}, {60, 300}, {980, 330}, {450, 470}};
  for (const auto& at : sparks) img.blendFrom(radialGlow(18, 18, Px{255, 240, 200, 200}), at[0], at[1]);
  return img;
}

Image versusMark() {
  Image img = outlinedWord("VS", 54, kGold, 3, Px{120, 20, 10, 255});
  Image framed(img.width() + 20, img.height() + 10, kClear);
  framed.blendFrom(radialGlow(framed.width(), framed.height(), Px{255, 120, 40, 160}), 0, 0);
  framed.blendFrom(img, 10, 5);
  return framed;
}

void arenaTableAtlas(const path& res) {
  Frames f;
  f.emplace_back("arena_bg_04.jpg", arenaPicture());
  f.emplace_back("arena_bg_04_grow.png", radialGlow(1020, 520, Px{255, 190, 90, 150}));
  f.emplace_back("arena_fonts_pk.png", versusMark());
  f.emplace_back("alert_title_f_ppcg.png", outlinedWord("匹配成功", 36, kCream, 2, Px{120, 60, 0, 255}));
  writeAtlas(res / "texture/arena_table.plist", f);
}

// The team-formed screen's row backing and the player's own panel, stretched as nine pieces.
void rowPanels(const path& res) {
  artsheet::fs::create_directories(res / "image/alert");
  rimmedPlate(60, 60, 14, Px{90, 50, 14, 220}, Px{40, 24, 20, 200}).savePng((res / "image/alert/alert_public_a_02.png").string());
  rimmedPlate(60, 60, 14, kDeepGold, Px{120, 70, 30, 230}).savePng((res / "image/alert/alert_public_a_01.png").string());
}

}  // namespace

void sheets::writeArenaTableSheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  hongbaoAtlas(res);
  coinAnimations(res);
  arenaTableAtlas(res);
  rowPanels(res);
  std::puts("arena table art written");
}
