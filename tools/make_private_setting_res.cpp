// Writes the generated art of the private rooms' round dialogs into res/: the radio circles, the tick
// box and its tick, the stake buttons (blue, green when chosen) and the red caution icon, in one
// atlas; and for the room settings dialog the tab menu's background (the sub-page atlas) and its
// two tab images (flat, raised). The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> private_setting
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
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kWhite{255, 255, 255, 255};
const Px kRim{236, 222, 196, 255};
const Px kHollow{58, 42, 32, 255};
const Px kGold{255, 204, 64, 255};

Image plate(int w, int h, int radius, Px face, Px rim, int rimWidth) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, radius, rim);
  fillRound(img, rimWidth, rimWidth, w - 2 * rimWidth, h - 2 * rimWidth, radius > rimWidth ? radius - rimWidth : 1, face);
  return img;
}

// A radio circle: a light rim round a dark hollow, with a gold dot when chosen.
Image radio(bool on) {
  const int s = 34;
  Image img(s, s, kClear);
  fillEllipse(img, s / 2.0, s / 2.0, s / 2.0, s / 2.0, kRim);
  fillEllipse(img, s / 2.0, s / 2.0, s / 2.0 - 3, s / 2.0 - 3, kHollow);
  if (on) fillEllipse(img, s / 2.0, s / 2.0, s / 2.0 - 8, s / 2.0 - 8, kGold);
  return img;
}

// A thick stroke from one point to another, stamped with round dots.
void stroke(Image& img, double x0, double y0, double x1, double y1, double width, Px p) {
  const double length = std::hypot(x1 - x0, y1 - y0);
  const int steps = static_cast<int>(length * 2) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    fillEllipse(img, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, width / 2, p);
  }
}

// The tick drawn over the box; it leans a little past the box's top right as a hand tick does.
Image tick() {
  const int s = 40;
  Image img(s, s, kClear);
  stroke(img, 8, 20, 17, 30, 7, {40, 120, 30, 255});
  stroke(img, 17, 30, 34, 7, 7, {40, 120, 30, 255});
  stroke(img, 8, 20, 17, 30, 4, {120, 230, 90, 255});
  stroke(img, 17, 30, 34, 7, 4, {120, 230, 90, 255});
  return img;
}

// The caution mark before a warning: a red disc with a white exclamation mark.
Image caution() {
  const int s = 24;
  Image img(s, s, kClear);
  fillEllipse(img, s / 2.0, s / 2.0, s / 2.0, s / 2.0, {220, 40, 40, 255});
  img.fillRect(10, 4, 4, 11, kWhite);
  img.fillRect(10, 17, 4, 3, kWhite);
  return img;
}

// A tab of the settings menu: flat and dark, or raised and light with a bright top edge.
Image tab(bool raised) {
  const int w = 124;
  const int h = 72;
  if (!raised) return plate(w, h, 12, {52, 74, 110, 255}, {30, 44, 70, 255}, 3);
  Image img = plate(w, h, 12, {214, 230, 248, 255}, {120, 160, 210, 255}, 3);
  fillRound(img, 6, 4, w - 12, 8, 4, {250, 252, 255, 255});
  return img;
}

}  // namespace

void sheets::writePrivateSettingSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path res = artsheet::fs::path(sourceDir) / "res";
  Frames frames;
  frames.emplace_back("public_btn_xuan_kong.png", radio(false));
  frames.emplace_back("public_btn_xuan_on.png", radio(true));
  frames.emplace_back("btn_right_01_bg.png", plate(36, 36, 6, kHollow, kRim, 3));
  frames.emplace_back("btn_right_01.png", tick());
  frames.emplace_back("public_btn_dz_blue.png", plate(40, 36, 10, {56, 118, 196, 255}, {26, 66, 130, 255}, 2));
  frames.emplace_back("public_btn_dz_green.png", plate(40, 36, 10, {112, 214, 110, 255}, {40, 130, 50, 255}, 2));
  frames.emplace_back("icon_red_caution.png", caution());
  artsheet::writeAtlas(res / "texture/private_setting.plist", frames);
  artsheet::writeAtlas(res / "texture/subpage.plist",
                       Frames{{"public_tab_bg.png", plate(48, 48, 14, {24, 30, 44, 220}, {90, 110, 140, 255}, 3)}});
  artsheet::fs::create_directories(res / "image/subpage");
  tab(false).savePng((res / "image/subpage/subpage_tab_normal.png").string());
  tab(true).savePng((res / "image/subpage/subpage_tab_on.png").string());
}
