// Writes the generated art of the room scene and the variant chooser into res/: the room and home
// atlases (frames, buttons, hall cards and names, the "#room_num_*" glyphs), the cloud atlas, the
// panel pictures, the chooser's background and the search screen's pictures. The output is committed; run it again after a change:
//   cmake --build --preset default --target mjroomres && build/default/mjroomres <source dir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"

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

void writeRoomAtlas() {
  Frames frames;
  frames.emplace_back("room_font_djc.png", word("单机场", 44, kGold, 200, 60));
  frames.emplace_back("room_btn_back.png", plate(80, 64, {60, 80, 110, 255}, kWhite, "返回", 24));
  frames.emplace_back("room_frame_bg.png", plate(296, 130, kCream, {200, 150, 90, 255}));
  frames.emplace_back("room_btn_ksks.png", plate(274, 102, {230, 120, 30, 255}, kGold));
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

void writePictures() {
  artsheet::fs::create_directories(gRes / "image" / "room");
  artsheet::fs::create_directories(gRes / "image" / "home");
  artsheet::fs::create_directories(gRes / "image" / "scene_bg");
  plate(120, 120, {30, 70, 110, 235}, {120, 170, 220, 255}).savePng((gRes / "image" / "room" / "room_frame_bg2.png").string());
  plate(120, 120, {236, 222, 196, 255}, {170, 120, 70, 255}).savePng((gRes / "image" / "home" / "home_frame_bg.png").string());
  Image sky(1138, 640);
  for (int y = 0; y < sky.height(); ++y) {
    const auto t = static_cast<double>(y) / sky.height();
    const Px row{static_cast<std::uint8_t>(40 + 80 * t), static_cast<std::uint8_t>(110 + 70 * t), static_cast<std::uint8_t>(190 + 40 * t), 255};
    for (int x = 0; x < sky.width(); ++x) sky.setPixel(x, y, row);
  }
  sky.saveJpeg((gRes / "image" / "scene_bg" / "scene_bg_05.jpg").string());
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
  Image vsGlow(360, 240, kClear);
  fillEllipse(vsGlow, 180, 120, 175, 115, {255, 160, 40, 110});
  vsGlow.savePng((search / "search_vs_grow.png").string());
  Image frame(96, 110, kClear);
  fillRound(frame, 0, 14, 96, 96, 10, {230, 190, 90, 255});
  fillRound(frame, 7, 21, 82, 82, 4, kClear);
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

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: mjroomres <source dir>\n");
    return 2;
  }
  gRes = path(argv[1]) / "res";
  writeRoomAtlas();
  writeHomeAtlas();
  writeClouds();
  writePictures();
  writeSearchPictures();
  return 0;
}
