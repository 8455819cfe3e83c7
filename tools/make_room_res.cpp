// Writes the generated art of the room scene and the variant chooser into res/: the room and home
// atlases (frames, buttons, hall cards and names, the "#room_num_*" glyphs), the cloud atlas, the
// panel pictures, the chooser's background and the search screen's pictures. The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> room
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
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

path gRes;

const Px kClear{0, 0, 0, 0};
const Px kWhite{255, 255, 255, 255};
const Px kCream{250, 238, 214, 255};
const Px kBrown{92, 22, 16, 255};
const Px kGold{255, 214, 96, 255};
const Px kInk{40, 40, 48, 255};

// A rounded plate with a lighter rim and an optional centred caption.
Image plate(int w, int h, Px face, Px rim, const std::string& caption = "", int size = 0, Px ink = kWhite) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, std::min(w, h) / 6, rim);
  fillRound(img, 4, 4, w - 8, h - 8, std::min(w, h) / 6 - 2, face);
  if (!caption.empty()) drawText(img, caption, size, ink, w / 2, h / 2);
  return img;
}

Image word(const std::string& text, int size, Px ink, int w, int h) {
  Image img(w, h, kClear);
  drawText(img, text, size, ink, w / 2, h / 2);
  return img;
}

struct Hall {
  const char* card;
  const char* name;
  const char* title;
  Px colour;
};
const Hall kSingleHalls[] = {{"room_btn_erms.png", "room_font_ermj.png", "二人麻将", {60, 150, 90, 255}},
                             {"room_btn_dzms.png", "room_font_dzmj.png", "大众麻将", {50, 120, 180, 255}},
                             {"room_btn_xlch.png", "room_font_xlch.png", "血流成河", {190, 60, 50, 255}},
                             {"room_btn_gyzj.png", "room_font_gyzj.png", "贵阳捉鸡", {70, 100, 200, 255}},
                             {"room_btn_xzdd.png", "room_font_xzdd.png", "血战到底", {220, 120, 40, 255}}};

// A hall card: a tall plate with a large tile drawn on it; the name image goes over its lower part.
Image hallCard(const Hall& hall) {
  Image img = plate(326, 440, hall.colour, kGold);
  fillRound(img, 103, 90, 120, 160, 16, kCream);
  drawText(img, std::string(hall.title).substr(0, 3), 96, kBrown, 163, 170);
  return img;
}

// The bean-pack entry: a red gift box with a gold ribbon, its turning glow and its name plate.
void writeBeanPackageFrames(Frames& frames) {
  Image gift(96, 96, kClear);
  fillRound(gift, 10, 26, 76, 62, 8, {210, 40, 40, 255});
  fillRound(gift, 4, 18, 88, 20, 6, {235, 60, 50, 255});
  fillRound(gift, 42, 18, 12, 70, 2, kGold);
  fillEllipse(gift, 36, 14, 12, 8, kGold);
  fillEllipse(gift, 60, 14, 12, 8, kGold);
  frames.emplace_back("luck_gift.png", gift);
  Image glow(140, 140, kClear);
  for (int ray = 0; ray < 8; ++ray) {
    const double angle = ray * 3.14159265 / 4;
    for (int r = 10; r < 68; ++r) {
      fillEllipse(glow, 70 + r * std::cos(angle), 70 + r * std::sin(angle), 2 + r / 10.0, 2 + r / 10.0, {255, 230, 120, 70});
    }
  }
  frames.emplace_back("luck_gift_light.png", glow);
  frames.emplace_back("luck_gift_name_bg.png", plate(96, 26, {90, 30, 20, 220}, {160, 80, 30, 255}));
}

// The quick-start button: its plate inside a clear margin of its 274 x 102 node, so that the
// chooser, which lets the scaled node reach the screen's bottom edge, shows the whole plate.
Image quickStartFace() {
  Image img(274, 102, kClear);
  img.blendFrom(plate(262, 88, {230, 120, 30, 255}, kGold), 6, 6);
  return img;
}

void writeRoomAtlas() {
  Frames frames;
  frames.emplace_back("room_font_djc.png", word("单机场", 44, kGold, 140, 60));
  frames.emplace_back("room_btn_back.png", plate(80, 64, {60, 80, 110, 255}, kWhite, "返回", 24));
  frames.emplace_back("room_frame_bg.png", plate(296, 130, kCream, {200, 150, 90, 255}));
  frames.emplace_back("room_btn_ksks.png", quickStartFace());
  frames.emplace_back("room_btn_ksks_fonts.png", word("快速开始", 40, kWhite, 200, 56));
  writeBeanPackageFrames(frames);
  for (const Hall& hall : kSingleHalls) {
    frames.emplace_back(hall.card, hallCard(hall));
    frames.emplace_back(hall.name, word(hall.title, 30, kWhite, 130, 44));
  }
  const std::pair<const char*, const char*> glyphs[] = {{"zai", "在"}, {"xian", "线"}, {"maohao", "："}, {"ren", "人"},
                                                        {"dan", "单"}, {"ji", "机"},   {"mo", "模"},       {"shi", "式"}};
  for (const auto& [name, text] : glyphs) frames.emplace_back(std::string("room_num_") + name + ".png", word(text, 20, kCream, 22, 24));
  for (int digit = 0; digit <= 9; ++digit) {
    frames.emplace_back("room_num_0" + std::to_string(digit) + ".png", word(std::to_string(digit), 20, kGold, 14, 24));
  }
  artsheet::writeAtlas(gRes / "texture" / "room.plist", frames);
}

struct Style {
  const char* logo;
  const char* name;
  const char* title;
  Px colour;
};
const Style kStyles[] = {{"home_btn_gz_qgreen.png", "home_btn_f_ermj.png", "二人麻将", {80, 190, 120, 255}},
                         {"home_btn_gz_sgreen.png", "home_btn_f_dzmj.png", "大众麻将", {40, 150, 100, 255}},
                         {"home_btn_gz_red.png", "home_btn_f_xlch.png", "血流成河", {200, 60, 50, 255}},
                         {"home_btn_gz_purple.png", "home_btn_f_fkxz.png", "疯狂血战", {140, 70, 190, 255}},
                         {"home_btn_gz_blue.png", "home_btn_f_gyzj.png", "贵阳捉鸡", {60, 110, 210, 255}},
                         {"home_btn_gz_orange.png", "home_btn_f_xzdd.png", "血战到底", {230, 130, 40, 255}}};


// ---- the home screen's faces: hall buttons, quick start, mode buttons, the left column and the
// bottom bar, with their tags, flags and glows ----

// Text with a dark outline, centred on (cx, cy).
void drawOutlined(Image& img, const std::string& text, int size, Px ink, Px edge, int cx, int cy, int outline = 2) {
  const Image word = artsheet::outlinedWord(text, size, ink, outline, edge);
  img.blendFrom(word, cx - word.width() / 2, cy - word.height() / 2);
}

Image outlinedWord(const std::string& text, int size, Px ink, Px edge, int w, int h) {
  Image img(w, h, kClear);
  drawOutlined(img, text, size, ink, edge, w / 2, h / 2);
  return img;
}

Px darker(Px p, int by) {
  auto d = [by](std::uint8_t v) { return static_cast<std::uint8_t>(std::max(0, v - by)); };
  return {d(p.r), d(p.g), d(p.b), p.a};
}

// A small mahjong tile standing on a face.
void drawTile(Image& img, int x, int y, int w, int h, const std::string& glyph, Px ink) {
  fillRound(img, x + 2, y + 3, w, h, 6, {0, 0, 0, 90});
  fillRound(img, x, y, w, h, 6, {90, 160, 110, 255});
  fillRound(img, x, y, w, h - 5, 6, kCream);
  drawText(img, glyph, h / 2, ink, x + w / 2, y + (h - 5) / 2);
}

struct HomeHall {
  const char* face;
  const char* title;
  const char* titleFrame;
  const char* glyph;
  Px colour;
};
const HomeHall kHomeHalls[] = {{"home_btn_erren.png", "二人麻将", "home_btn_fonts_ermj.png", "二", {70, 170, 110, 255}},
                               {"home_btn_siren.png", "大众麻将", "home_btn_fonts_dzmj.png", "众", {50, 130, 200, 255}},
                               {"home_btn_xlch.png", "血流成河", "home_btn_fonts_xlch.png", "血", {200, 64, 52, 255}},
                               {"home_btn_fkxz.png", "疯狂血战", "home_btn_fonts_fkxz.png", "疯", {140, 76, 196, 255}},
                               {"home_btn_gyzj.png", "贵阳捉鸡", "home_btn_fonts_gyzj.png", "鸡", {60, 110, 214, 255}},
                               {"home_btn_xzdd.png", "血战到底", "home_btn_fonts_xzdd.png", "战", {226, 126, 40, 255}}};
constexpr int kHallFaceW = 340, kHallFaceH = 84;

// A hall face: the hall's colour with a tile at the left and its name; the count goes lower right.
Image hallFace(const HomeHall& hall) {
  Image img(kHallFaceW, kHallFaceH, kClear);
  fillRound(img, 0, 0, kHallFaceW, kHallFaceH, 18, kGold);
  fillRound(img, 3, 3, kHallFaceW - 6, kHallFaceH - 6, 16, hall.colour);
  fillRound(img, 3, 3, kHallFaceW - 6, (kHallFaceH - 6) / 2, 16, darker(hall.colour, 30));
  drawTile(img, 18, 12, 44, 60, hall.glyph, kBrown);
  drawOutlined(img, hall.title, 36, kWhite, darker(hall.colour, 90), 190, 28);
  return img;
}

void addHomeMenuFrames(Frames& frames) {
  const Px edge{70, 30, 10, 255};
  for (const HomeHall& hall : kHomeHalls) {
    frames.emplace_back(hall.face, hallFace(hall));
    frames.emplace_back(hall.titleFrame, outlinedWord(hall.title, 26, kGold, edge, 130, 34));
  }
  frames.emplace_back("home_fonts_rzx.png", word("人在线", 18, kCream, 60, 22));
  frames.emplace_back("big_home_btn_hall_zxrs_bg.png", plate(60, 34, {20, 20, 30, 170}, {255, 214, 96, 200}));
  Image sweep(70, kHallFaceH, kClear);
  for (int x = 0; x < sweep.width(); ++x) {
    const double t = 1 - std::abs(x - 35) / 35.0;
    for (int y = 0; y < sweep.height(); ++y) sweep.setPixel(x, y, {255, 255, 230, static_cast<std::uint8_t>(150 * t)});
  }
  frames.emplace_back("home_btn_xlch_grow.png", sweep);
  Image flag(60, 40, kClear);
  fillRound(flag, 0, 0, 60, 40, 8, {230, 50, 40, 255});
  drawOutlined(flag, "常玩", 20, kGold, edge, 30, 20, 1);
  frames.emplace_back("home_jb_zcw.png", flag);
  Image star(24, 24, kClear);
  fillEllipse(star, 12, 12, 11, 4, {255, 250, 200, 255});
  fillEllipse(star, 12, 12, 4, 11, {255, 250, 200, 255});
  frames.emplace_back("home_jb_zcw_star.png", star);
  frames.emplace_back("home_btn_ksks_fonts.png", outlinedWord("快速开始", 30, kWhite, edge, 150, 38));
  Image bigQuick = plate(200, 100, {240, 140, 30, 255}, kGold);
  drawOutlined(bigQuick, "快速开始", 36, kWhite, edge, 100, 50);
  frames.emplace_back("big_home_btn_ksks.png", bigQuick);
  Image bigMore = plate(170, 100, {60, 130, 200, 255}, kWhite);
  drawOutlined(bigMore, "更多玩法", 32, kWhite, {20, 50, 90, 255}, 85, 50);
  frames.emplace_back("big_home_btn_wfxz.png", bigMore);
  Image more = plate(165, 90, {60, 130, 200, 255}, kWhite);
  drawOutlined(more, "更多玩法", 30, kWhite, {20, 50, 90, 255}, 82, 45);
  frames.emplace_back("home_btn_wfxz.png", more);
  Image side = plate(56, 160, {60, 160, 100, 255}, kGold);
  const char* sideWords[] = {"单", "机", "场"};
  for (int i = 0; i < 3; ++i) drawOutlined(side, sideWords[i], 28, kWhite, {20, 70, 40, 255}, 28, 38 + 42 * i);
  frames.emplace_back("home_btn_djc.png", side);
  Image arena = plate(230, 96, {150, 60, 190, 255}, kGold);
  drawOutlined(arena, "雀神竞技场", 34, kWhite, {60, 20, 90, 255}, 115, 48);
  frames.emplace_back("home_btn_jjms.png", arena);
  // The private hall's entry: narrow enough to stand between the arena's spot and the hall column.
  Image privateHall = plate(140, 96, {30, 140, 140, 255}, kGold);
  drawOutlined(privateHall, "私人房", 32, kWhite, {10, 60, 60, 255}, 70, 48);
  frames.emplace_back("home_btn_private.png", privateHall);
  frames.emplace_back("home_btn_01.png", plate(110, 112, {40, 90, 140, 235}, {140, 200, 240, 255}));
  struct Icon {
    const char* name;
    const char* glyph;
    Px colour;
  };
  const Icon icons[] = {{"home_icon_kefu_01.png", "服", {80, 170, 230, 255}}, {"home_icon_friend_01.png", "友", {90, 200, 120, 255}},
                        {"home_icon_hd_01.png", "活", {250, 170, 40, 255}},   {"home_icon_vip.png", "V", {240, 190, 40, 255}},
                        {"home_icon_news.png", "信", {90, 160, 240, 255}},     {"home_icon_ch.png", "称", {220, 110, 200, 255}},
                        {"home_icon_renwu.png", "任", {110, 200, 120, 255}},   {"home_icon_bag.png", "包", {210, 140, 70, 255}},
                        {"home_icon_shop.png", "店", {240, 90, 70, 255}}};
  for (const Icon& icon : icons) {
    Image img(52, 52, kClear);
    fillEllipse(img, 26, 26, 25, 25, kWhite);
    fillEllipse(img, 26, 26, 22, 22, icon.colour);
    drawOutlined(img, icon.glyph, 26, kWhite, darker(icon.colour, 90), 26, 26, 1);
    frames.emplace_back(icon.name, img);
  }
  Image envelope(44, 52, kClear);
  fillRound(envelope, 0, 0, 44, 52, 6, {220, 40, 40, 255});
  fillEllipse(envelope, 22, 34, 10, 10, kGold);
  drawText(envelope, "福", 14, {200, 30, 30, 255}, 22, 34);
  frames.emplace_back("home_icon_hongbao.png", envelope);
  Image shine(70, 70, kClear);
  fillEllipse(shine, 35, 35, 34, 34, {255, 220, 120, 150});
  frames.emplace_back("home_icon_hongbao_light.png", shine);
  // The red points: a dot and a bubble that stretches around its number or word.
  Image bubble(36, 36, kClear);
  fillRound(bubble, 0, 0, 36, 36, 17, kWhite);
  fillRound(bubble, 2, 2, 32, 32, 15, {230, 40, 36, 255});
  frames.emplace_back("icon_new_b.png", bubble);
  Image dot(24, 24, kClear);
  fillEllipse(dot, 12, 12, 11.5, 11.5, kWhite);
  fillEllipse(dot, 12, 12, 9.5, 9.5, {230, 40, 36, 255});
  frames.emplace_back("icon_new.png", dot);
  Image glow(90, 30, kClear);
  fillEllipse(glow, 45, 15, 44, 14, {255, 230, 140, 170});
  frames.emplace_back("home_btn_ksks_grow4.png", glow);
  Image bar(40, 90, {30, 60, 100, 240});
  for (int x = 0; x < 40; ++x) bar.setPixel(x, 0, {140, 200, 240, 255});
  frames.emplace_back("home_ui_01.png", bar);
  Image pressedBar(40, 90, {20, 40, 70, 250});
  for (int x = 0; x < 40; ++x) pressedBar.setPixel(x, 0, {255, 214, 96, 255});
  frames.emplace_back("home_ui_02.png", pressedBar);
}

// The count digits of the hall faces.
void writePlayerCountDigits() {
  Frames frames;
  for (int digit = 0; digit <= 9; ++digit) {
    Image img(14, 22, kClear);
    drawOutlined(img, std::to_string(digit), 20, kGold, {70, 30, 10, 255}, 7, 11, 1);
    frames.emplace_back("player_count_num_" + std::to_string(digit) + ".png", img);
  }
  artsheet::writeAtlas(gRes / "texture" / "player_count_num.plist", frames);
}

// The home screen's own pictures: the big hall face, quick start, single play, the bar's
// separator, the glow line and its mask, and the lobby background.
void writeHomePictures() {
  const path home = gRes / "image" / "home";
  const Px edge{70, 30, 10, 255};
  Image big(380, 200, kClear);
  fillRound(big, 0, 0, 380, 200, 26, kGold);
  fillRound(big, 4, 4, 372, 192, 24, {200, 64, 52, 255});
  for (int i = 0; i < 4; ++i) drawTile(big, 70 + 62 * i, 40, 52, 72, std::string("血流成河").substr(3 * i, 3), kBrown);
  drawOutlined(big, "麻将大厅", 34, kWhite, edge, 190, 150);
  big.savePng((home / "big_home_btn_hall.png").string());
  plate(165, 90, {240, 140, 30, 255}, kGold).savePng((home / "home_btn_ksks.png").string());
  Image single = plate(165, 90, {60, 160, 100, 255}, kGold);
  drawOutlined(single, "单机模式", 30, kWhite, {20, 70, 40, 255}, 82, 45);
  single.savePng((home / "home_btn_djms.png").string());
  Image separator(3, 70, {140, 200, 240, 160});
  separator.savePng((home / "home_ui_03.png").string());
  Image line(60, 10, kClear);
  fillEllipse(line, 30, 5, 29, 4, {255, 255, 220, 230});
  line.savePng((home / "home_mode_btn_line_grow.png").string());
  Image mask(kHallFaceW, kHallFaceH, kClear);
  fillRound(mask, 0, 0, kHallFaceW, kHallFaceH, 18, kWhite);
  mask.savePng((home / "home_mask_btn_xlch.png").string());
  Image lobby(1138, 640);
  for (int y = 0; y < lobby.height(); ++y) {
    const auto t = static_cast<double>(y) / lobby.height();
    const Px row{static_cast<std::uint8_t>(20 + 40 * t), static_cast<std::uint8_t>(70 + 60 * t), static_cast<std::uint8_t>(60 + 50 * t), 255};
    for (int x = 0; x < lobby.width(); ++x) lobby.setPixel(x, y, row);
  }
  for (int k = 0; k < 7; ++k) fillEllipse(lobby, 120 + 160 * k, 600 - 40 * (k % 3), 110, 50, {255, 255, 255, 18});
  lobby.saveJpeg((gRes / "image" / "scene_bg" / "scene_bg_guodu.jpg").string());
}

void writeHomeAtlas() {
  Frames frames;
  frames.emplace_back("home_btn_wh.png", plate(56, 56, {70, 130, 200, 255}, kWhite, "?", 34));
  frames.emplace_back("home_btn_wh2.png", plate(56, 56, {70, 130, 200, 255}, kWhite, "?", 34));
  frames.emplace_back("home_frame_room.png", plate(252, 178, kCream, {200, 150, 90, 255}));
  for (const Style& style : kStyles) {
    Image logo(40, 40, kClear);
    fillEllipse(logo, 20, 20, 19, 19, style.colour);
    drawText(logo, std::string(style.title).substr(0, 3), 22, kWhite, 20, 20);
    frames.emplace_back(style.logo, logo);
    frames.emplace_back(style.name, word(style.title, 30, kInk, 150, 40));
  }
  addHomeMenuFrames(frames);
  artsheet::writeAtlas(gRes / "texture" / "home.plist", frames);
}

void writeClouds() {
  Frames frames;
  const int widths[] = {520, 440, 320, 600};
  for (int i = 0; i < 4; ++i) {
    const int w = widths[i], h = 120;
    Image cloud(w, h, kClear);
    const Px puff{255, 255, 255, 200};
    for (int k = 0; k < 5; ++k) fillEllipse(cloud, w * (0.15 + 0.175 * k), h * (k % 2 ? 0.45 : 0.55), w * 0.14, h * 0.4, puff);
    frames.emplace_back("anims_cloud_0" + std::to_string(i + 1) + ".png", cloud);
  }
  artsheet::writeAtlas(gRes / "anims" / "anims_cloud.plist", frames);
}

// A large tile standing on its green back, the word in the middle of its face.
void bigTile(Image& img, int x, int y, const std::string& word, Px ink) {
  constexpr int w = 84, h = 112;
  fillRound(img, x + 6, y + 8, w, h, 12, {30, 110, 70, 255});
  fillRound(img, x, y, w, h, 12, {210, 200, 176, 255});
  fillRound(img, x + 3, y + 3, w - 6, h - 10, 10, kCream);
  drawText(img, word, 60, ink, x + w / 2, y + h / 2 - 4);
}

void coin(Image& img, int cx, int cy) {
  fillEllipse(img, cx, cy + 4, 30, 14, {190, 130, 30, 255});
  fillEllipse(img, cx, cy, 30, 14, kGold);
  fillEllipse(img, cx, cy, 18, 7, {240, 180, 60, 255});
}

// The chooser's sky: light at the horizon, a row of cloud hills along the bottom, and in the left
// quarter, which the room list leaves free, a cloud island with three large tiles and gold coins.
Image chooserSky() {
  Image sky(1138, 640);
  for (int y = 0; y < sky.height(); ++y) {
    const auto t = static_cast<double>(y) / sky.height();
    const Px row{static_cast<std::uint8_t>(40 + 80 * t), static_cast<std::uint8_t>(110 + 70 * t), static_cast<std::uint8_t>(190 + 40 * t), 255};
    for (int x = 0; x < sky.width(); ++x) sky.setPixel(x, y, row);
  }
  for (int k = 0; k < 9; ++k) fillEllipse(sky, 60 + 140 * k, 640 - 10 * (k % 3), 120, 60, {255, 255, 255, 70});
  const Px puff{255, 255, 255, 235};
  fillEllipse(sky, 135, 560, 130, 40, puff);
  for (int k = 0; k < 5; ++k) fillEllipse(sky, 35 + 50 * k, 540 - 12 * (k % 2), 42, 30, puff);
  bigTile(sky, 20, 400, "中", {200, 40, 40, 255});
  bigTile(sky, 150, 392, "發", {30, 140, 70, 255});
  bigTile(sky, 86, 300, "萬", {60, 60, 150, 255});
  coin(sky, 60, 545);
  coin(sky, 215, 550);
  coin(sky, 138, 565);
  return sky;
}

void writePictures() {
  artsheet::fs::create_directories(gRes / "image" / "room");
  artsheet::fs::create_directories(gRes / "image" / "home");
  artsheet::fs::create_directories(gRes / "image" / "scene_bg");
  plate(120, 120, {30, 70, 110, 235}, {120, 170, 220, 255}).savePng((gRes / "image" / "room" / "room_frame_bg2.png").string());
  plate(120, 120, {236, 222, 196, 255}, {170, 120, 70, 255}).savePng((gRes / "image" / "home" / "home_frame_bg.png").string());
  chooserSky().saveJpeg((gRes / "image" / "scene_bg" / "scene_bg_05.jpg").string());
}

// The search screen's map grid: a deep blue glow that is added onto the screen, and the grid of
// thin lines that the sweeping bands uncover, both of the design size.
void writeSearchGrid(const path& folder) {
  const int w = 1138, h = 640;
  Image glow(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      const double t = std::max(0.0, 1 - std::sqrt(dx * dx + dy * dy) / 1.2);
      glow.setPixel(x, y, {static_cast<std::uint8_t>(6 + 20 * t), static_cast<std::uint8_t>(18 + 50 * t), static_cast<std::uint8_t>(40 + 90 * t), 255});
    }
  }
  glow.saveJpeg((folder / "search_wg_bg.jpg").string());
  const int step = 32;
  Image grid(w, h, kClear);
  const Px line{120, 200, 255, 255};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (x % step == step / 2 || y % step == 0) grid.setPixel(x, y, line);
    }
  }
  grid.savePng((folder / "search_wg.png").string());
}

// The search screen's title, its glow, the VS stamp and glow, the head frame and name bar, and the
// two particle dots.
void writeSearchPictures() {
  const path search = gRes / "image" / "search";
  const path head = gRes / "image" / "head";
  const path particle = gRes / "particle";
  for (const path& folder : {search, head, particle}) artsheet::fs::create_directories(folder);
  word("正在搜索玩家", 40, {150, 220, 255, 255}, 280, 60).savePng((search / "search_fonts.png").string());
  Image glow(40, 60, kClear);
  fillEllipse(glow, 20, 30, 18, 28, {200, 240, 255, 160});
  glow.savePng((search / "search_fonts_grow.png").string());
  word("VS", 120, {255, 210, 60, 255}, 220, 150).savePng((search / "search_vs_fonts.png").string());
  // Added onto the screen: a warm light fading out from the middle, with no edge of its own.
  Image vsGlow = artsheet::radialGlow(360, 240, {255, 190, 60, 230});
  vsGlow.savePng((search / "search_vs_grow.png").string());
  // The heads place the frame's centre 2 points right of and 8 below the avatar's: the opening
  // sits that far left of and above the picture's centre, over the 82-point avatar.
  Image frame(100, 112, kClear);
  fillRound(frame, 0, 0, 96, 96, 10, {230, 190, 90, 255});
  fillRound(frame, 7, 7, 82, 82, 4, kClear);
  frame.savePng((head / "head_frame_1.png").string());
  plate(85, 22, {20, 20, 30, 200}, {20, 20, 30, 200}).savePng((head / "head_name_2.png").string());
  const std::pair<const char*, Px> dots[] = {{"search_blue.png", {60, 140, 255, 255}}, {"search_skyBlue.png", {140, 220, 255, 255}}};
  writeSearchGrid(search);
  for (const auto& [name, colour] : dots) {
    Image dot(16, 16, kClear);
    fillEllipse(dot, 8, 8, 7.5, 7.5, colour);
    dot.savePng((particle / name).string());
  }
}

}  // namespace

// The table chat atlas: two frames per face (a round face whose mouth and eyes change between
// the frames, its name's first letters under it), and the speech bubble's box.
void writeChatAtlas() {
  const char* faces[] = {"weixiao", "daxiao", "shangxin", "fengnu", "jianxiao", "liuhan", "jingya",
                         "aizou", "xinhua", "kelian", "cool", "qiu", "zhemo", "lianhong"};
  const Px skin[] = {{255, 214, 90, 255}, {255, 196, 70, 255}};
  Frames frames;
  int index = 0;
  for (const char* face : faces) {
    for (int frame = 1; frame <= 2; ++frame) {
      Image img(100, 100, kClear);
      fillEllipse(img, 50, 52, 44, 44, {170, 110, 40, 255});
      fillEllipse(img, 50, 52, 41, 41, skin[frame - 1]);
      const int eye = frame == 1 ? 6 : 3;
      fillEllipse(img, 35, 40, 5, eye, kInk);
      fillEllipse(img, 65, 40, 5, eye, kInk);
      const int mouth = 4 + ((index * 3 + frame * 5) % 9);
      fillEllipse(img, 50, 70, 14, mouth, {180, 50, 40, 255});
      frames.emplace_back("face_" + std::string(face) + (frame == 1 ? "_01.png" : "_02.png"), img);
    }
    ++index;
  }
  frames.emplace_back("table_pace_box.png", plate(64, 48, kWhite, {150, 150, 150, 255}));
  artsheet::writeAtlas(gRes / "texture" / "chat.plist", frames);
}

void sheets::writeRoomSheet(const std::filesystem::path& sourceDir) {
  gRes = path(sourceDir) / "res";
  writeRoomAtlas();
  writeHomeAtlas();
  writeClouds();
  writePictures();
  writeSearchPictures();
  writePlayerCountDigits();
  writeHomePictures();
  writeChatAtlas();
}
