// Writes the generated art of the titles and the own profile into res/: the title badges and their
// name plates with the badge white streak, the blue and fire effect frames, the title-earned
// dialog's crown and word, the star of the big-fire badge, the title window's and profile's own
// pictures, and a copy of each title icon for the loopback icon server and the screenshots. The
// output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> title_profile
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
using artsheet::radialGlow;
using artsheet::rimmedPlate;
using artsheet::writeAtlas;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

path gRes;

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 214, 96, 255};
const Px kPaleGold{255, 240, 170, 255};
const Px kBrown{96, 40, 10, 255};
const Px kWhite{255, 255, 255, 255};

struct Title {
  int id;
  const char* name;
};
const Title kTitles[] = {{101, "雀坛新人"}, {102, "声名鹊起"}, {103, "寂寞高手"}, {104, "技冠群雄"},
                         {201, "时尚先锋"}, {202, "腰缠万贯"}, {301, "神之右手"}, {302, "雀神附体"}};

void save(const Image& img, const std::string& name) {
  const path file = gRes / name;
  artsheet::fs::create_directories(file.parent_path());
  img.savePng(file.string());
}

// The colours of a title's family: blue up to 200 and at 300, fire between, big fire above 300.
std::pair<Px, Px> familyColours(int id) {
  if (id > 300) return {Px{150, 30, 160, 255}, Px{255, 120, 40, 255}};
  if (id > 200 && id < 300) return {Px{190, 50, 30, 255}, Px{255, 170, 60, 255}};
  return {Px{30, 80, 170, 255}, Px{90, 190, 255, 255}};
}

// A winged shield: the family's dark body, a light rim and the title's rank as stars.
Image badge(int id) {
  const auto [dark, light] = familyColours(id);
  Image img(300, 150, kClear);
  for (int side : {0, 1}) {
    for (int k = 0; k < 4; ++k) {
      const int x = side == 0 ? 20 + k * 16 : 280 - k * 16;
      fillEllipse(img, x, 62 + k * 6, 30 - k * 4, 12, mix(light, kWhite, 0.2 * k));
    }
  }
  fillEllipse(img, 150, 66, 64, 62, kGold);
  fillEllipse(img, 150, 66, 57, 55, dark);
  fillEllipse(img, 150, 58, 40, 34, mix(dark, light, 0.5));
  const int stars = id % 100;
  for (int s = 0; s < stars && s < 4; ++s) fillEllipse(img, 150 - (stars - 1) * 11 + s * 22, 58, 7, 7, kPaleGold);
  return img;
}

// The name plate: a gold-rimmed ribbon with the title's name.
Image namePlate(int id, const char* name) {
  const auto [dark, light] = familyColours(id);
  Image img = rimmedPlate(240, 56, 18, kGold, mix(dark, kBrown, 0.3));
  const Image word = outlinedWord(name, 30, kPaleGold, 2, kBrown);
  img.blendFrom(word, 120 - word.width() / 2, 28 - word.height() / 2);
  (void)light;
  return img;
}

// One frame of a ring of light growing and fading over the badge.
Image effectFrame(int frame, int frames, Px colour, bool flame) {
  Image img(300, 150, kClear);
  const double t = static_cast<double>(frame) / frames;
  const double rx = 70 + 80 * t, ry = 40 + 30 * t;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 300; ++x) {
      const double dx = (x - 150) / rx, dy = (y - 75) / ry;
      const double d = std::sqrt(dx * dx + dy * dy);
      double a = std::max(0.0, 1 - std::abs(d - 1) * 6) * (1 - t);
      if (flame) a *= 0.6 + 0.4 * std::sin(std::atan2(dy, dx) * 9 + frame);
      if (a <= 0) continue;
      Px p = colour;
      p.a = static_cast<unsigned char>(colour.a * std::min(1.0, a));
      img.setPixel(x, y, p);
    }
  return img;
}

Image streak() {
  Image img(60, 150, kClear);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 60; ++x) {
      const double across = 1 - std::abs(x - 30 + (y - 75) * 0.3) / 30.0;
      if (across <= 0) continue;
      img.setPixel(x, y, Px{255, 255, 255, static_cast<unsigned char>(200 * across)});
    }
  return img;
}

Image star() {
  Image img(64, 64, kClear);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double dx = std::abs(x - 31.5), dy = std::abs(y - 31.5);
      const double a = std::max(0.0, 1 - (dx * dy) / 40 - std::hypot(dx, dy) / 34);
      if (a > 0) img.setPixel(x, y, Px{255, 250, 210, static_cast<unsigned char>(255 * a)});
    }
  return img;
}

void writeBadges() {
  Frames frames;
  for (const Title& t : kTitles) {
    frames.emplace_back("bdage_icon_" + std::to_string(t.id) + ".png", badge(t.id));
    frames.emplace_back("bdage_icon_" + std::to_string(t.id) + "text.png", namePlate(t.id, t.name));
  }
  frames.emplace_back("badge_white.png", streak());
  writeAtlas(gRes / "texture/bdage.plist", frames);
  Frames blue, fire;
  for (int f = 1; f <= 10; ++f) {
    char name[64];
    std::snprintf(name, sizeof name, "badge_blue_frame_%02d.png", f);
    blue.emplace_back(name, effectFrame(f, 10, Px{140, 210, 255, 230}, false));
  }
  for (int f = 1; f <= 11; ++f) {
    char name[64];
    std::snprintf(name, sizeof name, "badge_fire_frame_%02d.png", f);
    fire.emplace_back(name, effectFrame(f, 11, Px{255, 150, 40, 240}, true));
  }
  writeAtlas(gRes / "anims/badge_blue.plist", blue);
  writeAtlas(gRes / "anims/badge_fire.plist", fire);
  save(star(), "particle/vip_point_stars.png");
}

// The icon a title shows in lists: its badge with the name plate over its lower part.
Image titleIcon(const Title& t) {
  Image img(345, 164, kClear);
  img.blendFrom(badge(t.id), 22, 0);
  const Image plate = namePlate(t.id, t.name);
  img.blendFrom(plate, 172 - plate.width() / 2, 164 - plate.height() - 2);
  return img;
}

Image crown() {
  Image img(160, 100, kClear);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 160; ++x) {
      const bool band = y >= 66 && y < 96 && x >= 14 && x < 146;
      const int peak = static_cast<int>(std::abs(std::fmod(x - 14 + 1000.0, 44) - 22));
      const bool points = y < 66 && x >= 14 && x < 146 && y >= 10 + peak * 2;
      if (band || points) img.setPixel(x, y, y < 66 ? kGold : mix(kGold, kBrown, 0.3));
    }
  for (int k = 0; k < 4; ++k) fillEllipse(img, 36 + k * 29, 81, 6, 6, Px{220, 40, 60, 255});
  return img;
}

void writeCompleteDialog() {
  writeAtlas(gRes / "anims/complete_title.plist",
             Frames{{"achievement_huangguan.png", crown()},
                    {"achievement_fonts_chenhao.png", outlinedWord("获得称号", 64, kPaleGold, 4, kBrown)}});
  for (const Title& t : kTitles) save(titleIcon(t), "image/title/icon_chenhao_" + std::to_string(t.id) + ".png");
}

// A mark badge for the upper left of a tab: a rounded ribbon with a word.
Image markBadge(const char* word, Px fill) {
  Image img = rimmedPlate(72, 34, 10, kBrown, fill);
  drawText(img, word, 20, kWhite, 36, 17);
  return img;
}

void writeTitleWindow() {
  Image strip(674, 36, kClear);
  fillRound(strip, 0, 0, 674, 36, 8, Px{150, 86, 44, 255});
  writeAtlas(gRes / "texture/title_window.plist",
             Frames{{"public_jb_yhd.png", markBadge("已获得", Px{60, 150, 70, 255})},
                    {"alert_frame_02.png", strip}});
  save(rimmedPlate(80, 80, 16, Px{180, 120, 70, 255}, Px{246, 232, 204, 255}), "image/alert/alert_frame_01.png");
  save(rimmedPlate(80, 80, 16, Px{214, 170, 120, 255}, Px{255, 248, 232, 255}), "image/alert/alert_public_b_01.png");
}

void writeProfileParts() {
  // The input field of the password dialogs (shown at half opacity).
  save(rimmedPlate(60, 44, 10, Px{150, 110, 70, 255}, Px{255, 250, 238, 255}), "image/alert/alert_frame_15.png");
  save(outlinedWord("称号", 44, kPaleGold, 3, kBrown), "image/subpage/subpage_fonts_chenhao.png");
  save(outlinedWord("个人信息", 44, kPaleGold, 3, kBrown), "image/subpage/subpage_fonts_grxx.png");
  Image pin(30, 36, kClear);
  fillEllipse(pin, 15, 13, 12, 12, Px{220, 70, 50, 255});
  fillEllipse(pin, 15, 13, 5, 5, kWhite);
  for (int y = 20; y < 36; ++y) fillRound(pin, 15 - (36 - y) / 3, y, 2 * ((36 - y) / 3) + 1, 1, 0, Px{220, 70, 50, 255});
  Image off(36, 36, kClear);
  fillEllipse(off, 18, 18, 17, 17, kBrown);
  fillEllipse(off, 18, 18, 14, 14, Px{255, 250, 238, 255});
  Image on = off;
  fillEllipse(on, 18, 18, 8, 8, Px{60, 150, 70, 255});
  Image frame(100, 100, kClear);
  fillRound(frame, 0, 0, 100, 100, 8, kGold);
  fillRound(frame, 5, 5, 90, 90, 4, kClear);
  for (int y = 5; y < 95; ++y)
    for (int x = 5; x < 95; ++x) frame.setPixel(x, y, kClear);
  writeAtlas(gRes / "texture/profile.plist",
             Frames{{"profile_icon_diqu.png", pin},
                    {"btn_choice_notmal.png", off},
                    {"btn_choice_on.png", on},
                    {"icon_ymj_frame.png", rimmedPlate(110, 40, 12, kBrown, kGold)},
                    {"icon_ymj_fonts.png", outlinedWord("满级", 24, kWhite, 2, kBrown)},
                    {"public_head_frame_04.png", frame}});
}

}  // namespace

void sheets::writeTitleProfileSheet(const std::filesystem::path& sourceDir) {
  gRes = path(sourceDir) / "res";
  writeBadges();
  writeCompleteDialog();
  writeTitleWindow();
  writeProfileParts();
}
