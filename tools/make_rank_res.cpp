// Writes the leaderboard's art into res/: the atlas res/texture/rank.plist (round and total tab faces,
// join arrows, award and signed-up marks, the score coin, the head frame, and the medals and sex signs
// under their image names so that rich-text markup finds them) and the separate pictures (board
// background, tab-strip shades, row frames, medals, default head, title plate, region pin). The output
// is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> rank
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
using artsheet::rimmedPlate;
using artsheet::writeAtlas;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kCream{255, 246, 220, 255};
const Px kWood{150, 92, 44, 255};
const Px kDarkWood{92, 52, 22, 255};
const Px kGold{255, 206, 80, 255};
const Px kDeepGold{190, 120, 20, 255};
const Px kPanel{88, 46, 18, 255};  // the leaderboards' inner panel, behind their tab strips

// A plate whose face darkens from top to bottom inside its rim.
Image gradientPlate(int w, int h, int r, Px edge, Px top, Px bottom) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, r, edge);
  for (int y = 3; y < h - 3; ++y) {
    Image line(w - 6, 1, kClear);
    for (int x = 0; x < w - 6; ++x) line.setPixel(x, 0, mix(top, bottom, double(y) / h));
    for (int x = 3; x < w - 3; ++x) {
      const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
      const int rr = std::max(r - 3, 0);
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= rr * rr) img.setPixel(x, y, line.pixel(x - 3, 0));
    }
  }
  return img;
}

Image withWord(Image img, const std::string& word, int size, Px colour, Px outline) {
  Image text = outlinedWord(word, size, colour, 2, outline);
  img.blendFrom(text, (img.width() - text.width()) / 2, (img.height() - text.height()) / 2);
  return img;
}

// A round tab face of the strip, lighter when pressed or selected.
Image roundTab(Px edge, Px top, Px bottom, bool on) {
  Image img = gradientPlate(198, 80, 16, edge, on ? mix(top, Px{255, 255, 255, 255}, 0.3) : top, bottom);
  if (on) {
    for (int x = 12; x < 186; ++x)
      for (int y = 72; y < 76; ++y) img.setPixel(x, y, kGold);
  }
  return img;
}

// The chevron that joins a round tab to the one before it.
Image arrow(Px colour) {
  Image img(22, 40, kClear);
  for (int y = 0; y < 40; ++y) {
    const int reach = 20 - std::abs(y - 20);
    for (int x = 0; x < std::min(reach, 20); ++x) img.setPixel(x, y, colour);
  }
  return img;
}

// A medal: a ribbon under a rimmed disc with its place written on it.
Image medal(int place, Px rim, Px face) {
  Image img(64, 72, kClear);
  const Px ribbon{200, 40, 40, 255};
  for (int y = 40; y < 72; ++y)
    for (int x = 14; x < 26; ++x) img.setPixel(x + (y - 40) / 4, y, ribbon);
  for (int y = 40; y < 72; ++y)
    for (int x = 38; x < 50; ++x) img.setPixel(x - (y - 40) / 4, y, ribbon);
  fillEllipse(img, 32, 30, 29, 29, rim);
  fillEllipse(img, 32, 30, 23, 23, face);
  Image word = outlinedWord(std::to_string(place), 30, kCream, 2, rim);
  img.blendFrom(word, 32 - word.width() / 2, 30 - word.height() / 2);
  return img;
}

Image sexSign(bool male) {
  Image img(24, 24, kClear);
  const Px face = male ? Px{60, 140, 230, 255} : Px{236, 90, 150, 255};
  fillEllipse(img, 12, 12, 11, 11, face);
  return withWord(std::move(img), male ? "男" : "女", 14, kCream, face);
}

Image headFrame() {
  Image img(92, 92, kClear);
  fillEllipse(img, 46, 46, 45, 45, kDeepGold);
  fillEllipse(img, 46, 46, 42, 42, kClear);
  return img;
}

Image coin() {
  Image img(34, 40, kClear);
  fillEllipse(img, 17, 20, 16, 16, kDeepGold);
  fillEllipse(img, 17, 20, 12, 12, kGold);
  return withWord(std::move(img), "分", 16, kCream, kDeepGold);
}

Image ribbonMark(const std::string& word, Px face) {
  Image img(56, 30, kClear);
  fillRound(img, 0, 0, 56, 30, 8, face);
  return withWord(std::move(img), word, 18, kCream, Px{120, 30, 10, 255});
}

// Fades towards one side into the colour of the panel behind the tab strips, so cells sliding under
// the strip's end fade out and an end over the bare panel shows nothing.
Image shade(int w, int h, bool towardsLeft) {
  Image img(w, h, kClear);
  for (int x = 0; x < w; ++x) {
    const double t = towardsLeft ? 1.0 - double(x) / w : double(x) / w;
    for (int y = 0; y < h; ++y) img.setPixel(x, y, Px{kPanel.r, kPanel.g, kPanel.b, static_cast<unsigned char>(230 * t)});
  }
  return img;
}

Frames frames() {
  Frames out;
  const Px red{200, 60, 40, 255}, redDark{120, 24, 16, 255};
  const Px green{70, 170, 80, 255}, greenDark{24, 90, 36, 255};
  const Px orange{240, 150, 40, 255}, orangeDark{150, 80, 10, 255};
  const Px blue{60, 130, 220, 255}, blueDark{20, 60, 130, 255};
  const struct { const char* name; Px face, dark; } tabs[] = {
      {"red", red, redDark}, {"green", green, greenDark}, {"orange", orange, orangeDark}, {"blue", blue, blueDark}};
  for (const auto& tab : tabs) {
    out.emplace_back(std::string("btn_tab4_") + tab.name + "_normal.png", roundTab(tab.dark, tab.face, tab.dark, false));
    out.emplace_back(std::string("btn_tab4_") + tab.name + "_on.png", roundTab(tab.dark, tab.face, tab.dark, true));
  }
  out.emplace_back("btn_tab4_tmjt.png", arrow(Px{250, 232, 166, 255}));
  out.emplace_back("btn_tab4_tmjt2.png", arrow(Px{255, 255, 255, 255}));
  out.emplace_back("btn_gz_hj.png", ribbonMark("获奖", Px{230, 60, 40, 255}));
  out.emplace_back("btn_zb_normal.png", gradientPlate(166, 68, 16, kDarkWood, Px{220, 160, 60, 255}, kWood));
  out.emplace_back("btn_zb_on.png", gradientPlate(166, 68, 16, kDeepGold, Px{255, 226, 120, 255}, Px{240, 160, 40, 255}));
  out.emplace_back("btn_zb_fonts.png", outlinedWord("总榜", 30, kCream, 2, kDarkWood));
  out.emplace_back("public_yhf_icon_jb.png", coin());
  out.emplace_back("public_head_frame_05.png", headFrame());
  // The medals and sex signs also under their image names: rows write them as "#" + image name.
  out.emplace_back("image/public/public_phb_01.png", medal(1, kDeepGold, kGold));
  out.emplace_back("image/public/public_phb_02.png", medal(2, Px{120, 130, 150, 255}, Px{200, 210, 225, 255}));
  out.emplace_back("image/public/public_phb_03.png", medal(3, Px{130, 70, 30, 255}, Px{210, 140, 80, 255}));
  out.emplace_back("image/public/public_sex_man.png", sexSign(true));
  out.emplace_back("image/public/public_sex_lady.png", sexSign(false));
  return out;
}

void writePictures(const artsheet::fs::path& res) {
  const Px parchment{246, 230, 196, 255};
  Image bg = gradientPlate(1138, 640, 28, kDarkWood, Px{190, 120, 60, 255}, Px{120, 64, 26, 255});
  fillRound(bg, 340, 66, 780, 560, 18, kPanel);
  bg.savePng((res / "image/public/public_phb_bg.png").string());
  shade(40, 80, false).savePng((res / "image/public/public_phb_tab_mask.png").string());
  shade(40, 80, true).savePng((res / "image/public/public_phb_tab_mask2.png").string());
  shade(24, 80, false).savePng((res / "image/public/public_phb_tab_mask3.png").string());  // darkest against the total tab
  rimmedPlate(42, 24, 8, Px{200, 160, 110, 255}, parchment).savePng((res / "image/alert/alert_frame_18.png").string());
  rimmedPlate(24, 24, 8, kDeepGold, Px{255, 236, 190, 255}).savePng((res / "image/alert/alert_frame_19.png").string());
  rimmedPlate(20, 20, 8, Px{170, 100, 40, 255}, Px{120, 60, 20, 255}).savePng((res / "image/alert/alert_frame_10_2.png").string());
  medal(1, kDeepGold, kGold).savePng((res / "image/public/public_phb_01.png").string());
  medal(2, Px{120, 130, 150, 255}, Px{200, 210, 225, 255}).savePng((res / "image/public/public_phb_02.png").string());
  medal(3, Px{130, 70, 30, 255}, Px{210, 140, 80, 255}).savePng((res / "image/public/public_phb_03.png").string());
  Image head(86, 86, kClear);
  fillEllipse(head, 43, 43, 42, 42, Px{200, 190, 175, 255});
  fillEllipse(head, 43, 34, 15, 15, Px{240, 236, 228, 255});
  fillEllipse(head, 43, 74, 26, 18, Px{240, 236, 228, 255});
  head.savePng((res / "image/public/public_head_ditu.png").string());
  sexSign(true).savePng((res / "image/public/public_sex_man.png").string());
  sexSign(false).savePng((res / "image/public/public_sex_lady.png").string());
  withWord(gradientPlate(110, 40, 12, Px{24, 90, 36, 255}, Px{120, 210, 110, 255}, Px{60, 160, 70, 255}), "已报名", 22, kCream,
           Px{24, 90, 36, 255})
      .savePng((res / "image/btn/btn_gz_ybm.png").string());
  outlinedWord("赢话费排行榜", 44, kGold, 3, kDarkWood).savePng((res / "image/icon/icon_yhf_subpage_fonts.png").string());
  // The home screen's ranked-match button: a plate, and the tournament's words shown until its own
  // picture has been downloaded.
  gradientPlate(150, 96, 22, kDarkWood, Px{250, 120, 60, 255}, Px{200, 50, 30, 255})
      .savePng((res / "image/home/home_btn_yhf.png").string());
  outlinedWord("话费赛", 34, kGold, 3, kDarkWood).savePng((res / "image/icon/icon_yhf_home_btn.png").string());
  Image pin(20, 26, kClear);
  fillEllipse(pin, 10, 9, 9, 9, Px{230, 80, 50, 255});
  for (int y = 14; y < 26; ++y)
    for (int x = 10 - (26 - y) / 3; x <= 10 + (26 - y) / 3; ++x) pin.setPixel(x, y, Px{230, 80, 50, 255});
  fillEllipse(pin, 10, 9, 4, 4, kCream);
  pin.savePng((res / "image/profile/profile_icon_diqu.png").string());
}

}  // namespace

void sheets::writeRankSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path root = sourceDir;
  const artsheet::fs::path res = root / "res";
  for (const char* folder : {"image/public", "image/alert", "image/btn", "image/icon", "image/profile", "image/home"}) {
    artsheet::fs::create_directories(res / folder);
  }
  writeAtlas(res / "texture/rank.plist", frames());
  writePictures(res);
  std::puts("rank art written");
}
