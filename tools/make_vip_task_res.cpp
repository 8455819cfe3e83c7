// Writes the VIP and daily task windows' pictures into res/: their atlas (gift title, rights
// triangle, VIP mark, the bar's green button; the claimed stamp and the default task icon are the
// public atlas's), the window titles, the panels behind the
// VIP bar and gift strip, the task row plate, the special-task mark and the level-up sparks.
// The crowns and rays of the level-up effect live in the VIP atlas of make_table_res.
// Usage: mjres <source dir> vip_task
#include <cmath>
#include <fstream>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using namespace artsheet;
using path = fs::path;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 214, 90, 255};
const Px kCream{255, 244, 222, 255};
const Px kRed{214, 52, 40, 255};

Image triangle() {
  Image img(18, 18, kClear);
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) {
      const double half = 9 - std::abs(y + 0.5 - 9);  // a wedge pointing right
      if (x + 0.5 <= 2 + half * 1.4 && x >= 2) img.setPixel(x, y, Px{255, 120, 40, 255});
    }
  return img;
}

Image vipMark() {
  Image img(70, 30, kClear);
  fillRound(img, 0, 0, 70, 30, 10, Px{150, 30, 30, 255});
  fillRound(img, 2, 2, 66, 26, 8, kRed);
  drawText(img, "VIP", 20, kGold, 35, 15);
  return img;
}

void atlas(const path& res) {
  Frames f;
  f.emplace_back("vip_day_gift_tile.png", outlinedWord("每日礼包", 30, kGold, 3, Px{120, 40, 10, 255}));
  f.emplace_back("public_icon_triangle.png", triangle());
  f.emplace_back("public_jb_vip4.png", vipMark());
  writeAtlas(res / "texture/vip_task.plist", f);
}

void panels(const path& res) {
  fs::create_directories(res / "image/vip");
  fs::create_directories(res / "image/alert");
  fs::create_directories(res / "image/task");
  fs::create_directories(res / "image/subpage");
  rimmedPlate(60, 60, 16, Px{214, 170, 110, 255}, Px{252, 236, 206, 255}).savePng((res / "image/vip/vip_top_bar_bg.png").string());
  rimmedPlate(60, 60, 16, Px{214, 150, 90, 255}, Px{255, 228, 180, 255}).savePng((res / "image/vip/vip_gift_bg.png").string());
  // The task row's plate, image/alert/alert_public_b_01.png, comes from the title window's tool.
  Image special(64, 64, kClear);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (x + y < 64) special.setPixel(x, y, x + y > 58 ? Px{150, 30, 30, 255} : Px{226, 70, 40, 255});
  drawText(special, "特殊", 16, kCream, 21, 21);
  special.savePng((res / "image/task/task_icon_teshu.png").string());
  outlinedWord("VIP福利", 44, kGold, 3, Px{110, 40, 10, 255}).savePng((res / "image/subpage/subpage_fonts_vipfuli.png").string());
  outlinedWord("每日任务", 44, kGold, 3, Px{110, 40, 10, 255}).savePng((res / "image/subpage/subpage_fonts_meiri.png").string());
}

// The sparks of the level-up: a burst of gold flecks flying out from the badge.
void sparks(const path& res) {
  const path folder = res / "particle";
  fs::create_directories(folder);
  radialGlow(28, 28, Px{255, 240, 160, 255}).savePng((folder / "vip_up.png").string());
  std::ofstream out(folder / "vip_up.plist");
  auto real = [&out](const char* key, double value) { out << "\t<key>" << key << "</key>\n\t<real>" << value << "</real>\n"; };
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  out << "\t<key>emitterType</key>\n\t<integer>0</integer>\n";
  out << "\t<key>maxParticles</key>\n\t<integer>80</integer>\n";
  real("duration", -1);
  real("emissionRate", 80);
  real("particleLifespan", 1);
  real("particleLifespanVariance", 0.3);
  real("angle", 90);
  real("angleVariance", 180);
  real("speed", 220);
  real("speedVariance", 60);
  real("gravityx", 0);
  real("gravityy", -120);
  real("sourcePositionVariancex", 20);
  real("sourcePositionVariancey", 20);
  real("startColorRed", 1);
  real("startColorGreen", 0.9);
  real("startColorBlue", 0.5);
  real("startColorAlpha", 1);
  real("finishColorRed", 1);
  real("finishColorGreen", 0.6);
  real("finishColorBlue", 0.2);
  real("finishColorAlpha", 0);
  real("startParticleSize", 22);
  real("startParticleSizeVariance", 8);
  real("finishParticleSize", 6);
  out << "\t<key>blendFuncSource</key>\n\t<integer>770</integer>\n";
  out << "\t<key>blendFuncDestination</key>\n\t<integer>1</integer>\n";
  out << "\t<key>textureFileName</key>\n\t<string>vip_up.png</string>\n</dict>\n</plist>\n";
}

}  // namespace

void sheets::writeVipTaskSheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  atlas(res);
  panels(res);
  sparks(res);
  std::puts("vip and task art written");
}
