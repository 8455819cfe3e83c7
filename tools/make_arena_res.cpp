// Writes the generated art of the arena home and the team lobby into res/: the arena atlas (titles,
// arrows, points bar, rank words, room highlight pieces, leaderboard button, rules bars, the level
// animations' pictures, the rooms' title words, the member places and head rings, the intro
// panel's plate), the level badges of the six levels, the white points digits, the blue settlement
// digits, and the lobby's member panel and the glow under its match button. The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> arena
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
using artsheet::radialGlow;
using artsheet::rimmedPlate;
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
const Px kNavy{20, 40, 90, 255};

Image word(const std::string& text, int size, Px colour, int outline = 2, Px outlineColour = Px{70, 30, 0, 255}) {
  return outlinedWord(text, size, colour, outline, outlineColour);
}

// A left-pointing arrow (the right one is the same picture mirrored).
Image arrow() {
  Image img(56, 84, kClear);
  for (int y = 0; y < 84; ++y)
    for (int x = 0; x < 56; ++x) {
      const double dy = std::abs(y + 0.5 - 42) / 42.0;
      const double left = 6 + dy * 44;
      if (x >= left && x <= left + 14) img.setPixel(x, y, dy > 0.9 ? kDarkGold : kGold);
    }
  return img;
}

// The n-pointed star of a level emblem, in a shield-like disc.
Image emblem(int level, Px main, Px rim) {
  const int size = 220;
  Image img(size, size, kClear);
  fillEllipse(img, 110, 110, 100, 100, rim);
  fillEllipse(img, 110, 110, 88, 88, main);
  const int points = 4 + level;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - 110, dy = y + 0.5 - 110;
      const double r = std::hypot(dx, dy);
      const double a = std::atan2(dy, dx);
      const double edge = 40 + 26 * std::pow(std::abs(std::cos(a * points / 2.0)), 3);
      if (r < edge) img.setPixel(x, y, Px{255, 250, 225, 255});
    }
  artsheet::drawText(img, std::to_string(level), 56, rim, 110, 110);
  return img;
}

Image wings(Px colour) {
  Image img(120, 60, kClear);
  fillEllipse(img, 32, 34, 30, 18, colour);
  fillEllipse(img, 88, 34, 30, 18, colour);
  fillEllipse(img, 60, 26, 14, 14, kCream);
  return img;
}

Image titlePlate(const std::string& title, Px colour) {
  Image img = rimmedPlate(220, 52, 24, Px{60, 30, 10, 255}, colour);
  Image text = word(title, 28, kCream, 2, Px{60, 30, 10, 255});
  img.blendFrom(text, (220 - text.width()) / 2, (52 - text.height()) / 2);
  return img;
}

Image digit(const std::string& text, int size, Px colour, Px outline) { return word(text, size, colour, 2, outline); }

// The lobby's title words of the rooms, the member place and the head's backing disc and ring.
void teamFrames(Frames& f) {
  // The title words sit on a plaque that lies across the members panel's upper rim.
  const auto plaque = [](const std::string& title) {
    Image text = word(title, 36, kGold, 2, Px{60, 20, 0, 255});
    Image img = rimmedPlate(text.width() + 48, text.height() + 14, 20, kDarkGold, Px{130, 40, 20, 255});
    img.blendFrom(text, 24, 7);
    return img;
  };
  f.emplace_back("arena_font_xlch.png", plaque("血流成河"));
  f.emplace_back("arena_font_fkxz.png", plaque("疯狂血战"));
  f.emplace_back("arena_font_dzmj.png", plaque("大众麻将"));
  Image place = rimmedPlate(200, 250, 22, Px{60, 34, 14, 230}, Px{110, 70, 34, 210});
  f.emplace_back("arena_pp_bg_01.png", place);
  Image disc(124, 124, kClear);
  fillEllipse(disc, 62, 62, 62, 62, Px{50, 30, 14, 255});
  fillEllipse(disc, 62, 62, 58, 58, Px{190, 160, 120, 255});
  f.emplace_back("arena_pp_head_bg.png", disc);
  Image ring(118, 118, kClear);
  for (int y = 0; y < 118; ++y)
    for (int x = 0; x < 118; ++x) {
      const double r = std::hypot(x + 0.5 - 59, y + 0.5 - 59);
      if (r <= 59 && r >= 53) ring.setPixel(x, y, r > 57 || r < 55 ? kDarkGold : kGold);
    }
  f.emplace_back("arena_pp_head_frame.png", ring);
}

// The lobby's member panel (a dark green field with a gold rim) and the glow around it.
void teamImages(const path& res) {
  artsheet::fs::create_directories(res / "image/scene_bg");
  artsheet::fs::create_directories(res / "image/arena");
  Image panel(660, 290, Px{14, 40, 36, 255});
  fillRound(panel, 0, 0, 660, 290, 24, kDarkGold);
  fillRound(panel, 4, 4, 652, 282, 21, Px{24, 70, 62, 255});
  for (int y = 8; y < 282; ++y)
    for (int x = 8; x < 652; ++x)
      if (panel.pixel(x, y).g == 70) panel.setPixel(x, y, Px{24, static_cast<unsigned char>(70 + 22 * (1 - y / 282.0)), 62, 255});
  panel.saveJpeg((res / "image/scene_bg/arena_bg_01.jpg").string(), 90);
  radialGlow(760, 340, Px{255, 230, 140, 120}).savePng((res / "image/arena/arena_bg_03.png").string());
}

void arenaAtlas(const path& res) {
  Frames f;
  f.emplace_back("arena_font_jjms.png", word("竞技模式", 40, kGold));
  f.emplace_back("arena_font_level_title.png", word("我的段位", 34, kGold));
  f.emplace_back("arena_font_room_title.png", word("选择玩法", 34, kGold));
  f.emplace_back("arena_font_rule_title.png", word("竞技规则", 36, kGold));
  f.emplace_back("arena_level_bg.png", radialGlow(560, 400, Px{90, 140, 255, 110}));
  f.emplace_back("arena_icon_glow.png", radialGlow(260, 260, Px{255, 240, 160, 90}));
  f.emplace_back("arena_btn_arrow.png", arrow());
  f.emplace_back("arena_progress_bg.png", rimmedPlate(162, 36, 16, Px{20, 20, 40, 255}, Px{50, 50, 80, 255}));
  f.emplace_back("arena_progress_fill.png", rimmedPlate(162, 36, 16, Px{140, 80, 0, 255}, Px{255, 190, 40, 255}));
  f.emplace_back("arena_pm_fonts_qgpm.png", word("全国排名", 22, kGold));
  f.emplace_back("arena_pm_fonts_di.png", word("第", 26, kGold));
  f.emplace_back("arena_pm_fonts_ming.png", word("名", 26, kGold));
  f.emplace_back("arena_fonts_y_jf.png", word("积分", 30, kGold));
  f.emplace_back("arena_fonts_b_jf.png", word("积分", 30, Px{140, 200, 255, 255}, 2, kNavy));
  Image mask(340, 84, kClear);
  fillRound(mask, 0, 0, 340, 84, 20, Px{255, 255, 255, 255});
  f.emplace_back("arena_room_mask.png", mask);
  f.emplace_back("arena_room_streak.png", radialGlow(90, 14, Px{255, 255, 230, 255}));
  f.emplace_back("arena_room_glow.png", radialGlow(90, 120, Px{255, 240, 180, 200}));
  Image rank = rimmedPlate(92, 110, 18, Px{120, 60, 0, 255}, Px{240, 150, 30, 255});
  rank.blendFrom(word("排行", 30, kCream), 16, 36);
  f.emplace_back("arena_btn_rank.png", rank);
  // Stretched as nine pieces: sides in whole thirds keep the pieces meeting without a seam. (The
  // rules tabs' faces are the shared ones of the button atlas.)
  f.emplace_back("arena_rule_bar.png", rimmedPlate(45, 42, 8, Px{140, 80, 0, 255}, Px{255, 196, 60, 255}));
  Image up = radialGlow(420, 220, Px{255, 220, 80, 230});
  up.blendFrom(wings(kGold), 150, 80);
  f.emplace_back("arena_anim_up.png", up);
  Image down = radialGlow(420, 220, Px{80, 140, 255, 200});
  for (int i = 0; i < 160; ++i) down.setPixel(130 + i, 110 + static_cast<int>(18 * std::sin(i / 9.0)), kCream);
  f.emplace_back("arena_anim_down.png", down);
  teamFrames(f);
  // The intro panel's plate: a gold rim round a deep blue face that lets the glow show through.
  f.emplace_back("arena_intro_bg.png", rimmedPlate(200, 134, 14, Px{200, 150, 50, 255}, Px{16, 36, 70, 200}));
  writeAtlas(res / "texture/arena.plist", f);
}

// A level's frame round a 90-point seat head, its crest above: the table places the picture 3
// points left of and 14 above the head's centre, so the ring's centre lies that far right of and
// below the picture's.
Image headFrame(Px main, Px rim) {
  constexpr int kW = 106, kH = 128, kRing = 98;
  constexpr int ringX = kW / 2 + 3 - kRing / 2, ringY = kH / 2 + 14 - kRing / 2;
  Image img(kW, kH, kClear);
  fillRound(img, ringX, ringY, kRing, kRing, 16, rim);
  fillRound(img, ringX + 2, ringY + 2, kRing - 4, kRing - 4, 14, main);
  fillRound(img, ringX + 6, ringY + 6, kRing - 12, kRing - 12, 11, rim);
  fillRound(img, ringX + 8, ringY + 8, kRing - 16, kRing - 16, 9, kClear);
  // The crest: a rimmed lozenge on the ring's top edge with a light spark in its middle.
  const int cx = ringX + kRing / 2, cy = ringY - 2;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int d = std::abs(x - cx) + std::abs(y - cy) * 2;
      if (d <= 30) img.setPixel(x, y, d > 26 ? rim : main);
    }
  fillEllipse(img, cx, cy, 5, 3, kCream);
  return img;
}

void badgeAtlas(const path& res) {
  struct Level {
    const char* key;
    const char* title;
    Px main, rim;
  };
  const Level levels[] = {{"mjxs", "麻将新手", {120, 180, 120, 255}, {40, 90, 40, 255}},
                          {"mjahz", "麻将爱好者", {110, 170, 230, 255}, {30, 70, 140, 255}},
                          {"mjcxz", "麻将初学者", {170, 130, 230, 255}, {80, 40, 140, 255}},
                          {"mjgs", "麻将高手", {240, 170, 70, 255}, {140, 80, 10, 255}},
                          {"mjds", "麻将大师", {240, 100, 90, 255}, {130, 30, 20, 255}},
                          {"mjwz", "麻将王者", {255, 214, 96, 255}, {160, 90, 0, 255}}};
  Frames f;
  int n = 1;
  for (const Level& l : levels) {
    const std::string base = std::string("icon_arena_") + l.key;
    f.emplace_back(base + "_01.png", emblem(n, l.main, l.rim));
    f.emplace_back(base + "_02.png", wings(l.main));
    f.emplace_back(base + "_03.png", titlePlate(l.title, l.rim));
    f.emplace_back(std::string("arena_head_") + l.key + "_frame.png", headFrame(l.main, l.rim));
    ++n;
  }
  writeAtlas(res / "texture/arena_icon.plist", f);
}

void digitAtlases(const path& res) {
  Frames white;
  for (int d = 0; d <= 9; ++d) white.emplace_back("white_num_s_" + std::to_string(d) + ".png", digit(std::to_string(d), 24, kCream, Px{30, 30, 30, 255}));
  Image coin(30, 30, kClear);
  fillEllipse(coin, 15, 15, 14, 14, kDarkGold);
  fillEllipse(coin, 15, 15, 11, 11, kGold);
  artsheet::drawText(coin, "积", 16, Px{120, 60, 0, 255}, 15, 15);
  white.emplace_back("public_icon_jf.png", coin);
  white.emplace_back("white_num_s_xie.png", digit("/", 24, kCream, Px{30, 30, 30, 255}));
  writeAtlas(res / "texture/white_num.plist", white);
  Frames blue;
  const Px blueDigit{140, 200, 255, 255};
  for (int d = 0; d <= 9; ++d) blue.emplace_back("jiesuan_num_blue_" + std::to_string(d) + ".png", digit(std::to_string(d), 56, blueDigit, kNavy));
  blue.emplace_back("jiesuan_num_blue_jiahao.png", digit("+", 56, blueDigit, kNavy));
  blue.emplace_back("jiesuan_num_blue_jianhao.png", digit("-", 56, blueDigit, kNavy));
  blue.emplace_back("jiesuan_num_blue_wan.png", digit("万", 48, blueDigit, kNavy));
  writeAtlas(res / "texture/jiesuan_num_blue.plist", blue);
}

}  // namespace

void sheets::writeArenaSheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  arenaAtlas(res);
  badgeAtlas(res);
  digitAtlases(res);
  teamImages(res);
  std::puts("arena art written");
}
