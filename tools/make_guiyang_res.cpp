// Writes the Guiyang table's generated pictures into res/: the claimed-kong arrow drawn on the
// fourth tile of a kong taken from a discard (pointing up; the tile turns it towards the discarder),
// the end words of waiting and not waiting seats, the three kong beans with their glow, and the
// charging-chicken and one-of-bamboos pictures with their glows, words and the seat's small flag.
// The output is committed; run it again after changing a picture below:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> guiyang
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace fs = std::filesystem;
using artsheet::outlinedWord;
using artsheet::Px;
using artsheet::writeAtlas;
using pf::Image;
using Frames = std::vector<std::pair<std::string, Image>>;

namespace {

// An arrow in a w × h box: a head over the top 55 % and a shaft a third as wide below it.
bool insideArrow(double x, double y, double w, double h, double inset) {
  const double head = h * 0.55, half = w / 2 - inset, shaft = w / 6 - inset / 2;
  if (y < inset || y > h - inset) return false;
  if (y <= head) return std::abs(x - w / 2) <= half * (y - inset) / (head - inset);
  return std::abs(x - w / 2) <= shaft;
}

Image arrow() {
  constexpr int w = 26, h = 34;
  const Px rim{120, 40, 0, 255}, fill{255, 206, 60, 255};
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      if (insideArrow(px, py, w, h, 2.5)) img.setPixel(x, y, fill);
      else if (insideArrow(px, py, w, h, 0)) img.setPixel(x, y, rim);
    }
  return img;
}

// ---------------------------------------------------------------- drawing helpers

// A picture painted by a colour function of the point, three by three samples a pixel so that the
// edges stay smooth when the picture is shown small.
Image painted(int w, int h, const std::function<Px(double, double)>& colourAt) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < 3; ++sy)
        for (int sx = 0; sx < 3; ++sx) {
          const Px p = colourAt(x + (sx + 0.5) / 3, y + (sy + 0.5) / 3);
          r += p.r * p.a;
          g += p.g * p.a;
          b += p.b * p.a;
          a += p.a;
        }
      if (a <= 0) continue;
      img.setPixel(x, y, Px{static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                            static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(a / 9)});
    }
  return img;
}

Px mix(Px a, Px b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto lerp = [t](std::uint8_t u, std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(u + (v - u) * t)); };
  return Px{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// Source-over of one colour on another, both straight alpha.
Px over(Px top, Px under) {
  const double ta = top.a / 255.0, ua = under.a / 255.0, a = ta + ua * (1 - ta);
  if (a <= 0) return Px{};
  auto ch = [&](std::uint8_t t, std::uint8_t u) { return static_cast<std::uint8_t>(std::lround((t * ta + u * ua * (1 - ta)) / a)); };
  return Px{ch(top.r, under.r), ch(top.g, under.g), ch(top.b, under.b), static_cast<std::uint8_t>(std::lround(a * 255))};
}

// How far inside an ellipse a point is: below 1 inside, 1 on the edge.
double ellipseRadius(double x, double y, double cx, double cy, double rx, double ry, double turn = 0) {
  const double c = std::cos(turn), s = std::sin(turn);
  const double u = (x - cx) * c + (y - cy) * s, v = -(x - cx) * s + (y - cy) * c;
  return std::sqrt((u / rx) * (u / rx) + (v / ry) * (v / ry));
}

// A soft round glow in a size × size picture, brightest in the middle, with `rays` soft rays.
Image glow(int size, Px colour, int rays) {
  const double c = size / 2.0;
  return painted(size, size, [=](double x, double y) {
    const double d = std::hypot(x - c, y - c) / c;
    if (d >= 1) return Px{};
    const double angle = std::atan2(y - c, x - c);
    const double ray = std::pow(std::abs(std::cos(angle * rays / 2)), 12) * (1 - d);
    const double a = std::min(1.0, 0.85 * (1 - d) * (1 - d) + 0.45 * ray);
    return Px{colour.r, colour.g, colour.b, static_cast<std::uint8_t>(colour.a * a)};
  });
}

// ---------------------------------------------------------------- kong beans

// A bean leaning to the right with a notch on its upper side, a dark rim, shading towards the
// bottom and a bright spot, so that the three kinds read by colour even at a fifth of their size.
Image bean(Px fill, Px rim) {
  constexpr int size = 120;
  constexpr double turn = -0.45, rimWidth = 0.14;
  const Px dark = mix(fill, rim, 0.45), light = mix(fill, Px{255, 255, 255, 255}, 0.35);
  return painted(size, size, [=](double x, double y) {
    const double body = ellipseRadius(x, y, 60, 62, 52, 38, turn);
    const double notch = ellipseRadius(x, y, 60, 6, 28, 19, turn);
    if (body > 1 || notch < 1) return Px{};
    if (body > 1 - rimWidth || notch < 1 + rimWidth * 1.3) return rim;
    const double shade = (y - 30) / 70;
    Px p = shade < 0.5 ? mix(light, fill, shade * 2) : mix(fill, dark, (shade - 0.5) * 2);
    const double spot = ellipseRadius(x, y, 40, 50, 13, 8, turn);
    if (spot < 1) p = over(Px{255, 255, 255, static_cast<std::uint8_t>(220 * (1 - spot * spot))}, p);
    return p;
  });
}

void writeBeans(const fs::path& res) {
  writeAtlas(res / "anims/anims_mendou.plist",
             {{"anims_mendou_dou.png", bean(Px{214, 44, 44, 255}, Px{86, 8, 8, 255})},
              {"anims_mendou_dou2.png", bean(Px{250, 208, 40, 255}, Px{112, 62, 0, 255})},
              {"anims_mendou_dou3.png", bean(Px{52, 128, 236, 255}, Px{8, 30, 104, 255})},
              {"anims_mendou_grow.png", glow(220, Px{255, 244, 180, 235}, 12)}});
}

// ---------------------------------------------------------------- chickens

struct BirdLook {
  Px body, wing, tail, rim;
};

// A bird facing right in a size × size box: tail fan, body, wing, head with comb, beak and wattle,
// legs. Drawn in a box of 150 units scaled to the size, so the small flag shares the big picture.
Image bird(int size, const BirdLook& look) {
  const double k = 150.0 / size;
  const Px red{222, 36, 30, 255}, beak{255, 170, 30, 255}, eye{20, 16, 16, 255}, white{255, 255, 255, 255};
  const double rim = 4.5;
  struct Part {
    double cx, cy, rx, ry, turn;
    Px fill;
  };
  const Part parts[] = {
      // front to back
      {112, 40, 9, 6, 0, beak},                       // beak
      {100, 34, 3.6, 3.6, 0, eye},                    // eye
      {99, 58, 6, 9, 0, red},                         // wattle
      {92, 40, 20, 19, 0, look.body},                 // head
      {84, 16, 7, 9, -0.3, red},                      // comb, back
      {94, 14, 7, 10, 0, red},                        // comb, middle
      {103, 18, 6, 8, 0.4, red},                      // comb, front
      {66, 84, 26, 17, -0.25, look.wing},             // wing
      {70, 84, 44, 34, -0.15, look.body},             // body
      {28, 58, 18, 36, -0.55, look.tail},             // tail feather, upper
      {22, 80, 16, 32, -0.95, look.tail},             // tail feather, lower
  };
  return painted(size, size, [=](double px, double py) {
    const double x = px * k, y = py * k;
    // legs under the body
    for (const double lx : {62.0, 82.0}) {
      if (y > 112 && y < 140 && std::abs(x - lx) < 3.2) return beak;
      if (y >= 136 && y < 142 && x > lx - 9 && x < lx + 9) return beak;
    }
    for (const Part& p : parts) {
      const double r = ellipseRadius(x, y, p.cx, p.cy, p.rx, p.ry, p.turn);
      if (r > 1) continue;
      if (p.fill == eye) return r < 0.45 ? white : eye;
      if (r > 1 - rim / std::min(p.rx, p.ry)) return look.rim;
      return mix(p.fill, look.rim, std::max(0.0, r - 0.6) * 0.5);
    }
    return Px{};
  });
}

const BirdLook kChargingChicken{{246, 158, 52, 255}, {206, 104, 28, 255}, {150, 30, 40, 255}, {70, 28, 6, 255}};
const BirdLook kBambooBird{{96, 196, 96, 255}, {40, 138, 66, 255}, {36, 112, 186, 255}, {12, 52, 20, 255}};

// The bird broken along a zigzag down its middle: the half left (or right) of the crack, with a
// gap of two pixels between the halves.
Image brokenHalf(const Image& whole, bool left) {
  Image half(whole.width(), whole.height());
  for (int y = 0; y < whole.height(); ++y) {
    const double crack = whole.width() * 0.52 + std::abs((y % 16) - 8) - 4;
    for (int x = 0; x < whole.width(); ++x) {
      const bool inside = left ? x < crack - 1 : x > crack + 1;
      if (inside) half.setPixel(x, y, whole.pixel(x, y));
    }
  }
  return half;
}

// The seat's small flag: a red pennant with a gold rim, a little charging chicken on a light disc
// and its word.
Image chickenFlag() {
  constexpr int w = 72, h = 34;
  Image flag(w, h);
  artsheet::fillRound(flag, 0, 0, w, h, 8, Px{255, 206, 84, 255});
  artsheet::fillRound(flag, 2, 2, w - 4, h - 4, 6, Px{186, 34, 26, 255});
  artsheet::fillEllipse(flag, 16, 17, 13, 13, Px{255, 238, 196, 255});
  flag.blendFrom(bird(26, kChargingChicken), 3, 4);
  const Image word = outlinedWord("冲锋鸡", 13, Px{255, 240, 190, 255}, 1, Px{70, 10, 4, 255});
  flag.blendFrom(word, 30 + (w - 2 - 30 - word.width()) / 2, (h - word.height()) / 2);
  return flag;
}

void writeChickens(const fs::path& res) {
  const Image chicken = bird(150, kChargingChicken);
  const Image grey = chicken.greyed();
  writeAtlas(res / "anims/anims_chicken_cf.plist",
             {{"anims_chicken_cf_ji.png", chicken},
              {"anims_chicken_cf_ji_grey.png", grey},
              {"anims_chicken_cf_ji_left.png", brokenHalf(grey, true)},
              {"anims_chicken_cf_ji_right.png", brokenHalf(grey, false)},
              {"anims_chicken_cf_bird.png", bird(150, kBambooBird)},
              {"anims_chicken_cf_grow.png", glow(280, Px{255, 214, 96, 240}, 16)},
              {"anims_chicken_cf_grow2.png", glow(240, Px{200, 255, 170, 230}, 10)},
              {"anims_chicken_cf_word.png", outlinedWord("冲锋鸡", 52, Px{255, 228, 84, 255}, 4, Px{120, 22, 10, 255})},
              {"anims_chicken_cf_yaoji.png", outlinedWord("幺鸡", 56, Px{214, 255, 170, 255}, 4, Px{18, 70, 24, 255})},
              {"anims_chicken_cf_flag.png", chickenFlag()}});
}

// The end words beside the won word of the shared table, in its size and outline.
Frames endWords() {
  const Px ink{60, 20, 10, 255};
  return {{"table_word_jiaoz.png", outlinedWord("叫嘴", 40, Px{140, 228, 255, 255}, 2, ink)},
          {"table_word_weijiaoz.png", outlinedWord("未叫嘴", 40, Px{204, 204, 204, 255}, 2, ink)}};
}

}  // namespace

void sheets::writeGuiyangSheet(const std::filesystem::path& sourceDir) {
  const fs::path res = fs::path(sourceDir) / "res";
  Frames table{{"table_mj_jt.png", arrow()}};
  for (auto& word : endWords()) table.push_back(std::move(word));
  writeAtlas(res / "texture/table_guiyang.plist", table);
  writeBeans(res);
  writeChickens(res);
}
