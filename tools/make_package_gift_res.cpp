// Writes the generated art of the gift button's offers and of the newbie sign-in calendar into res/:
// the gift atlas (background, gold heap, name plate, bubble, default description picture), the
// calendar atlas (panel, day cells by their background names, ribbon, glow, banners, glow line,
// titles; the signed stamp is the common one of the public atlas) and the two frame animations of today's glowing cell. The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> package_gift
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
using artsheet::mix;
using artsheet::outlinedWord;
using artsheet::Px;
using artsheet::writeAtlas;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 205, 60, 255}, kGoldRim{180, 110, 20, 255};

void blendCentred(Image& onto, const Image& picture, int cx, int cy) {
  onto.blendFrom(picture, cx - picture.width() / 2, cy - picture.height() / 2);
}

// A rounded plate with a rim, its face blending from top to bottom colour.
Image gradientPlate(int w, int h, int inset, int r, Px rim, Px top, Px bottom) {
  Image img(w, h, kClear);
  fillRound(img, inset, inset, w - 2 * inset, h - 2 * inset, r, rim);
  Image face(w, h, kClear);
  const Px mark{255, 255, 255, 255};
  fillRound(face, inset + 4, inset + 4, w - 2 * inset - 8, h - 2 * inset - 8, std::max(1, r - 4), mark);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (face.pixel(x, y).a) img.setPixel(x, y, mix(top, bottom, static_cast<double>(y) / h));
  return img;
}

void coin(Image& img, double cx, double cy, double r) {
  fillEllipse(img, cx, cy, r + 4, r * 0.7 + 4, kGoldRim);
  fillEllipse(img, cx, cy - 3, r, r * 0.7, kGold);
  fillEllipse(img, cx - r * 0.3, cy - r * 0.3, r * 0.25, r * 0.15, Px{255, 245, 190, 255});
}

Image goldHeap() {
  Image img(220, 160, kClear);
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i <= 2 - row; ++i) coin(img, 110 + (i - (2 - row) / 2.0) * 62, 125 - row * 44, 32);
  return img;
}

Image giftBackground() {
  Image img = gradientPlate(680, 460, 0, 26, Px{250, 200, 90, 255}, Px{200, 50, 60, 255}, Px{120, 20, 50, 255});
  fillRound(img, 20, 195, 640, 170, 18, Px{110, 20, 45, 255});  // the gifts' tray (pictures count rows from the top)
  return img;
}

Image namePlate() {
  Image img(100, 36, kClear);
  fillRound(img, 0, 0, 100, 36, 12, Px{40, 10, 20, 190});
  return img;
}

// The speech bubble over a gift, saying it is free.
Image bubble() {
  Image img(56, 44, kClear);
  fillEllipse(img, 28, 18, 27, 17, Px{255, 250, 220, 255});
  for (int y = 30; y < 44; ++y)
    for (int x = 12; x < 12 + (44 - y); ++x) img.setPixel(x, y, Px{255, 250, 220, 255});
  artsheet::drawText(img, "赠", 20, Px{220, 40, 40, 255}, 28, 18);
  return img;
}

Image descPicture() {
  Image img = gradientPlate(420, 170, 0, 18, Px{250, 210, 100, 255}, Px{250, 120, 60, 255}, Px{200, 50, 40, 255});
  blendCentred(img, outlinedWord("限时特惠礼包", 46, Px{255, 245, 170, 255}, 3, Px{130, 20, 20, 255}), 210, 85);
  return img;
}

// A day cell: the visible plate sits inside the cell with room for the neighbours' overlap.
Image dayCell(int w, int h, Px top, Px bottom, const std::string& word) {
  Image img(w, h, kClear);
  const Image plate = gradientPlate(w - 36, h - 26, 0, 16, Px{255, 240, 200, 255}, top, bottom);
  img.blendFrom(plate, 18, 13);
  if (!word.empty()) {
    for (int i = 0; i < 3; ++i) coin(img, w - 120 + i * 34, h / 2.0 + 8, 22);
    blendCentred(img, outlinedWord(word, 36, Px{255, 240, 160, 255}, 3, Px{80, 20, 90, 255}), 150, h / 2);
  }
  return img;
}

// A band across the top-left corner: the day's name is written along it.
Image ribbon() {
  Image img(84, 84, kClear);
  for (int y = 0; y < 84; ++y)
    for (int x = 0; x < 84; ++x) {
      const int d = x + y;
      if (d >= 40 && d <= 80) img.setPixel(x, y, d < 44 || d > 76 ? Px{150, 20, 20, 255} : Px{225, 45, 40, 255});
    }
  return img;
}

// A warm halo round the plate, brightest at its rim.
Image cellGlow(int w, int h) {
  Image img(w, h, kClear);
  for (int inset = 0; inset < 16; ++inset) {
    const Px halo{255, 225, 80, static_cast<unsigned char>(20 + inset * 14)};
    fillRound(img, inset, inset, w - 2 * inset, h - 2 * inset, 22, halo);
  }
  fillRound(img, 22, 17, w - 44, h - 34, 14, kClear);
  return img;
}

// Sparks running round the cell's rim: frame i of n puts the bright head at that share of the way.
Frames sparkFrames(const std::string& name, int w, int h, int n, Px colour) {
  Frames frames;
  const double rx = w / 2.0 - 20, ry = h / 2.0 - 18;
  for (int i = 1; i <= n; ++i) {
    Image img(w, h, kClear);
    for (int tail = 0; tail < 8; ++tail) {
      const double a = 2 * M_PI * ((i - 1.0) / n) - tail * 0.12;
      Px p = colour;
      p.a = static_cast<unsigned char>(230 - tail * 26);
      const double r = 9 - tail;
      fillEllipse(img, w / 2.0 + rx * std::cos(a), h / 2.0 + ry * std::sin(a), r, r, p);
      fillEllipse(img, w / 2.0 - rx * std::cos(a), h / 2.0 - ry * std::sin(a), r, r, p);
    }
    char frame[96];
    std::snprintf(frame, sizeof frame, "%s_%02d.png", name.c_str(), i);
    frames.emplace_back(frame, img);
  }
  return frames;
}

Image banner(Px top, Px bottom, const std::string& big, const std::string& small) {
  Image img = gradientPlate(380, 430, 0, 20, Px{255, 225, 120, 255}, top, bottom);
  for (int i = 0; i < 5; ++i) coin(img, 90 + i * 50, 300 - (i % 2) * 20, 30);
  blendCentred(img, outlinedWord(big, 56, Px{255, 240, 150, 255}, 4, Px{120, 20, 30, 255}), 190, 120);
  blendCentred(img, outlinedWord(small, 30, Px{255, 255, 255, 255}, 3, Px{120, 20, 30, 255}), 190, 190);
  return img;
}

Image glowLine() {
  Image img(400, 26, kClear);
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 400; ++x) {
      const double dy = std::abs(y - 12.5) / 12.5, dx = std::abs(x - 199.5) / 199.5;
      const double a = (1 - dy * dy) * (1 - dx * dx * dx * dx);
      if (a > 0) img.setPixel(x, y, Px{255, 250, 200, static_cast<unsigned char>(255 * a)});
    }
  return img;
}

Image panel() {
  Image img = gradientPlate(890, 526, 0, 28, Px{250, 200, 90, 255}, Px{160, 40, 60, 255}, Px{90, 20, 50, 255});
  fillRound(img, 30, 56, 400, 450, 20, Px{60, 10, 30, 170});  // under the banner
  return img;
}

Image titlePlate() {
  Image img(520, 84, kClear);
  fillRound(img, 0, 10, 520, 64, 30, Px{150, 20, 20, 255});
  fillRound(img, 8, 16, 504, 52, 26, Px{230, 60, 40, 255});
  return img;
}

}  // namespace

void sheets::writePackageGiftSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path res = artsheet::fs::path(sourceDir) / "res";
  writeAtlas(res / "texture" / "package_gift.plist", {{"package_gift_bg.png", giftBackground()},
                                                      {"package_gift_gold.png", goldHeap()},
                                                      {"package_gift_name_bg.png", namePlate()},
                                                      {"package_gift_bubble.png", bubble()},
                                                      {"package_gift_desc.png", descPicture()}});
  const Px orangeTop{255, 170, 70, 255}, orangeBottom{230, 100, 30, 255};
  writeAtlas(res / "texture" / "package_xsqd.plist",
             {{"package_xsqd_bg.png", panel()},
              {"package_xsqd_btn_orange.png", dayCell(174, 156, orangeTop, orangeBottom, "")},
              {"orange", dayCell(174, 156, orangeTop, orangeBottom, "")},
              {"yellow", dayCell(174, 156, Px{255, 225, 90, 255}, Px{240, 160, 30, 255}, "")},
              {"purple", dayCell(462, 174, Px{190, 110, 240, 255}, Px{110, 50, 170, 255}, "神秘大奖")},
              {"package_xsqd_btn_jb.png", ribbon()},
              {"package_xsqd_btn_grow.png", cellGlow(174, 156)},
              {"package_xsqd_bg_grow2.png", glowLine()},
              {"banner_2", banner(Px{250, 140, 60, 255}, Px{200, 50, 40, 255}, "第二天", "签到送豪华大礼")},
              {"banner_1", banner(Px{170, 100, 230, 255}, Px{90, 40, 150, 255}, "第七天", "必得神秘大奖")},
              {"package_public_title.png", titlePlate()},
              {"package_public_title_new.png", outlinedWord("新手", 26, Px{255, 255, 255, 255}, 3, Px{20, 120, 40, 255})},
              {"package_public_xyhhl.png", outlinedWord("七日签到豪礼", 40, Px{255, 240, 150, 255}, 3, Px{120, 20, 20, 255})}});
  writeAtlas(res / "anims" / "anims_xsqd_btn_orange_xz.plist",
             sparkFrames("anims_xsqd_btn_orange_xz", 174, 156, 11, Px{255, 240, 150, 255}));
  writeAtlas(res / "anims" / "anims_xsqd_btn_purple_xz.plist",
             sparkFrames("anims_xsqd_btn_purple_xz", 462, 174, 13, Px{240, 200, 255, 255}));
}
