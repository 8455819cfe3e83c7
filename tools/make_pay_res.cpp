// Writes the generated art of the pay dialogs into res/: the pay atlas (discount badge, the
// more-pay-types button, the loading icon of a pay type, VIP badges and their plates), the VIP level
// digits, the VIP points bar's track and fill, the two particles of the points gain, the badge's
// glow frames and the pay types' icons as the download cache would hold them. The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> pay
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::writeParticle;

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

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 214, 96, 255};
const Px kDarkGold{150, 96, 20, 255};
const Px kCream{255, 246, 220, 255};
const Px kRed{214, 40, 36, 255};
const Px kDarkRed{140, 18, 20, 255};
const Px kWhite{255, 255, 255, 255};

// A corner ribbon: a red triangle filling the top-right half, its edge darker.
Image saleBadge() {
  const int s = 56;
  Image img(s, s, kClear);
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      const int d = x - y;  // above the diagonal from the top-left to the bottom-right
      if (d < 0) continue;
      img.setPixel(x, y, d < 3 ? kDarkRed : mix(kRed, Px{240, 80, 50, 255}, static_cast<double>(y) / s));
    }
  return img;
}

Image moreButton() {
  Image img(212, 46, kClear);
  fillRound(img, 0, 0, 212, 46, 22, Px{170, 110, 40, 255});
  fillRound(img, 3, 3, 206, 40, 19, Px{255, 236, 190, 255});
  drawText(img, "更多支付方式", 22, Px{120, 60, 20, 255}, 94, 23);
  for (int row = 0; row < 8; ++row)
    for (int x = 176 + row; x < 192 - row; ++x) img.setPixel(x, 19 + row, Px{120, 60, 20, 255});
  return img;
}

Image loadingIcon() {
  Image img = rimmedPlate(110, 74, 12, Px{170, 170, 170, 255}, Px{226, 226, 226, 255});
  for (int i = 0; i < 3; ++i) fillEllipse(img, 37 + i * 18, 37, 5, 5, Px{150, 150, 150, 255});
  return img;
}

// A crown badge, warmer and larger stones as the level rises.
Image vipBadge(int level) {
  Image img(96, 80, kClear);
  const Px body = mix(Px{230, 160, 60, 255}, Px{200, 60, 200, 255}, std::min(1.0, (level - 1) / 9.0));
  for (int y = 12; y < 66; ++y)
    for (int x = 8; x < 88; ++x) {
      const double t = (x - 8) / 80.0;
      const double top = 12 + 22 * std::abs(std::sin(t * M_PI * 2));
      if (y >= top) img.setPixel(x, y, y > 58 ? kDarkGold : body);
    }
  for (int i = 0; i < 3; ++i) fillEllipse(img, 8 + i * 40, 14, 6, 6, kGold);
  fillRound(img, 10, 60, 76, 12, 5, kGold);
  return img;
}

Image vipPlate(int level) {
  Image img(110, 110, kClear);
  fillEllipse(img, 55, 55, 54, 54, mix(Px{120, 80, 30, 255}, Px{110, 40, 120, 255}, (level - 1) / 9.0));
  fillEllipse(img, 55, 55, 48, 48, mix(Px{255, 226, 160, 255}, Px{240, 190, 250, 255}, (level - 1) / 9.0));
  return img;
}

void payAtlas(const path& res) {
  Frames f;
  f.emplace_back("pay_icon_sale.png", saleBadge());
  f.emplace_back("btn_morepay.png", moreButton());
  f.emplace_back("public_loading_icon.png", loadingIcon());
  for (int level = 1; level <= 10; ++level) {
    f.emplace_back("vip_icon_" + std::to_string(level) + ".png", vipBadge(level));
    f.emplace_back("vip_floor_" + std::to_string(level) + ".png", vipPlate(level));
  }
  writeAtlas(res / "texture/pay.plist", f);
}

// The level on a VIP crown: large in its frame, so that the small badge of a head still reads it.
void vipDigits(const path& res) {
  Frames f;
  for (int level = 0; level <= 15; ++level) {
    f.emplace_back("vip_num_" + std::to_string(level) + ".png",
                   outlinedWord(std::to_string(level), 46, kGold, 3, Px{110, 40, 10, 255}));
  }
  writeAtlas(res / "texture/vip_num.plist", f);
}

// The bar's pictures: a dark rounded track and an orange fill, both 36 high and stretched sideways.
void barImages(const path& res) {
  artsheet::fs::create_directories(res / "image/alert");
  artsheet::fs::create_directories(res / "image/public");
  rimmedPlate(60, 36, 16, Px{110, 70, 30, 255}, Px{70, 40, 20, 255}).savePng((res / "image/alert/public_load_b_02.png").string());
  Image fill(60, 36, kClear);
  fillRound(fill, 0, 0, 60, 36, 16, Px{190, 90, 10, 255});
  fillRound(fill, 3, 3, 54, 30, 13, Px{250, 170, 40, 255});
  fillRound(fill, 6, 5, 48, 10, 5, Px{255, 226, 130, 255});
  fill.savePng((res / "image/public/public_load_b_01.png").string());
}

void particles(const path& res) {
  const path folder = res / "particle";
  artsheet::fs::create_directories(folder);
  radialGlow(32, 32, Px{255, 236, 150, 255}).savePng((folder / "vip_point_meteor.png").string());
  radialGlow(24, 24, Px{255, 255, 220, 255}).savePng((folder / "vip_point_light.png").string());
  writeParticle(folder / "vip_point_meteor.plist", "vip_point_meteor.png", 60, 0.35, 120, 12, 26, Px{255, 220, 120, 255});
  writeParticle(folder / "vip_point_light.plist", "vip_point_light.png", 30, 0.3, 40, 60, 18, Px{255, 250, 200, 255});
}

// The badge's glow: a ring of light swelling and fading over eleven frames.
void glowFrames(const path& res) {
  Frames f;
  for (int i = 1; i <= 11; ++i) {
    const int s = 140;
    Image img(s, s, kClear);
    const double t = (i - 1) / 10.0;
    const double ring = 30 + 36 * t;
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x) {
        const double d = std::hypot(x + 0.5 - s / 2.0, y + 0.5 - s / 2.0);
        const double near = std::max(0.0, 1 - std::abs(d - ring) / 10);
        const double core = std::max(0.0, 1 - d / 60) * 0.5;
        const double a = std::min(1.0, near * (1 - t * 0.6) + core) * 255;
        if (a > 1) img.setPixel(x, y, Px{255, 236, 150, static_cast<unsigned char>(a)});
      }
    char name[32];
    std::snprintf(name, sizeof name, "vip_glow_%02d.png", i);
    f.emplace_back(name, img);
  }
  writeAtlas(res / "anims/vip_glow.plist", f);
}

// The pay types' icons: a coloured plate with the type's short name, as the icon server serves them.
void payTypeIcons(const path& res) {
  struct Icon {
    const char* file;
    const char* word;
    Px colour;
  } icons[] = {
      {"pay_icon_sms.png", "话费", Px{240, 150, 40, 255}},       {"pay_icon_zhifubao.png", "支付宝", Px{30, 140, 230, 255}},
      {"pay_icon_weixin.png", "微信", Px{40, 180, 70, 255}},     {"pay_icon_huawei.png", "其他", Px{200, 50, 60, 255}},
      {"pay_icon_testsuccess.png", "测试", Px{120, 90, 200, 255}}, {"pay_icon_testfail.png", "测试", Px{110, 110, 110, 255}},
  };
  const path folder = res / "image/pay";
  artsheet::fs::create_directories(folder);
  for (const Icon& icon : icons) {
    Image img = rimmedPlate(110, 74, 12, mix(icon.colour, Px{0, 0, 0, 255}, 0.35), icon.colour);
    fillRound(img, 6, 6, 98, 20, 8, mix(icon.colour, kWhite, 0.3));
    drawText(img, icon.word, 26, kCream, 55, 40);
    img.savePng((folder / icon.file).string());
  }
}

}  // namespace

void sheets::writePaySheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  payAtlas(res);
  vipDigits(res);
  barImages(res);
  particles(res);
  glowFrames(res);
  payTypeIcons(res);
  std::puts("pay art written");
}
