// Writes the generated art of the home screen's storage box into res/: one icon per gift-package
// kind (a wrapped gift in the kind's colour with the first characters of its name), the box
// button in its closed and open looks, the board and countdown plates, and the single-goods
// offers' window rim, price plates and titles. The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> package
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::drawText;
using artsheet::fillRound;
using artsheet::writeAtlas;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kRibbon{255, 214, 96, 255};
const Px kRibbonDark{176, 120, 30, 255};
const Px kCream{255, 246, 220, 255};
const Px kInk{70, 30, 10, 255};
constexpr int kIcon = 96;

struct Kind {
  int id;
  const char* word;  // drawn on the lid
  Px body, lid;
};

// A gift box: the body, a wider lid, a ribbon down the middle and a bow on top, and the word.
Image gift(const Kind& kind) {
  Image img(kIcon, kIcon, kClear);
  fillRound(img, 12, 40, 72, 50, 8, kind.body);
  fillRound(img, 6, 26, 84, 20, 6, kind.lid);
  fillRound(img, 42, 26, 12, 64, 2, kRibbon);
  fillRound(img, 42, 26, 12, 3, 1, kRibbonDark);
  artsheet::fillEllipse(img, 36, 18, 12, 8, kRibbon);
  artsheet::fillEllipse(img, 60, 18, 12, 8, kRibbon);
  artsheet::fillEllipse(img, 48, 22, 6, 6, kRibbonDark);
  fillRound(img, 16, 56, 64, 26, 6, kCream);
  drawText(img, kind.word, 20, kInk, kIcon / 2, 69);
  return img;
}

// The box button: a chest of drawers-like case, its lid lifted in the open look. The board of
// stored packs hangs from the button's centre over its lower right, so the open look carries its
// word on the lifted lid, all of it in the upper half.
Image boxButton(bool open) {
  Image img(kIcon, kIcon, kClear);
  const Px wood{196, 64, 52, 255};
  const Px rim{120, 30, 24, 255};
  fillRound(img, 8, 38, 80, 52, 10, rim);
  fillRound(img, 12, 42, 72, 44, 8, wood);
  fillRound(img, 4, open ? 2 : 24, 88, open ? 30 : 20, 8, rim);
  fillRound(img, 8, open ? 5 : 27, 80, open ? 24 : 14, 6, Px{224, 92, 70, 255});
  fillRound(img, 42, 42, 12, 44, 2, kRibbon);
  const int labelY = open ? 17 : 66;
  fillRound(img, open ? 28 : 30, labelY - 10, open ? 40 : 36, 20, 5, kCream);
  drawText(img, "收纳", 16, kInk, kIcon / 2, labelY);
  return img;
}

// The window's rim: a gold border round a clear middle, so the picture below shows through.
Image frameRim() {
  const int w = 96, h = 96;
  Image img(w, h, Px{0, 0, 0, 0});
  fillRound(img, 0, 0, w, h, 18, Px{150, 70, 20, 255});
  fillRound(img, 4, 4, w - 8, h - 8, 15, Px{250, 200, 90, 255});
  fillRound(img, 10, 10, w - 20, h - 20, 10, Px{150, 70, 20, 255});
  // Clear the middle.
  for (int y = 14; y < h - 14; ++y)
    for (int x = 14; x < w - 14; ++x) img.setPixel(x, y, Px{0, 0, 0, 0});
  return img;
}

Image titlePlate(const std::string& word) {
  Image img = artsheet::rimmedPlate(320, 70, 30, Px{170, 40, 30, 255}, Px{230, 70, 50, 255});
  const Image text = artsheet::outlinedWord(word, 36, Px{255, 240, 150, 255}, 3, Px{120, 20, 10, 255});
  img.blendFrom(text, (img.width() - text.width()) / 2, (img.height() - text.height()) / 2);
  return img;
}

// The single-goods offers' window rim, price plates, strike line and titles.
Frames offerFrames() {
  Frames frames;
  frames.emplace_back("package_public_frame.png", frameRim());
  frames.emplace_back("package_public_yjbg.png",
                      artsheet::rimmedPlate(200, 56, 14, Px{120, 60, 30, 255}, Px{255, 236, 200, 255}));
  frames.emplace_back("package_public_xzzx.png", artsheet::outlinedWord("现价", 30, Px{255, 250, 220, 255}, 3, Px{170, 30, 20, 255}));
  Image strike(184, 6, Px{220, 20, 20, 255});
  frames.emplace_back("package_public_red.png", strike);
  frames.emplace_back("package_public_fkdlb.png", titlePlate("狂欢大礼包"));
  frames.emplace_back("package_public_xldlb.png", titlePlate("限量大礼包"));
  frames.emplace_back("package_public_zhylb.png", titlePlate("转运大礼包"));
  frames.emplace_back("package_public_xyfd.png", titlePlate("幸运福袋"));
  frames.emplace_back("package_public_hfbx.png", titlePlate("洪福宝箱"));
  return frames;
}

}  // namespace

void sheets::writePackageSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path res = artsheet::fs::path(sourceDir) / "res";
  const Kind kinds[] = {
      {1, "狂欢", {214, 60, 60, 255}, {240, 96, 80, 255}},   {2, "限量", {150, 70, 200, 255}, {180, 110, 230, 255}},
      {3, "聚宝", {200, 140, 30, 255}, {236, 180, 60, 255}}, {4, "福袋", {220, 90, 40, 255}, {246, 130, 70, 255}},
      {5, "回归", {40, 150, 110, 255}, {70, 190, 140, 255}}, {7, "转运", {40, 110, 200, 255}, {80, 150, 236, 255}},
      {8, "幸运", {230, 110, 150, 255}, {250, 150, 180, 255}}, {9, "五天", {90, 160, 40, 255}, {130, 200, 70, 255}},
      {10, "财神", {200, 40, 40, 255}, {236, 80, 60, 255}},  {11, "降场", {60, 120, 170, 255}, {100, 160, 210, 255}},
      {13, "快充", {120, 120, 120, 255}, {160, 160, 160, 255}}, {14, "签到", {40, 140, 180, 255}, {80, 180, 220, 255}},
      {15, "宝箱", {170, 100, 30, 255}, {210, 140, 60, 255}}, {16, "红包", {210, 40, 60, 255}, {240, 80, 90, 255}},
  };
  Frames frames;
  for (const Kind& kind : kinds) frames.emplace_back("package_icon_" + std::to_string(kind.id) + ".png", gift(kind));
  frames.emplace_back("home_btn_cflb1.png", boxButton(false));
  frames.emplace_back("home_btn_cflb.png", boxButton(true));
  // The board of stored packs and the plate under a countdown, both stretched by their users.
  frames.emplace_back("home_btn_cflb_bg.png", artsheet::rimmedPlate(60, 60, 18, Px{150, 90, 40, 255}, Px{255, 240, 210, 235}));
  frames.emplace_back("home_btn_cflb_time.png", artsheet::rimmedPlate(40, 24, 10, Px{60, 20, 10, 200}, Px{90, 40, 20, 190}));
  for (auto& frame : offerFrames()) frames.push_back(std::move(frame));
  writeAtlas(res / "texture" / "package_public.plist", frames);
}
