// Writes the generated art that every screen shares into res/: the button atlas (the big, small and
// list buttons, close, return, chat, dialog tabs, the invite-list title and the shared tab icons),
// the public atlas (top-bar value plate, return backing, settings gear, head frame, name plate,
// guest mark, sex marks, item frame and default, claimed stamp, default medal), the dialog atlas
// (dialog and sub-dialog frames, the dark panel frame with its edge and title ribbon, title bar and
// ornament, toast plate, the player card's value box), the
// top bar, the icons and sparkles beside the values, the chat bar pictures, the logo and the default
// player heads.
// The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> public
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
using artsheet::mix;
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
const Px kBrown{70, 40, 16, 255};

// A rounded plate with a dark rim, its face shaded from `top` to `bottom` and a soft shine on the
// upper half; every row is one colour across, so the plate stretches sideways as nine pieces.
Image shadedPlate(int w, int h, int r, Px rim, Px top, Px bottom) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, r, rim);
  Image face(w, h, kClear);
  fillRound(face, 3, 3, w - 6, h - 7, std::max(1, r - 3), Px{255, 255, 255, 255});
  for (int y = 0; y < h; ++y) {
    const double t = static_cast<double>(y) / std::max(1, h - 1);
    Px c = mix(top, bottom, t);
    if (y > 4 && y < h * 2 / 5) c = mix(c, Px{255, 255, 255, 255}, 0.18);
    for (int x = 0; x < w; ++x)
      if (face.pixel(x, y).a) img.setPixel(x, y, c);
  }
  return img;
}

Image buttonPlate(int w, int h, int r, Px rim, Px top, Px bottom) { return shadedPlate(w, h, r, rim, top, bottom); }

void buttons(Frames& f, const char* prefix, int w, int h, int r) {
  const std::string p = prefix;
  f.emplace_back(p + "green.png", buttonPlate(w, h, r, Px{20, 80, 30, 255}, Px{150, 230, 110, 255}, Px{60, 160, 60, 255}));
  f.emplace_back(p + "yellow.png", buttonPlate(w, h, r, Px{140, 80, 10, 255}, Px{255, 232, 120, 255}, Px{240, 170, 40, 255}));
  f.emplace_back(p + "gray.png", buttonPlate(w, h, r, Px{70, 70, 70, 255}, Px{205, 205, 205, 255}, Px{150, 150, 150, 255}));
}

// A round button face with a cross on it.
Image closeButton() {
  Image img(64, 64, kClear);
  fillEllipse(img, 32, 32, 31, 31, Px{110, 20, 10, 255});
  fillEllipse(img, 32, 32, 27, 27, Px{220, 70, 50, 255});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
      if (std::hypot(dx, dy) > 17) continue;
      if (std::abs(dx - dy) < 4.5 || std::abs(dx + dy) < 4.5) img.setPixel(x, y, kCream);
    }
  return img;
}

// A gold disc with a left-pointing chevron.
Image returnButton() {
  Image img(70, 70, kClear);
  fillEllipse(img, 35, 35, 33, 33, kDarkGold);
  fillEllipse(img, 35, 35, 29, 29, kGold);
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 70; ++x) {
      const double dy = std::abs(y + 0.5 - 35);
      const double left = 24 + dy;
      if (dy < 15 && x >= left && x <= left + 8) img.setPixel(x, y, kBrown);
    }
  return img;
}

// A speech bubble.
Image chatIcon() {
  Image img(46, 42, kClear);
  fillRound(img, 2, 2, 42, 30, 12, kCream);
  for (int y = 30; y < 40; ++y)
    for (int x = 10; x < 10 + (40 - y); ++x) img.setPixel(x, y, kCream);
  for (int i = 0; i < 3; ++i) fillEllipse(img, 14 + i * 9, 17, 3, 3, Px{90, 60, 30, 255});
  return img;
}

// A round tab icon of the store and bag columns: a disc with one word.
Image tabWordIcon(const std::string& word, Px rim, Px face) {
  Image img(56, 56, kClear);
  fillEllipse(img, 28, 28, 27, 27, rim);
  fillEllipse(img, 28, 28, 23, 23, face);
  const Image text = outlinedWord(word, 26, kCream, 2, rim);
  img.blendFrom(text, (56 - text.width()) / 2, (56 - text.height()) / 2);
  return img;
}

// The claimed stamp of tasks, titles, sign-in days and red envelopes: a red ring with its word.
Image claimedStamp() {
  Image img(120, 70, kClear);
  fillRound(img, 0, 0, 120, 70, 30, Px{200, 40, 40, 255});
  fillRound(img, 5, 5, 110, 60, 26, Px{255, 246, 230, 255});
  drawText(img, "已领取", 28, Px{200, 40, 40, 255}, 60, 35);
  return img;
}

// A plain medal standing in for an achievement, title or task icon that has not arrived; square,
// so it fits the wide title boxes and the square task boxes alike.
Image defaultMedal() {
  Image img(164, 164, kClear);
  fillEllipse(img, 82, 82, 70, 70, Px{150, 130, 110, 255});
  fillEllipse(img, 82, 82, 60, 60, Px{200, 186, 160, 255});
  drawText(img, "?", 64, Px{255, 255, 255, 255}, 82, 82);
  return img;
}

// A word on a plate of its own width.
Image wordPlate(const std::string& text, int size, Px rim, Px face, Px ink) {
  const Image word = outlinedWord(text, size, ink, 2, rim);
  Image img = shadedPlate(word.width() + 44, word.height() + 16, 14, rim, face, mix(face, rim, 0.3));
  img.blendFrom(word, 22, 8);
  return img;
}

// Buttons, bars and plates that stretch as nine pieces have sides in whole thirds, so the pieces
// meet without a seam.
void buttonAtlas(const path& res) {
  Frames f;
  buttons(f, "btn_a_", 186, 87, 24);
  buttons(f, "btn_a2_", 180, 74, 18);
  buttons(f, "btn_a3_", 150, 64, 15);
  buttons(f, "btn_a4_", 90, 42, 12);
  // The orange buttons of every size, and the small yellow one.
  const struct { const char* name; int w, h, r; } orange[] = {
      {"btn_a_juhuang.png", 186, 87, 24}, {"btn_a2_juhuang.png", 180, 74, 18},
      {"btn_a3_juhuang.png", 150, 64, 15}, {"btn_a4_juhuang.png", 90, 42, 12}};
  for (const auto& o : orange)
    f.emplace_back(o.name, buttonPlate(o.w, o.h, o.r, Px{140, 70, 20, 255}, Px{255, 196, 110, 255}, Px{245, 150, 50, 255}));
  f.emplace_back("btn_d_s_yellow.png", buttonPlate(120, 54, 12, Px{140, 80, 10, 255}, Px{255, 232, 120, 255}, Px{240, 170, 40, 255}));
  f.emplace_back("btn_close.png", closeButton());
  f.emplace_back("btn_return.png", returnButton());
  f.emplace_back("btn_iliant.png", chatIcon());
  // The invite list's rows: a friend online (dark behind the white name and the yellow status, light
  // behind the dark green title), one away (light grey behind the brown words).
  Image online = shadedPlate(320, 92, 16, Px{30, 60, 40, 255}, Px{44, 100, 66, 255}, Px{36, 84, 56, 255});
  Image band(320, 92, kClear);
  fillRound(band, 3, 59, 314, 30, 13, Px{186, 222, 168, 255});
  online.blendFrom(band, 0, 0);
  f.emplace_back("btn_b_02.png", online);
  f.emplace_back("btn_b_01.png", shadedPlate(320, 92, 16, Px{90, 84, 78, 255}, Px{196, 190, 182, 255}, Px{222, 218, 212, 255}));
  // The tabs of the rules and settings dialogs: plain and chosen.
  f.emplace_back("btn_tab2_normal.png", shadedPlate(201, 90, 14, Px{120, 80, 40, 255}, Px{226, 192, 140, 255}, Px{206, 166, 110, 255}));
  f.emplace_back("btn_tab2_on.png", shadedPlate(201, 90, 14, Px{150, 80, 0, 255}, Px{255, 226, 120, 255}, Px{250, 196, 70, 255}));
  f.emplace_back("btn_a_y_yqlb.png", wordPlate("邀请列表", 28, Px{120, 60, 0, 255}, Px{255, 220, 110, 255}, kCream));
  // The tab icons that the store, the bag and the activities share: gifts and props.
  f.emplace_back("btn_tab_icon_thlb.png", tabWordIcon("礼", Px{80, 20, 100, 255}, Px{190, 90, 220, 255}));
  f.emplace_back("btn_tab_icon_zb.png", tabWordIcon("装", Px{20, 50, 110, 255}, Px{60, 130, 220, 255}));
  writeAtlas(res / "texture/button.plist", f);
}

// A gear of eight teeth.
Image gear() {
  Image img(64, 64, kClear);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
      const double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
      const double edge = std::cos(a * 8) > 0.3 ? 28 : 23;
      if (r < edge) img.setPixel(x, y, r > edge - 3 ? kDarkGold : kGold);
      if (r < 9) img.setPixel(x, y, r > 6 ? kDarkGold : kClear);
    }
  return img;
}

Image ring(int side, int width, Px outer, Px inner) {
  Image img(side, side, kClear);
  const double c = side / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double r = std::hypot(x + 0.5 - c, y + 0.5 - c);
      if (r <= c && r >= c - width) img.setPixel(x, y, r > c - 2 || r < c - width + 2 ? outer : inner);
    }
  return img;
}

// A white frame line around a rounded square; item frames are tinted by the item's quality.
Image roundFrame(int side, int r, int width, Px colour) {
  Image img(side, side, kClear);
  fillRound(img, 0, 0, side, side, r, colour);
  for (int y = width; y < side - width; ++y)
    for (int x = width; x < side - width; ++x) {
      const int cx = std::clamp(x, width + r, side - 1 - width - r), cy = std::clamp(y, width + r, side - 1 - width - r);
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) img.setPixel(x, y, kClear);
    }
  return img;
}

// The sex mark: a white ring on a blue (man) or pink (lady) disc, with an arrow up to the right or a
// cross below.
Image sexMark(bool man) {
  Image img(24, 24, kClear);
  const Px white{255, 255, 255, 255};
  fillEllipse(img, 12, 12, 12, 12, man ? Px{60, 140, 240, 255} : Px{240, 90, 150, 255});
  const double cx = man ? 10 : 12, cy = man ? 14 : 9;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (r > 3 && r < 5.2) img.setPixel(x, y, white);
    }
  if (man) {
    for (int i = 0; i < 6; ++i) img.fillRect(13 + i, 10 - i, 2, 2, white);
    img.fillRect(15, 5, 5, 2, white);
    img.fillRect(18, 5, 2, 5, white);
  } else {
    img.fillRect(11, 14, 2, 7, white);
    img.fillRect(8, 17, 8, 2, white);
  }
  return img;
}

void publicAtlas(const path& res) {
  Frames f;
  f.emplace_back("public_ui_02.png", shadedPlate(60, 30, 14, Px{10, 20, 40, 255}, Px{30, 50, 90, 230}, Px{20, 34, 64, 230}));
  Image backing(150, 60, kClear);
  fillRound(backing, -30, -30, 180, 90, 30, Px{20, 30, 60, 200});
  f.emplace_back("public_btn_return_bg.png", backing);
  f.emplace_back("home_btn_set.png", gear());
  f.emplace_back("public_head_frame.png", ring(100, 7, kDarkGold, kGold));
  f.emplace_back("public_name_bg_01.png", shadedPlate(150, 28, 13, Px{20, 20, 30, 200}, Px{40, 40, 60, 200}, Px{30, 30, 46, 200}));
  Image guest = shadedPlate(58, 26, 10, Px{40, 70, 120, 255}, Px{110, 170, 240, 255}, Px{70, 130, 210, 255});
  drawText(guest, "游客", 16, Px{255, 255, 255, 255}, 29, 13);
  f.emplace_back("public_icon_youke.png", guest);
  f.emplace_back("public_sex_man.png", sexMark(true));
  f.emplace_back("public_sex_lady.png", sexMark(false));
  // Item icons: the frame around an icon and the picture of an item whose icon is not at hand. The
  // frame's corners are tight enough to leave the count in the lower right corner whole.
  f.emplace_back("public_icon_item_frame.png", roundFrame(120, 8, 5, Px{255, 255, 255, 255}));
  Image unknown(120, 120, kClear);
  fillEllipse(unknown, 60, 60, 59, 59, Px{100, 70, 40, 255});
  fillEllipse(unknown, 60, 60, 55, 55, Px{150, 120, 90, 255});
  drawText(unknown, "?", 56, Px{255, 255, 255, 255}, 60, 60);
  f.emplace_back("public_icon_item_default.png", unknown);
  f.emplace_back("btn_ylq_01.png", claimedStamp());
  f.emplace_back("icon_cj_default.png", defaultMedal());
  writeAtlas(res / "texture/public.plist", f);
}

// The top bar of a dialog without a title: a thin gold rule with a knot at each end, trim of the
// frame rather than a plate, so that it does not read as a title plate left empty. Its middle
// third stretches to the frame's width.
Image topTrim() {
  Image img(90, 28, kClear);
  fillRound(img, 6, 11, 78, 7, 3, kDarkGold);
  fillRound(img, 7, 12, 76, 4, 2, kGold);
  for (const int cx : {9, 80})
    for (int y = 0; y < 28; ++y)
      for (int x = cx - 8; x <= cx + 8; ++x) {
        const int d = std::abs(x - cx) + std::abs(y - 14);
        if (d < 8) img.setPixel(x, y, d < 5 ? kGold : kDarkGold);
      }
  return img;
}

// The dialog frames: the big dialog's face, its title bar and the ornaments beside the title, the
// trim of a frame without a title, the sub-dialog's frame (stretched about its middle pixel) with
// its corner, the toast and a dark cell.
void alertAtlas(const path& res) {
  Frames f;
  f.emplace_back("alert_public_f_04.png", shadedPlate(90, 90, 22, Px{120, 70, 20, 255}, Px{255, 240, 204, 255}, Px{244, 222, 176, 255}));
  f.emplace_back("alert_title_big.png", shadedPlate(90, 63, 20, Px{120, 60, 0, 255}, Px{250, 196, 80, 255}, Px{214, 140, 30, 255}));
  f.emplace_back("alert_title_small.png", topTrim());
  Image ornament(40, 40, kClear);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (std::abs(x - 20) + std::abs(y - 20) < 14) ornament.setPixel(x, y, std::abs(x - 20) + std::abs(y - 20) < 9 ? kGold : kDarkGold);
  f.emplace_back("alert_title_zs.png", ornament);
  f.emplace_back("alert_frame_07.png", shadedPlate(960, 172, 28, Px{90, 50, 14, 255}, Px{255, 238, 200, 255}, Px{240, 216, 166, 255}));
  // A gold bracket over the sub-dialog's upper left corner.
  Image corner(60, 60, kClear);
  fillRound(corner, 2, 2, 54, 12, 6, kDarkGold);
  fillRound(corner, 2, 2, 12, 54, 6, kDarkGold);
  fillRound(corner, 4, 4, 50, 8, 4, kGold);
  fillRound(corner, 4, 4, 8, 50, 4, kGold);
  f.emplace_back("alert_frame_08.png", corner);
  f.emplace_back("alert_toast_bg.png", shadedPlate(60, 51, 18, Px{0, 0, 0, 170}, Px{30, 30, 30, 200}, Px{20, 20, 20, 200}));
  Image cell(60, 60);
  fillRound(cell, 0, 0, 60, 60, 12, Px{250, 214, 120, 255});
  fillRound(cell, 2, 2, 56, 56, 11, Px{20, 40, 40, 255});
  f.emplace_back("alert_public_f_05.png", cell);
  // The value box of the player card's rows, stretched to its value.
  Image valueBox(40, 30, kClear);
  fillRound(valueBox, 0, 0, 40, 30, 8, Px{120, 84, 50, 255});
  fillRound(valueBox, 2, 2, 36, 26, 6, Px{60, 36, 22, 220});
  f.emplace_back("alert_public_font_bg1.png", valueBox);
  // The dark dialog frame of full-screen panels, its gold inner edge (hollow, laid over a picture)
  // and the ribbon plate under a panel's title word; all stretched as nine pieces.
  f.emplace_back("alert_public_f_01.png", shadedPlate(90, 90, 24, kDarkGold, Px{90, 44, 30, 255}, Px{60, 28, 20, 255}));
  Image edge(60, 60, kClear);
  fillRound(edge, 0, 0, 60, 60, 14, kDarkGold);
  fillRound(edge, 2, 2, 56, 56, 12, kGold);
  fillRound(edge, 5, 5, 50, 50, 10, kClear);
  f.emplace_back("alert_public_f_03.png", edge);
  f.emplace_back("alert_title_bg.png", shadedPlate(120, 64, 28, Px{110, 20, 10, 255}, Px{226, 70, 46, 255}, Px{170, 34, 24, 255}));
  writeAtlas(res / "texture/alert.plist", f);
}

// A star of four soft points.
Image sparkle(int side, Px colour) {
  Image img(side, side, kClear);
  const double c = side / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double dx = std::abs(x + 0.5 - c) / c, dy = std::abs(y + 0.5 - c) / c;
      const double v = std::max(0.0, 1 - (std::sqrt(dx) + std::sqrt(dy)));
      if (v <= 0) continue;
      Px p = colour;
      p.a = static_cast<unsigned char>(255 * std::min(1.0, v * 2));
      img.setPixel(x, y, p);
    }
  return img;
}

Image diamond() {
  Image img(56, 48, kClear);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 56; ++x) {
      const double dx = std::abs(x + 0.5 - 28);
      const bool crown = y >= 4 && y < 18 && dx < 16 + (y - 4) * 0.8;
      const bool point = y >= 18 && y < 46 && dx < 27 * (46 - y) / 28.0;
      if (!crown && !point) continue;
      const Px face = y < 18 ? Px{170, 240, 255, 255} : (x < 28 ? Px{80, 190, 250, 255} : Px{40, 140, 230, 255});
      img.setPixel(x, y, face);
    }
  return img;
}

// A default head: a coloured ground, shoulders and a face; the girl's has long hair.
Image head(bool man) {
  const int s = 128;
  Image img(s, s, man ? Px{120, 170, 220, 255} : Px{240, 180, 200, 255});
  const Px hair = man ? Px{50, 40, 36, 255} : Px{90, 50, 40, 255};
  const Px skin{250, 214, 180, 255};
  const Px cloth = man ? Px{40, 80, 150, 255} : Px{200, 70, 110, 255};
  if (!man) fillRound(img, 30, 30, 68, 80, 30, hair);
  fillEllipse(img, 64, 132, 50, 34, cloth);
  fillRound(img, 56, 84, 16, 18, 4, skin);
  fillEllipse(img, 64, 58, 27, 31, skin);
  fillEllipse(img, 64, 36, 29, 14, hair);
  fillEllipse(img, 54, 60, 3, 4, Px{40, 30, 30, 255});
  fillEllipse(img, 74, 60, 3, 4, Px{40, 30, 30, 255});
  fillRound(img, 58, 74, 12, 3, 1, Px{200, 90, 80, 255});
  return img;
}

void images(const path& res) {
  const path pub = res / "image/public", icon = res / "image/icon", headDir = res / "image/head";
  for (const path& dir : {pub, icon, headDir, res / "image/scene_bg"}) artsheet::fs::create_directories(dir);
  // The top bar stretches about its middle column and the row at 28.
  Image bar(25, 57, Px{16, 26, 52, 235});
  bar.fillRect(0, 53, 25, 4, kDarkGold);
  bar.fillRect(0, 0, 25, 2, Px{40, 60, 110, 235});
  bar.savePng((pub / "public_ui_01.png").string());
  sparkle(32, Px{255, 250, 210, 255}).savePng((icon / "icon_gold_grow.png").string());
  sparkle(24, Px{255, 220, 120, 255}).savePng((icon / "icon_gold_grow2.png").string());
  diamond().savePng((icon / "icon_middle_diamond.png").string());
  // A title's icon until its own arrives, named bare by the title icons.
  defaultMedal().savePng((icon / "icon_cj_default.png").string());
  // The inviter's square photo shows through a rounded window of this frame.
  Image frame(104, 104, kClear);
  fillRound(frame, 0, 0, 104, 104, 18, kDarkGold);
  fillRound(frame, 3, 3, 98, 98, 15, kGold);
  Image window(104, 104, kClear);
  fillRound(window, 10, 10, 84, 84, 12, Px{255, 255, 255, 255});
  for (int y = 0; y < 104; ++y)
    for (int x = 0; x < 104; ++x)
      if (window.pixel(x, y).a) frame.setPixel(x, y, kClear);
  frame.savePng((pub / "public_head_frame_02.png").string());
  Image sexBg(30, 26, kClear);
  fillRound(sexBg, 0, 0, 30, 26, 13, Px{255, 255, 255, 200});
  sexBg.savePng((pub / "public_sex_bg.png").string());
  // The chat bar across the lobby's foot and its input field.
  shadedPlate(700, 60, 12, Px{40, 24, 10, 220}, Px{110, 70, 36, 220}, Px{80, 50, 24, 220}).savePng((pub / "public_talk_bg_02.png").string());
  Image field(470, 40, kClear);
  fillRound(field, 0, 0, 470, 40, 10, Px{40, 24, 10, 255});
  fillRound(field, 2, 2, 466, 36, 9, Px{250, 244, 230, 255});
  field.savePng((pub / "public_talk_bg_03.png").string());
  Image logo = wordPlate("麻  将", 34, Px{120, 30, 10, 255}, Px{230, 70, 50, 255}, kGold);
  logo.savePng((res / "image/scene_bg/scene_bg_ds_logo.png").string());
  head(true).saveJpeg((headDir / "head_man.jpg").string(), 90);
  head(false).saveJpeg((headDir / "head_girl.jpg").string(), 90);
}

}  // namespace

void sheets::writePublicSheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  buttonAtlas(res);
  publicAtlas(res);
  alertAtlas(res);
  images(res);
  std::puts("public art written");
}
