// Writes the generated art of the private rooms' lists and records into res/: the cell buttons
// (the green button and the titles of its four kinds), the list frames, arrow and row plates, the
// record panels, the small gold icon and the win and lose images, in one atlas. The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> private_list
#include <algorithm>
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

const Px kClear{0, 0, 0, 0};
const Px kWhite{255, 255, 255, 255};
const Px kGold{255, 214, 96, 255};
const Px kDeepGold{214, 150, 40, 255};

// A rounded plate with a rim, for nine-slice stretching (corners within the outer third).
Image plate(int w, int h, int radius, Px face, Px rim, int rimWidth) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, radius, rim);
  fillRound(img, rimWidth, rimWidth, w - 2 * rimWidth, h - 2 * rimWidth, std::max(1, radius - rimWidth), face);
  return img;
}

// A rim only: a frame around a clear middle.
Image ring(int w, int h, int radius, Px rim, int rimWidth) {
  Image img = plate(w, h, radius, kClear, rim, rimWidth);
  for (int y = rimWidth + 2; y < h - rimWidth - 2; ++y)
    for (int x = rimWidth + 2; x < w - rimWidth - 2; ++x) img.setPixel(x, y, kClear);
  return img;
}

Image title(const std::string& text, int w, int h) {
  Image img(w, h, kClear);
  const Image word = artsheet::outlinedWord(text, 26, kWhite, 2, Px{20, 80, 30, 255});
  img.blendFrom(word, (w - word.width()) / 2, (h - word.height()) / 2);
  return img;
}

void addButtonFrames(Frames& frames) {
  Image green = plate(112, 50, 14, {60, 170, 80, 255}, {30, 110, 50, 255}, 3);
  fillRound(green, 6, 5, 100, 18, 9, {110, 210, 120, 255});
  frames.emplace_back("private_btn_green.png", green);
  frames.emplace_back("btn_icon_share.png", title("分享", 90, 40));
  frames.emplace_back("btn_fonts_jf.png", title("进入", 90, 40));
  frames.emplace_back("btn_fonts_yq.png", title("邀请", 90, 40));
  frames.emplace_back("btn_icon_check.png", title("查看", 90, 40));
}

void addListFrames(Frames& frames) {
  frames.emplace_back("private_list_bg.png", plate(60, 60, 14, {52, 30, 22, 230}, kDeepGold, 3));
  frames.emplace_back("private_row_bg.png", plate(60, 60, 12, {28, 18, 16, 220}, {90, 60, 40, 255}, 2));
  frames.emplace_back("private_row_select.png", ring(60, 60, 12, kGold, 4));
  frames.emplace_back("private_panel_bg.png", plate(60, 60, 10, {20, 14, 12, 200}, {120, 84, 50, 255}, 2));
  // The arrow: a gold tab at the right edge with a triangle pointing right.
  Image arrow(40, 72, kClear);
  fillRound(arrow, 0, 0, 40, 72, 12, kDeepGold);
  fillRound(arrow, 3, 3, 34, 66, 10, {120, 70, 30, 255});
  for (int y = 0; y < 34; ++y) {
    const int half = std::min(y, 33 - y);
    for (int x = 0; x <= half * 16 / 17; ++x) arrow.setPixel(13 + x, 19 + y, kGold);
  }
  frames.emplace_back("private_list_arrow.png", arrow);
}

void addRecordFrames(Frames& frames) {
  Image coin(24, 24, kClear);
  fillEllipse(coin, 12, 12, 11.5, 11.5, kDeepGold);
  fillEllipse(coin, 12, 12, 8.5, 8.5, kGold);
  drawText(coin, "金", 12, {150, 90, 20, 255}, 12, 12);
  frames.emplace_back("private_icon_gold.png", coin);
  auto badge = [](const std::string& text, Px face, Px rim) {
    Image img = plate(112, 44, 20, face, rim, 3);
    const Image word = artsheet::outlinedWord(text, 26, kWhite, 2, rim);
    img.blendFrom(word, (112 - word.width()) / 2, (44 - word.height()) / 2);
    return img;
  };
  frames.emplace_back("private_record_win.png", badge("胜利", {220, 70, 50, 255}, {130, 30, 20, 255}));
  frames.emplace_back("private_record_lose.png", badge("失败", {90, 110, 140, 255}, {40, 50, 70, 255}));
}

}  // namespace

void sheets::writePrivateListSheet(const std::filesystem::path& sourceDir) {
  Frames frames;
  addButtonFrames(frames);
  addListFrames(frames);
  addRecordFrames(frames);
  artsheet::writeAtlas(path(sourceDir) / "res" / "texture" / "private_list.plist", frames);
}
