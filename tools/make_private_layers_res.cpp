// Writes the generated art of the private table's overlay into res/: the room info button, the
// more menu's voice and room-settings items, the room player list's panel, rows, highlight and tab,
// and the player card's panels and sex marks. The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> private_layers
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
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kWhite{255, 255, 255, 255};
const Px kGold{255, 214, 96, 255};

Image plate(int w, int h, Px face, Px rim, int radius, int border = 3) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, radius, rim);
  fillRound(img, border, border, w - 2 * border, h - 2 * border, std::max(1, radius - border + 1), face);
  return img;
}

// The voice item when voice chat is off: the item greyed, with a red stroke across its disc.
Image voiceOffItem() {
  Image img = artsheet::menuIcon("音", "语音", {52, 150, 90, 255}).greyed();
  for (int i = 0; i < 30; ++i) fillEllipse(img, 17 + i, 7 + i, 3, 3, {220, 40, 40, 255});
  return img;
}

// A downward triangle in the colour, inside a box of that size.
void triangleDown(Image& img, int x0, int y0, int w, int h, Px p) {
  for (int y = 0; y < h; ++y) {
    const int half = (w / 2) * (h - y) / h;
    for (int x = w / 2 - half; x < w / 2 + half; ++x) img.setPixel(x0 + x, y0 + y, p);
  }
}

// The room info button: a house on a plate with "房间" and an arrow under the word.
Image roomInfo() {
  Image img = plate(112, 56, {30, 60, 90, 230}, kGold, 14, 3);
  // The house: a roof and a body.
  for (int y = 0; y < 14; ++y) {
    const int half = y + 2;
    for (int x = 28 - half; x < 28 + half; ++x) img.setPixel(x, 10 + y, kGold);
  }
  img.fillRect(18, 24, 20, 18, kGold);
  img.fillRect(25, 32, 6, 10, {30, 60, 90, 255});
  drawText(img, "房间", 20, kWhite, 76, 22);
  triangleDown(img, 68, 36, 16, 9, kWhite);
  return img;
}

// The tab at the list's right edge: a plate with a left-pointing arrow.
Image listTab() {
  Image img = plate(34, 96, {20, 34, 52, 235}, kGold, 10, 2);
  for (int x = 0; x < 12; ++x) {
    const int half = x + 1;  // the point at the left: the panel folds away to the left
    for (int y = 48 - half; y < 48 + half; ++y) img.setPixel(10 + x, y, kGold);
  }
  return img;
}

Image sexMark(const std::string& word, Px face) {
  const int s = 26;
  Image img(s, s, kClear);
  fillEllipse(img, s / 2.0, s / 2.0, s / 2.0, s / 2.0, face);
  drawText(img, word, 16, kWhite, s / 2, s / 2);
  return img;
}

}  // namespace

void sheets::writePrivateLayersSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path res = artsheet::fs::path(sourceDir) / "res";
  Frames frames;
  frames.emplace_back("private_layers_room_info.png", roomInfo());
  frames.emplace_back("private_layers_voice_on.png", artsheet::menuIcon("音", "语音", {52, 150, 90, 255}));
  frames.emplace_back("private_layers_voice_off.png", voiceOffItem());
  frames.emplace_back("private_layers_room_set.png", artsheet::menuIcon("局", "设定", {200, 130, 40, 255}));
  frames.emplace_back("private_layers_list_bg.png", plate(48, 48, {14, 26, 40, 235}, {214, 170, 84, 255}, 14, 3));
  frames.emplace_back("private_layers_row_self.png", plate(40, 40, {70, 56, 24, 230}, {230, 190, 90, 255}, 10, 2));
  frames.emplace_back("private_layers_row_other.png", plate(40, 40, {26, 40, 58, 230}, {60, 80, 104, 255}, 10, 2));
  frames.emplace_back("private_layers_row_select.png", plate(40, 40, kClear, {120, 230, 255, 255}, 10, 3));
  frames.emplace_back("private_layers_list_tab.png", listTab());
  frames.emplace_back("private_layers_card_bg.png", plate(48, 48, {250, 240, 214, 250}, {160, 110, 50, 255}, 14, 3));
  frames.emplace_back("private_layers_card_panel.png", plate(40, 40, {0, 0, 0, 150}, {0, 0, 0, 90}, 12, 2));
  frames.emplace_back("private_layers_male.png", sexMark("男", {60, 130, 220, 255}));
  frames.emplace_back("private_layers_female.png", sexMark("女", {230, 90, 140, 255}));
  artsheet::writeAtlas(res / "texture/private_layers.plist", frames);
}
