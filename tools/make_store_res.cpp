// Writes the generated art of the store into res/: the shop atlas (tab icons, the store logo, the
// goods cell's plate, the page top, the VIP bar's plate and bonus frame, the sub-tab faces, the
// small a2 and a3 buttons), the
// goods marks and the shelf under each row, and the store's background. The output is committed;
// run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> store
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
using artsheet::mix;
using artsheet::outlinedWord;
using artsheet::radialGlow;
using artsheet::rimmedPlate;
using artsheet::writeAtlas;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kCream{255, 246, 220, 255};
const Px kDarkWood{92, 52, 22, 255};
const Px kParchment{246, 230, 196, 255};
const Px kGold{255, 206, 80, 255};
const Px kDeepGold{190, 120, 20, 255};
const Px kRed{214, 40, 36, 255};
const Px kDarkRed{130, 16, 18, 255};
const Px kGreen{58, 170, 72, 255};
const Px kDarkGreen{24, 96, 36, 255};
const Px kBlue{56, 140, 220, 255};
const Px kDarkBlue{20, 60, 120, 255};

// A plate whose face darkens from top to bottom.
Image gradientPlate(int w, int h, int r, Px edge, Px top, Px bottom) {
  Image img = rimmedPlate(w, h, r, edge, top);
  for (int y = 3; y < h - 3; ++y)
    for (int x = 3; x < w - 3; ++x) {
      const Px p = img.pixel(x, y);
      if (p.a == 255 && p.r == top.r && p.g == top.g && p.b == top.b) img.setPixel(x, y, mix(top, bottom, double(y) / h));
    }
  return img;
}

// A round coin-like badge with a symbol drawn by the caller.
Image roundIcon(Px rim, Px face) {
  constexpr int kSide = 56;
  Image img(kSide, kSide, kClear);
  fillEllipse(img, kSide / 2.0, kSide / 2.0, kSide / 2.0 - 1, kSide / 2.0 - 1, rim);
  fillEllipse(img, kSide / 2.0, kSide / 2.0, kSide / 2.0 - 5, kSide / 2.0 - 5, face);
  return img;
}

Image iconWithWord(const std::string& word, Px rim, Px face, Px ink) {
  Image img = roundIcon(rim, face);
  Image text = outlinedWord(word, 26, kCream, 2, ink);
  img.blendFrom(text, (img.width() - text.width()) / 2, (img.height() - text.height()) / 2);
  return img;
}

Image diamondIcon() {
  Image img = roundIcon(kDarkBlue, Px{120, 196, 255, 255});
  for (int y = 12; y < 46; ++y)
    for (int x = 10; x < 46; ++x) {
      const int half = y < 24 ? 18 - (24 - y) / 2 : std::max(0, 18 - (y - 24) * 18 / 22);
      if (std::abs(x - 28) <= half) img.setPixel(x, y, mix(Px{230, 246, 255, 255}, kBlue, (y - 12) / 34.0));
    }
  return img;
}

Image storeLogo() {
  Image img(220, 92, kClear);
  img.blendFrom(radialGlow(220, 92, Px{255, 210, 90, 120}), 0, 0);
  Image text = outlinedWord("商  城", 52, kGold, 3, kDarkRed);
  img.blendFrom(text, (220 - text.width()) / 2, (92 - text.height()) / 2);
  return img;
}

// The goods cell's plate: parchment framed in wood.
Image cellPlate() { return gradientPlate(316, 324, 22, kDarkWood, kParchment, Px{226, 200, 156, 255}); }

Image pageTop() {
  Image img = gradientPlate(600, 60, 10, kDarkWood, Px{176, 112, 56, 255}, Px{120, 70, 30, 255});
  for (int x = 8; x < 592; x += 24) fillEllipse(img, x + 12, 30, 4, 4, kGold);
  return img;
}

Image vipBarPlate() { return gradientPlate(300, 94, 18, Px{60, 30, 14, 230}, Px{110, 60, 28, 230}, Px{70, 36, 16, 230}); }
Image bonusFrame() { return rimmedPlate(86, 30, 12, kDeepGold, Px{90, 44, 14, 255}); }
Image titlePlate() { return gradientPlate(200, 44, 16, kDarkWood, Px{200, 140, 70, 255}, Px{160, 100, 46, 255}); }

// Sub-tab faces: an end piece rounded on its left (mirrored for the other end), a middle piece,
// and the lit face.
Image subTab(bool end, bool lit) {
  const Px edge = lit ? kDeepGold : kDarkWood;
  const Px top = lit ? Px{255, 226, 130, 255} : Px{150, 96, 50, 255};
  const Px bottom = lit ? Px{236, 170, 60, 255} : Px{110, 66, 30, 255};
  Image img = gradientPlate(122, 52, end || lit ? 16 : 4, edge, top, bottom);
  if (end && !lit) {
    // The right side of an end piece stays square, so that it meets its neighbour.
    Image square = gradientPlate(76, 52, 4, edge, top, bottom);
    for (int y = 0; y < 52; ++y)
      for (int x = 6; x < 76; ++x) img.setPixel(46 + x, y, square.pixel(x, y));
  }
  return img;
}

// A corner ribbon no wider than the room left of a centred goods name.
Image markRibbon(const std::string& word, Px face, Px edge) {
  constexpr int kW = 68;
  Image img(kW, 44, kClear);
  Image plate = rimmedPlate(kW, 40, 12, edge, face);
  img.blendFrom(plate, 0, 0);
  for (int y = 40; y < 44; ++y)
    for (int x = 0; x < 12 - (y - 40) * 3; ++x) img.setPixel(x, y, edge);
  Image text = outlinedWord(word, 22, kCream, 2, edge);
  img.blendFrom(text, (kW - text.width()) / 2, (40 - text.height()) / 2);
  return img;
}

Image shelf() {
  Image img = gradientPlate(300, 40, 6, kDarkWood, Px{180, 118, 60, 255}, Px{110, 64, 28, 255});
  for (int x = 6; x < 294; ++x) img.setPixel(x, 8, Px{214, 158, 96, 255});
  return img;
}

// The store's background: a warm wall, its left part under the tab column darker.
Image background() {
  constexpr int kW = 1138, kH = 640;
  Image img(kW, kH, Px{0, 0, 0, 255});
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double shade = 0.55 + 0.45 * (1 - std::abs(y - kH / 2.0) / kH);
      Px p = mix(Px{70, 36, 18, 255}, Px{150, 86, 40, 255}, shade);
      if (x < 320) p = mix(p, Px{30, 14, 6, 255}, 0.35);
      if ((x / 40 + y / 40) % 2 == 0) p = mix(p, Px{0, 0, 0, 255}, 0.05);
      img.setPixel(x, y, p);
    }
  return img;
}

void shopAtlas(const path& res) {
  Frames f;
  f.emplace_back("btn_tab_icon_hot.png", iconWithWord("热", kDarkRed, kRed, kDarkRed));
  f.emplace_back("btn_tab_icon_gold.png", iconWithWord("金", kDeepGold, kGold, kDarkWood));
  f.emplace_back("btn_tab_icon_dia.png", diamondIcon());
  f.emplace_back("btn_tab_icon_jd.png", iconWithWord("豆", kDarkGreen, kGreen, kDarkGreen));
  f.emplace_back("shop_logo.png", storeLogo());
  f.emplace_back("shop_ui_bg1.png", cellPlate());
  f.emplace_back("shop_ui_bg2.png", pageTop());
  f.emplace_back("shop_ui_bg3.png", vipBarPlate());
  f.emplace_back("shop_ui_bg4.png", titlePlate());
  f.emplace_back("shop_ui_bg5.png", bonusFrame());
  f.emplace_back("shop_tab_normal1.png", subTab(true, false));
  f.emplace_back("shop_tab_normal2.png", subTab(false, false));
  f.emplace_back("shop_tab_on.png", subTab(false, true));
  // The kit's smaller buttons (btn_a2_*, btn_a3_*) and the tab icons that the bag and the
  // activities share (btn_tab_icon_thlb, btn_tab_icon_zb) are in the common button atlas.
  writeAtlas(res / "texture/shop.plist", f);
}

}  // namespace

void sheets::writeStoreSheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  shopAtlas(res);
  artsheet::fs::create_directories(res / "image/shop");
  markRibbon("特惠", kRed, kDarkRed).savePng((res / "image/shop/shop_sale.png").string());
  markRibbon("热销", Px{240, 120, 20, 255}, Px{140, 60, 10, 255}).savePng((res / "image/shop/shop_hot.png").string());
  markRibbon("新品", kGreen, kDarkGreen).savePng((res / "image/shop/shop_new.png").string());
  shelf().savePng((res / "image/shop/shop_bg_jia.png").string());
  background().saveJpeg((res / "image/scene_bg/scene_bg_03.jpg").string(), 90);
  std::puts("store art written");
}
