// Writes the generated art of the bag screen and its dialogs into res/: the bag atlas (cells, panel
// frame, title, its own tab icons, slot icons, pick and take-off frames, stepper buttons, the merge
// backdrop, the worn badge), the merge tick, the merge mask, the default cloth, the blue particle,
// the small gold icon and the green store button. The tab faces and the tab icons the store shares
// are in the common button atlas. The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> bag
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::drawText;
using artsheet::fillEllipse;
using artsheet::fillRound;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;

path gRes;

const Px kClear{0, 0, 0, 0};
const Px kWoodDark{58, 32, 16, 255};
const Px kGold{250, 200, 70, 255};
const Px kWhite{255, 255, 255, 255};

Px lighter(Px p, int by) {
  auto up = [by](unsigned char c) { return static_cast<unsigned char>(std::clamp(c + by, 0, 255)); };
  return Px{up(p.r), up(p.g), up(p.b), p.a};
}

// A rounded plate with a rim and a lighter top half.
Image plate(int w, int h, int r, Px face, Px rim) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, r, rim);
  fillRound(img, 3, 3, w - 6, h - 6, std::max(2, r - 3), face);
  fillRound(img, 6, 6, w - 12, h / 2 - 6, std::max(2, r - 5), lighter(face, 18));
  return img;
}

// A frame line of the width around the picture's edge, rounded.
Image ring(int w, int h, int r, int width, Px colour) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, r, colour);
  for (int y = width; y < h - width; ++y)
    for (int x = width; x < w - width; ++x) {
      const int cx = std::clamp(x, width + r, w - 1 - width - r), cy = std::clamp(y, width + r, h - 1 - width - r);
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) img.setPixel(x, y, kClear);
    }
  return img;
}

// A round icon disc with a short word on it: the tab and slot icons.
Image disc(int size, Px colour, const std::string& text, int fontSize) {
  Image img(size, size, kClear);
  fillEllipse(img, size / 2.0, size / 2.0, size / 2.0 - 1, size / 2.0 - 1, lighter(colour, -50));
  fillEllipse(img, size / 2.0, size / 2.0, size / 2.0 - 4, size / 2.0 - 4, colour);
  drawText(img, text, fontSize, kWhite, size / 2, size / 2);
  return img;
}

// A tick mark in green on a white disc.
Image tick(int size) {
  Image img(size, size, kClear);
  fillEllipse(img, size / 2.0, size / 2.0, size / 2.0 - 1, size / 2.0 - 1, kWhite);
  fillEllipse(img, size / 2.0, size / 2.0, size / 2.0 - 3, size / 2.0 - 3, Px{60, 170, 60, 255});
  const Px mark = kWhite;
  for (int t = -2; t <= 2; ++t) {
    for (int d = 0; d < size / 5; ++d) img.setPixel(size * 3 / 10 + d, size / 2 + d + t, mark);
    for (int d = 0; d < size * 2 / 5; ++d) img.setPixel(size / 2 + d - 1, size * 7 / 10 - d + t, mark);
  }
  return img;
}

// A sign for the stepper: a bar, and a crossing bar for plus.
Image sign(bool plus) {
  const int s = 28;
  Image img(s, s, kClear);
  img.fillRect(4, s / 2 - 3, s - 8, 6, Px{90, 40, 0, 255});
  if (plus) img.fillRect(s / 2 - 3, 4, 6, s - 8, Px{90, 40, 0, 255});
  return img;
}

void writeAtlas() {
  Image cell = plate(100, 100, 14, Px{120, 78, 46, 255}, kWoodDark);
  fillRound(cell, 10, 10, 80, 80, 10, Px{96, 60, 34, 255});
  Image panel = plate(100, 100, 18, Px{84, 50, 28, 230}, Px{40, 22, 10, 255});
  Image box = plate(60, 60, 14, Px{70, 42, 24, 240}, Px{230, 190, 120, 255});
  Image takeOff = ring(100, 100, 14, 5, Px{230, 80, 60, 255});
  takeOff.fillRect(14, 64, 72, 26, Px{0, 0, 0, 150});
  drawText(takeOff, "卸下", 20, kWhite, 50, 77);
  Image canWear = ring(100, 100, 14, 5, Px{110, 230, 90, 255});
  Image badge(60, 32, kClear);
  fillRound(badge, 0, 0, 60, 32, 8, Px{200, 40, 40, 255});
  drawText(badge, "已装备", 16, kWhite, 30, 16);
  Image backdrop(130, 130, kClear);
  fillEllipse(backdrop, 65, 65, 64, 64, Px{40, 60, 110, 200});
  fillEllipse(backdrop, 65, 65, 56, 56, Px{70, 100, 170, 200});
  artsheet::writeAtlas(
      gRes / "texture/bag.plist",
      {{"bag_ui_01.png", cell},
       {"bag_ui_03.png", panel},
       {"bag_bg2.png", box},
       {"bag_res_frame_bg2.png", takeOff},
       {"bag_res_frame_kezb.png", canWear},
       {"bag_font_beibao.png", artsheet::outlinedWord("背包", 40, kGold, 3)},
       {"btn_tab_icon_all.png", disc(44, Px{70, 130, 200, 255}, "全", 22)},
       {"btn_tab_icon_xhp.png", disc(44, Px{80, 160, 80, 255}, "消", 22)},
       {"btn_tab_icon_suip.png", disc(44, Px{150, 90, 190, 255}, "碎", 22)},
       {"icon_part_hand.png", disc(120, Px{110, 80, 60, 255}, "手", 48)},
       {"icon_part_jiezhi.png", disc(120, Px{110, 80, 60, 255}, "戒", 48)},
       {"icon_part_wenshen.png", disc(120, Px{110, 80, 60, 255}, "纹", 48)},
       {"icon_part_paizhuo.png", disc(120, Px{110, 80, 60, 255}, "桌", 48)},
       {"icon_part_majiang.png", disc(120, Px{110, 80, 60, 255}, "背", 48)},
       {"icon_part_miji.png", disc(120, Px{110, 80, 60, 255}, "籍", 48)},
       {"btn_c_yellow_1.png", plate(52, 52, 26, Px{246, 196, 60, 255}, Px{150, 90, 20, 255})},
       {"btn_c_yellow_jianhao.png", sign(false)},
       {"btn_c_yellow_jiahao.png", sign(true)},
       {"bag_debris_frame_bg1.png", backdrop},
       {"public_jb_yzb.png", badge}});
}

// The merge stream's mask: an arrow pointing right, opaque inside.
Image arrowMask() {
  const int w = 180, h = 60;
  Image img(w, h, kClear);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int fromMiddle = std::abs(y - h / 2);
      const bool shaft = x < w - 40 && fromMiddle <= 12;
      const bool head = x >= w - 40 && fromMiddle <= (w - x) * h / 2 / 40;
      if (shaft || head) img.setPixel(x, y, kWhite);
    }
  return img;
}

// The default cloth: green felt with a soft light in the middle.
Image cloth() {
  const int w = 190, h = 300;
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = std::hypot((x - w / 2.0) / w, (y - h / 2.0) / h);
      const auto g = static_cast<unsigned char>(std::clamp(130 - d * 90, 60.0, 140.0));
      img.setPixel(x, y, Px{static_cast<unsigned char>(g / 4), g, static_cast<unsigned char>(g / 2), 255});
    }
  return img;
}

Image softDot(int size, Px colour) {
  Image img(size, size, kClear);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) / (size / 2.0);
      if (d >= 1) continue;
      img.setPixel(x, y, Px{colour.r, colour.g, colour.b, static_cast<unsigned char>((1 - d) * (1 - d) * 255)});
    }
  return img;
}

Image coin(int size) {
  Image img(size, size, kClear);
  fillEllipse(img, size / 2.0, size / 2.0, size / 2.0 - 1, size / 2.0 - 1, Px{190, 130, 20, 255});
  fillEllipse(img, size / 2.0, size / 2.0, size / 2.0 - 4, size / 2.0 - 4, Px{250, 206, 60, 255});
  fillEllipse(img, size / 2.0 - 3, size / 2.0 - 3, size / 6.0, size / 6.0, Px{255, 240, 170, 255});
  return img;
}

void writeImages() {
  artsheet::fs::create_directories(gRes / "image/bag");
  artsheet::fs::create_directories(gRes / "image/particle");
  artsheet::fs::create_directories(gRes / "image/btn");
  tick(30).savePng((gRes / "image/bag/bag_hecheng_gou.png").string());
  arrowMask().savePng((gRes / "image/bag/bag_debris_frame_mark.png").string());
  cloth().saveJpeg((gRes / "image/bag/bag_hand_bg_v2.jpg").string(), 90);
  softDot(32, Px{120, 200, 255, 255}).savePng((gRes / "image/particle/particle_blue.png").string());
  coin(40).savePng((gRes / "image/icon/icon_small_gold.png").string());
  plate(180, 64, 18, Px{70, 170, 70, 255}, Px{30, 90, 30, 255}).savePng((gRes / "image/btn/btn_d_green.png").string());
}

}  // namespace

void sheets::writeBagSheet(const std::filesystem::path& sourceDir) {
  gRes = path(sourceDir) / "res";
  writeAtlas();
  writeImages();
}
