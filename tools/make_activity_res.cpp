// Writes the activity centre's atlas into res/texture/activity.plist: the centre's and the details
// screen's title plates, the tab faces, the page panel, header strip and host frame, the loading
// spinner, the input frame, the built-in tabs' icons, the sign-in day faces, stamps, VIP badge, glow, spark and count box, the
// newbie gift cell and its claimed and expired marks, and the questionnaire's choice marks. The
// output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> activity
#include <cmath>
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
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

// Alpha 0 serves two ends: the blank canvas of a new picture, and the eraser that cuts the middle
// out of a stamp or the host frame.
const Px kClear{0, 0, 0, 0};
// Colours the words on the title plates, tab icons, VIP badge and newbie marks, and the inside of
// the choice marks. The count box spells out the same numbers itself, so a change here does not
// reach it.
const Px kCream{255, 246, 220, 255};
const Px kParchment{246, 230, 196, 255};
const Px kWood{150, 92, 44, 255};
const Px kDarkWood{92, 52, 22, 255};
const Px kGold{255, 206, 80, 255};
const Px kDeepGold{190, 120, 20, 255};
const Px kRed{214, 40, 36, 255};
const Px kDarkRed{130, 16, 18, 255};
const Px kGrey{120, 120, 120, 255};
const Px kViolet{120, 70, 170, 255};
const Px kDarkViolet{70, 30, 110, 255};
const Px kOrange{240, 140, 40, 255};

// A plate whose face darkens from top to bottom inside its rim.
Image gradientPlate(int w, int h, int r, Px edge, Px top, Px bottom) {
  // The face is first laid flat in the top colour, which then marks the pixels to recolour. The
  // edge colour must therefore differ from top, or the rim would be shaded as well.
  Image img = rimmedPlate(w, h, r, edge, top);
  // The outermost three pixels on each side are left as rimmedPlate drew them.
  for (int y = 3; y < h - 3; ++y)
    for (int x = 3; x < w - 3; ++x) {
      const Px p = img.pixel(x, y);
      // Only opaque pixels that still match top exactly are shaded; rim pixels and blended corners
      // keep their colour, and a translucent top would get no gradient at all. The cast avoids
      // integer division, which would give 0 on every row. On a plate 64 high, row 32 is mixed at
      // 0.5 and the last shaded row, 60, at about 0.94, so the bottom colour is approached but not
      // reached.
      if (p.a == 255 && p.r == top.r && p.g == top.g && p.b == top.b) img.setPixel(x, y, mix(top, bottom, double(y) / h));
    }
  return img;
}

// Takes the picture by value and returns it, so a plate just built can be passed straight in and a
// caller's own copy stays as it was.
Image withWord(Image img, const std::string& word, int size, Px colour, Px outline) {
  Image text = outlinedWord(word, size, colour, 2, outline);
  // Half the space left over goes on each side: a word 140 wide on a 260 plate starts at x 60. A
  // word larger than the plate would give a negative offset, so choose the size to fit.
  img.blendFrom(text, (img.width() - text.width()) / 2, (img.height() - text.height()) / 2);
  return img;
}

Image titlePlate(const std::string& word) {
  return withWord(gradientPlate(260, 64, 30, kDarkRed, Px{236, 80, 52, 255}, kRed), word, 34, kCream, kDarkRed);
}

// A round stamp: a ring and the word across it, tilted by drawing the ring thick.
Image stamp(const std::string& word, Px ink) {
  constexpr int kSide = 96;
  Image img(kSide, kSide, kClear);
  // The discs go from large to small, each drawn over the last: ink out to 46, a hole out to 40,
  // then a faint fill out to 36. That leaves a ring 6 pixels thick and a gap of 4 inside it.
  fillEllipse(img, kSide / 2.0, kSide / 2.0, 46, 46, ink);
  // The hole depends on fillEllipse replacing pixels; a transparent colour blended over the ink
  // would change nothing.
  fillEllipse(img, kSide / 2.0, kSide / 2.0, 40, 40, kClear);
  fillEllipse(img, kSide / 2.0, kSide / 2.0, 36, 36, Px{ink.r, ink.g, ink.b, 60});
  return withWord(std::move(img), word, 26, Px{255, 255, 255, 255}, ink);
}

// Twelve dots 30 degrees apart, fading round the circle so that the picture seems to chase its
// tail when turned. The dots reach 26 + 5 = 31 pixels from the centre, inside the half side of 36.
Image spinner() {
  constexpr int kSide = 72;
  Image img(kSide, kSide, kClear);
  for (int i = 0; i < 12; ++i) {
    const double a = i * 3.14159265 / 6;
    // Alpha climbs from 60 to 60 + 11 * 16 = 236, which fits in a byte; more dots or a larger step
    // could wrap past 255.
    const Px dot{255, 206, 80, static_cast<unsigned char>(60 + i * 16)};
    fillEllipse(img, kSide / 2.0 + std::cos(a) * 26, kSide / 2.0 + std::sin(a) * 26, 5, 5, dot);
  }
  return img;
}

Image glow() {
  Image img = radialGlow(132, 132, Px{255, 236, 140, 255});
  // Rays: brighter spokes through the soft glow.
  for (int i = 0; i < 8; ++i) {
    const double a = i * 3.14159265 / 4;
    // Stopping short of 64 keeps the spokes in the picture: the furthest point is 66 + 63 = 129,
    // and the widening by 2 brings it to 131, the last column.
    for (int r = 10; r < 64; ++r) {
      const int x = 66 + static_cast<int>(std::cos(a) * r), y = 66 + static_cast<int>(std::sin(a) * r);
      // Fades outwards from 170 at r = 10 to 11 at r = 63. The value would turn negative from r =
      // 67, so a longer ray needs a gentler slope.
      const Px ray{255, 250, 200, static_cast<unsigned char>(200 - r * 3)};
      // The widening runs along x only: an upright spoke is five pixels wide, while a level one
      // stays on a single row whose pixels are mixed several times.
      for (int d = -2; d <= 2; ++d) {
        if (x + d >= 0 && x + d < 132 && y >= 0 && y < 132) img.setPixel(x + d, y, mix(img.pixel(x + d, y), ray, 0.6));
      }
    }
  }
  return img;
}

// Both states share one size and one rim, so swapping the pictures changes nothing but the red
// dot.
Image choice(bool on) {
  Image img(30, 30, kClear);
  fillEllipse(img, 15, 15, 14, 14, kWood);
  fillEllipse(img, 15, 15, 11, 11, kCream);
  if (on) fillEllipse(img, 15, 15, 7, 7, kRed);
  return img;
}

Image vipBadge() {
  return withWord(gradientPlate(64, 34, 10, kDarkViolet, Px{200, 120, 255, 255}, kViolet), "VIP双倍", 14, kCream, kDarkViolet);
}

Image countBox() {
  Image img = rimmedPlate(60, 40, 8, kDeepGold, Px{255, 246, 220, 255});
  return img;
}

// A round tab icon with one word on it.
Image tabIcon(const std::string& word, Px rim, Px face) {
  // The rim colour also outlines the word, so it has to be dark enough to set the cream letters
  // off from the face.
  Image img(56, 56, kClear);
  fillEllipse(img, 28, 28, 27, 27, rim);
  fillEllipse(img, 28, 28, 23, 23, face);
  return withWord(std::move(img), word, 26, kCream, rim);
}

// Each name travels with its picture into the atlas, so a name changed here must also change
// wherever the frame is asked for.
Frames frames() {
  Frames out;
  out.emplace_back("btn_tab_icon_qd.png", tabIcon("签", kDarkRed, kRed));
  out.emplace_back("btn_tab_icon_qdjl.png", tabIcon("奖", kDeepGold, kOrange));
  out.emplace_back("btn_tab_icon_sclb.png", tabIcon("充", kDarkRed, Px{236, 80, 52, 255}));
  out.emplace_back("btn_tab_icon_xslb.png", tabIcon("新", Px{24, 96, 36, 255}, Px{58, 170, 72, 255}));
  out.emplace_back("btn_tab_icon_dhhd.png", tabIcon("兑", Px{20, 60, 120, 255}, Px{56, 140, 220, 255}));
  out.emplace_back("activity_title.png", titlePlate("活动中心"));
  out.emplace_back("activity_details_title.png", titlePlate("活动详情"));
  out.emplace_back("activity_tab_normal.png", gradientPlate(124, 48, 10, kDarkWood, Px{196, 132, 70, 255}, kWood));
  out.emplace_back("activity_tab_selected.png", gradientPlate(124, 48, 10, kDeepGold, Px{255, 220, 110, 255}, kOrange));
  out.emplace_back("activity_panel.png", rimmedPlate(48, 48, 12, kWood, kParchment));
  out.emplace_back("activity_header.png", gradientPlate(48, 32, 8, kDeepGold, Px{255, 232, 160, 255}, kGold));
  out.emplace_back("activity_host_frame.png", [] {
    Image img(48, 48, kClear);
    fillRound(img, 0, 0, 48, 48, 12, kWood);
    // Clears a 38-pixel square set in by 5, leaving a border 5 wide on each side (5 + 38 + 5 = 48)
    // with an open middle.
    fillRound(img, 5, 5, 38, 38, 8, kClear);
    return img;
  }());
  out.emplace_back("activity_spinner.png", spinner());
  out.emplace_back("activity_input.png", rimmedPlate(48, 48, 12, Px{190, 150, 100, 255}, Px{255, 252, 240, 255}));
  out.emplace_back("sign_cell_normal.png", gradientPlate(138, 156, 14, kDarkWood, Px{214, 150, 80, 255}, Px{170, 100, 44, 255}));
  out.emplace_back("sign_cell_violet.png", gradientPlate(138, 156, 14, kDarkViolet, Px{170, 110, 220, 255}, kViolet));
  out.emplace_back("sign_cell_today.png", gradientPlate(138, 156, 14, kDeepGold, Px{255, 226, 120, 255}, Px{250, 160, 40, 255}));
  out.emplace_back("sign_stamp_taken.png", stamp("已领取", kRed));
  out.emplace_back("sign_stamp_expired.png", stamp("已过期", kGrey));
  out.emplace_back("sign_vip_double.png", vipBadge());
  out.emplace_back("sign_glow.png", glow());
  out.emplace_back("sign_spark.png", radialGlow(24, 24, Px{255, 240, 150, 255}));
  out.emplace_back("sign_count_box.png", countBox());
  out.emplace_back("newbie_cell.png", gradientPlate(64, 64, 14, kDarkWood, Px{255, 236, 196, 255}, Px{236, 200, 150, 255}));
  out.emplace_back("newbie_claimed.png", withWord(rimmedPlate(150, 54, 24, Px{40, 120, 50, 255}, Px{90, 190, 90, 255}), "已领取", 26, kCream, Px{20, 80, 30, 255}));
  out.emplace_back("newbie_expired.png", withWord(rimmedPlate(150, 54, 24, Px{80, 80, 80, 255}, Px{160, 160, 160, 255}), "已过期", 26, kCream, Px{60, 60, 60, 255}));
  out.emplace_back("qa_choice_off.png", choice(false));
  out.emplace_back("qa_choice_on.png", choice(true));
  return out;
}

}  // namespace

void sheets::writeActivitySheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path root = sourceDir;
  // All the pictures are built in memory before writeAtlas is called, and the message below is
  // printed only once it has returned.
  writeAtlas(root / "res/texture/activity.plist", frames());
  std::puts("activity art written");
}
