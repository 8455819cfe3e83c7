// Writes the table chrome's generated resources into res/: the felt table cloth, the hint frame,
// the more menu's toggle, background and icons, the settings switch, the clock badge and network icons, and the room
// banners' strip, words and effect frames with the title glow, and the tall buttons at the table's edges.
// The output is committed; run it again after changing a picture below:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> chrome
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/TextLayout.h"
#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using namespace artsheet;
using Frames = std::vector<std::pair<std::string, Image>>;

fs::path gRes;

std::uint8_t clampByte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

std::string twoDigits(int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return buf;
}

// A rounded panel with a lighter rim.
Image panel(int w, int h, int r, Px fill, Px rim) {
  Image img(w, h);
  fillRound(img, 0, 0, w, h, r, rim);
  fillRound(img, 2, 2, w - 4, h - 4, std::max(0, r - 2), fill);
  return img;
}

// ---------------------------------------------------------------- the cloth

// Green felt: a fine random grain, a soft light in the middle and darker edges.
void writeCloth() {
  const int w = 1138, h = 640;
  Image img(w, h);
  std::mt19937 grain(42);
  std::uniform_real_distribution<double> noise(-9, 9);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      const double light = 1.12 - 0.42 * std::min(1.0, dx * dx * 0.8 + dy * dy);
      const double n = noise(grain) + 3 * std::sin(x * 0.9 + y * 1.7);
      img.setPixel(x, y, Px{clampByte(20 * light + n * 0.4), clampByte(104 * light + n), clampByte(70 * light + n * 0.7), 255});
    }
  // The faint ring of the table's middle, where the compass stands.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = std::hypot(x - w / 2.0, (y - h / 2.0) * 1.25);
      if (std::abs(d - 250) < 2) {
        const Px p = img.pixel(x, y);
        img.setPixel(x, y, Px{clampByte(p.r + 14), clampByte(p.g + 22), clampByte(p.b + 16), 255});
      }
    }
  fs::create_directories(gRes / "image/table");
  img.saveJpeg((gRes / "image/table/table_bg_v4.jpg").string(), 88);
}

// ---------------------------------------------------------------- the hint frame

void writeTipFrame() {
  panel(420, 54, 14, Px{10, 30, 28, 200}, Px{230, 190, 90, 220}).savePng((gRes / "image/table/table_tisl_frame.png").string());
}

// ---------------------------------------------------------------- the more menu

void writeMoreMenu() {
  Image toggle = roundButton(56, Px{196, 120, 30, 255});
  toggle.fillRect(16, 25, 24, 6, Px{255, 255, 255, 255});
  toggle.fillRect(25, 16, 6, 24, Px{255, 255, 255, 255});
  const Px active{40, 120, 150, 255};
  Image host = menuIcon("托", "托管", active);
  Frames frames = {{"room_btn_jiahao.png", toggle},
                   {"jiahao_quit.png", menuIcon("退", "退出", Px{170, 60, 50, 255})},
                   {"jiahao_tuoguan.png", host},
                   {"jiahao_tuoguan_g.png", host.greyed()},
                   {"jiahao_set.png", menuIcon("设", "设置", active)}};
  Image close(40, 40);
  fillEllipse(close, 20, 20, 16, 16, Px{120, 40, 30, 230});
  for (int i = -9; i <= 9; ++i)
    for (int t = -2; t <= 2; ++t) {
      close.setPixel(20 + i, 20 + i + t, Px{255, 255, 255, 255});
      close.setPixel(20 + i, 20 - i + t, Px{255, 255, 255, 255});
    }
  frames.emplace_back("btn_close_2.png", close);
  writeAtlas(gRes / "texture/table_more_menu.plist", frames);
  panel(96, 68, 30, Px{30, 40, 50, 215}, Px{230, 190, 90, 230}).savePng((gRes / "image/table/room_btn_jiahao_bg.png").string());
}

// The settings switch: a track with both words and a knob that slides over one of them.
void writeSettingSwitch() {
  Image track = panel(174, 64, 30, Px{90, 50, 20, 255}, Px{240, 200, 120, 255});
  drawText(track, "开", 24, Px{255, 240, 200, 255}, 40, 32);
  drawText(track, "关", 24, Px{255, 240, 200, 255}, 134, 32);
  Image knob(60, 60);
  fillEllipse(knob, 30, 30, 28, 28, Px{250, 225, 150, 255});
  fillEllipse(knob, 30, 30, 24, 24, Px{220, 120, 30, 255});
  writeAtlas(gRes / "texture/table_setting.plist", {{"btn_set_bg.png", track}, {"btn_set_dot.png", knob}});
}

// ---------------------------------------------------------------- the clock badge

// The network pictures are drawn in white so that the badge can colour them.
Image wifiIcon() {
  Image img(26, 22);
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 26; ++x) {
      const double d = std::hypot(x - 13.0, y - 20.0);
      const bool arc = (d < 3) || (std::abs(d - 9) < 1.6 && y < 16) || (std::abs(d - 16) < 1.6 && y < 12);
      if (arc) img.setPixel(x, y, Px{255, 255, 255, 255});
    }
  return img;
}

Image barsIcon() {
  Image img(26, 22);
  for (int i = 0; i < 4; ++i) img.fillRect(2 + i * 6, 18 - i * 5, 4, 4 + i * 5, Px{255, 255, 255, 255});
  return img;
}

Image noNetworkIcon() {
  Image img(26, 22);
  for (int i = 0; i < 18; ++i)
    for (int t = -1; t <= 1; ++t) {
      img.setPixel(4 + i, 2 + i + t, Px{255, 255, 255, 255});
      img.setPixel(4 + i, 19 - i + t, Px{255, 255, 255, 255});
    }
  return img;
}

void writeClockBadge() {
  writeAtlas(gRes / "texture/table_wifi.plist", {{"table_network_bg1.png", panel(40, 34, 16, Px{0, 0, 0, 150}, Px{0, 0, 0, 170})}});
  fs::create_directories(gRes / "image/network");
  wifiIcon().savePng((gRes / "image/network/network_wifi.png").string());
  barsIcon().savePng((gRes / "image/network/network_shouji.png").string());
  noNetworkIcon().savePng((gRes / "image/network/network_not.png").string());
}

// ---------------------------------------------------------------- the room banners

Image bannerWord(const std::string& text, int size, Px colour, Px outline) { return outlinedWord(text, size, colour, 4, outline); }

// A flame: a tall soft drop whose tip sways with the frame.
Image fireFrame(int frame) {
  Image img(300, 200);
  const double sway = std::sin(frame * 0.7) * 14;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      const double t = y / 200.0;  // 0 at the top
      const double cx = 150 + sway * (1 - t);
      const double half = 20 + 110 * t * t;
      const double dx = std::abs(x - cx) / half;
      if (dx >= 1) continue;
      const double a = (1 - dx) * std::min(1.0, t * 2.2) * (0.55 + 0.45 * std::sin(frame + x * 0.05));
      img.setPixel(x, y, Px{255, clampByte(120 + 120 * (1 - dx) * t), clampByte(40 * (1 - dx)), clampByte(200 * a)});
    }
  return img;
}

// A jagged bolt from the top down, a different path on each frame.
Image lightningFrame(int frame) {
  Image img(240, 260, Px{0, 0, 0, 255});
  std::mt19937 path(frame * 7 + 1);
  std::uniform_int_distribution<int> step(-14, 14);
  int x = 120;
  const double fade = 1 - std::abs(frame - 4) / 7.0;
  for (int y = 0; y < 260; ++y) {
    if (y % 12 == 0) x = std::clamp(x + step(path), 30, 210);
    for (int dx = -6; dx <= 6; ++dx) {
      const double glow = fade * (1 - std::abs(dx) / 7.0);
      img.setPixel(x + dx, y, Px{clampByte(160 * glow), clampByte(190 * glow), clampByte(255 * glow), 255});
    }
  }
  return img;
}

Image glowFrame(int frame) {
  Image img(37, 37);
  const double r = 10 + frame;
  for (int y = 0; y < 37; ++y)
    for (int x = 0; x < 37; ++x) {
      const double d = std::hypot(x - 18.0, y - 18.0) / r;
      if (d < 1) img.setPixel(x, y, Px{255, 230, 140, clampByte(220 * (1 - d))});
    }
  return img;
}

void writeRoomBanners() {
  const char* levels[][2] = {{"chuji", "初级场"}, {"zhongji", "中级场"}, {"gaoji", "高级场"},
                             {"jingying", "精英场"}, {"dashi", "大师场"}, {"queshen", "雀神场"}};
  const Px gold{255, 220, 90, 255}, red{140, 30, 10, 255}, blue{30, 50, 120, 255}, pale{220, 235, 255, 255};
  Frames up = {{"table_up_fonts_gxnjr.png", bannerWord("恭喜您晋级", 44, gold, red)}};
  Frames down = {{"table_down_fonts_nyjz.png", bannerWord("您已降至", 44, pale, blue)}};
  for (const auto& level : levels) {
    up.emplace_back(std::string("table_up_fonts_") + level[0] + ".png", bannerWord(level[1], 64, gold, red));
    down.emplace_back(std::string("table_down_fonts_") + level[0] + ".png", bannerWord(level[1], 64, pale, blue));
  }
  writeAtlas(gRes / "anims/table_up_ui.plist", up);
  writeAtlas(gRes / "anims/table_down_ui.plist", down);
  Frames fire, bolts, glow;
  for (int i = 1; i <= 10; ++i) {
    fire.emplace_back("title_big_fire_" + twoDigits(i) + ".png", fireFrame(i));
    bolts.emplace_back("table_down_leidian_" + twoDigits(i) + ".jpg", lightningFrame(i));
  }
  for (int i = 1; i <= 8; ++i) glow.emplace_back("chenhao_grow_" + twoDigits(i) + ".png", glowFrame(i));
  writeAtlas(gRes / "anims/title_big_fire.plist", fire);
  writeAtlas(gRes / "anims/table_down.plist", bolts);
  writeAtlas(gRes / "anims/chenhao_grow.plist", glow);
  fs::create_directories(gRes / "image/public");
  panel(120, 90, 20, Px{0, 0, 0, 255}, Px{255, 210, 110, 255}).savePng((gRes / "image/public/table_up_down_fonts_bg.png").string());
}

}  // namespace

// ---------------------------------------------------------------- the table's edge buttons

// A tall tab at the table's edge with its two-character caption standing one over the other.
Image edgeButton(const std::string& caption, Px fill) {
  Image img = panel(40, 116, 12, fill, Px{250, 225, 150, 255});
  drawText(img, caption.substr(0, 3), 24, Px{255, 250, 230, 255}, 20, 38);
  drawText(img, caption.substr(3), 24, Px{255, 250, 230, 255}, 20, 78);
  return img;
}

void writeTableButtons() {
  const Px teal{30, 110, 120, 235};
  const Px brown{150, 90, 40, 235};
  writeAtlas(gRes / "texture/table_btn.plist", {{"table_btn_biaoqi.png", edgeButton("聊天", teal)},
                                                 {"table_btn_jiesuan.png", edgeButton("结算", brown)},
                                                 {"table_btn_kehupai.png", edgeButton("胡牌", teal)},
                                                 {"table_btn_room.png", edgeButton("房间", brown)},
                                                 {"table_btn_shouhui.png", edgeButton("收回", brown)},
                                                 {"table_btn_zhuangbei.png", edgeButton("装备", teal)},
                                                 {"table_btn_zk.png", edgeButton("战况", brown)}});
}

void sheets::writeChromeSheet(const std::filesystem::path& sourceDir) {
  gRes = fs::path(sourceDir) / "res";
  writeCloth();
  writeTipFrame();
  writeMoreMenu();
  writeSettingSwitch();
  writeClockBadge();
  writeRoomBanners();
  writeTableButtons();
}
