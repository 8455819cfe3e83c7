// Writes the generated art of the five-day, bankruptcy and down-room pack dialogs, the treasure
// bowl, the lucky wheel and the returning-player gift into res/: their atlases (package_event,
// package_jbp, package_luck, package_return, fonts_luck_num), the figures and titles of the table
// offers, the wheel's background and the bowl panel with its three animations (JSON layouts). The
// output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> package_event
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::fillEllipse;
using artsheet::fillRound;
using artsheet::Image;
using artsheet::outlinedWord;
using artsheet::Px;
using artsheet::radialGlow;
using artsheet::rimmedPlate;
using artsheet::writeAtlas;
using Frames = std::vector<std::pair<std::string, Image>>;
namespace fs = artsheet::fs;

// kGoldRim is laid under kGold so that a darker edge shows round it, and kDarkRed outlines each
// gold word, so changing one of them alters all the sheets drawn here.
const Px kGold{255, 205, 50, 255}, kGoldRim{185, 115, 15, 255}, kRed{200, 35, 35, 255}, kDarkRed{120, 15, 20, 255};
const Px kWhite{255, 255, 255, 255};

// Row y takes y / h of the bottom colour: row 0 is exactly top, while the last row stops just
// short of bottom (479/480 in a 480-high picture). It sets each pixel, corners included, so
// callers start from it and draw the rest on top.
Image gradient(int w, int h, Px top, Px bottom) {
  Image img(w, h, Px{0, 0, 0, 0});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, artsheet::mix(top, bottom, static_cast<double>(y) / h));
  return img;
}

// Turns a centre point into the top left corner that blendFrom takes. The halves are whole
// numbers: a word 45 wide centred on 380 starts at 380 - 22 = 358. The word is not scaled, so it
// has to fit the picture as drawn.
void centre(Image& onto, const Image& word, int cx, int cy) {
  onto.blendFrom(word, cx - word.width() / 2, cy - word.height() / 2);
}

// A flattened disc, 0.7 as high as it is wide. The face sits 2 px above the rim's centre, so the
// rim shows 1 px above it, 3 px at the sides and 5 px below, which gives the coin its thickness.
// The whole coin reaches r + 3 sideways, which counts when placing it near an edge.
void coin(Image& img, double cx, double cy, double r) {
  fillEllipse(img, cx, cy, r + 3, r * 0.7 + 3, kGoldRim);
  fillEllipse(img, cx, cy - 2, r, r * 0.7, kGold);
}

// The five-day pack's face: a red poster with its name, a gold band for the figure and room for
// seven item icons in two rows.
Image fiveDayFace() {
  // The gradient has to come first because it covers the whole picture. The rim plate is given a
  // clear fill so that the red stays visible inside it.
  Image img = gradient(760, 480, Px{230, 70, 50, 255}, Px{140, 20, 40, 255});
  Image rim = rimmedPlate(760, 480, 30, kGold, Px{0, 0, 0, 0});
  img.blendFrom(rim, 0, 0);
  centre(img, outlinedWord("五天惊喜大礼包", 54, kGold, 4, kDarkRed), 380, 50);
  fillRound(img, 200, 80, 360, 60, 28, Px{120, 10, 20, 255});
  fillRound(img, 130, 170, 500, 200, 24, Px{235, 120, 90, 255});
  // Five coins climb inwards from each lower corner, from (70, 420) to (118, 364) on the left and
  // mirrored from 760 - 70 = 690 on the right. They come after the item panel, so the highest ones
  // lie over its lower corners.
  for (int i = 0; i < 5; ++i) coin(img, 70 + i * 12, 420 - i * 14, 26);
  for (int i = 0; i < 5; ++i) coin(img, 690 - i * 12, 420 - i * 14, 26);
  return img;
}

// A standing figure: a round head over a robe, holding a gold ingot.
Image figure(Px robe, Px trim) {
  // Parts are painted back to front: the trim ellipse shows as a rim of 6 px at the sides and 4 px
  // above and below the robe, the head covers the robe's top, and the hat band covers the
  // forehead. The trim ends at 150 + 60 = 210, the full height of the picture.
  Image img(150, 210, Px{0, 0, 0, 0});
  fillEllipse(img, 75, 150, 62, 60, trim);
  fillEllipse(img, 75, 150, 56, 56, robe);
  fillEllipse(img, 75, 62, 40, 42, Px{250, 215, 180, 255});
  fillRound(img, 35, 14, 80, 26, 10, trim);
  fillEllipse(img, 60, 58, 4, 5, Px{60, 30, 20, 255});
  fillEllipse(img, 90, 58, 4, 5, Px{60, 30, 20, 255});
  // The same trick as coin(): a darker ellipse with a smaller bright one 4 px higher leaves a
  // thick lower edge.
  fillEllipse(img, 75, 160, 34, 16, kGoldRim);
  fillEllipse(img, 75, 156, 30, 13, kGold);
  return img;
}

// The plate is 320 × 70 whatever the text, so a longer title needs a smaller font or a wider
// plate, with the centre point moved to match.
Image titleBanner(const std::string& text) {
  Image img = rimmedPlate(320, 70, 30, kGold, kRed);
  centre(img, outlinedWord(text, 38, kGold, 3, kDarkRed), 160, 35);
  return img;
}

// A bar 5 px thick that rises in steps: x / 40 is a whole number, so it moves up one row at x = 40
// and again at x = 80. Rows run from 3–7 at the left to 1–5 at the right. Beyond 160 px of width
// the top row would fall above the picture.
Image strikeLine() {
  Image img(96, 10, Px{0, 0, 0, 0});
  for (int x = 0; x < 96; ++x)
    for (int t = -2; t <= 2; ++t) img.setPixel(x, 5 + t - x / 40, Px{230, 20, 20, 230});
  return img;
}

// ---- treasure bowl ----

Image bowl(int fill) {
  Image img(260, 200, Px{0, 0, 0, 0});
  // Coins go in before the bowl so that its body hides their lower part. Each row holds five and
  // lies 18 px above the last: 14 coins make rows of 5, 5 and 4 at y = 80, 62 and 44. The body
  // covers the first row completely, so only coins from the second row up show. Up to 20 fit under
  // the top edge; 0 leaves the bowl empty.
  for (int i = 0; i < fill; ++i) coin(img, 70 + (i % 5) * 30, 80 - (i / 5) * 18, 22);
  fillEllipse(img, 130, 120, 120, 70, kGoldRim);
  fillEllipse(img, 130, 115, 112, 62, Px{215, 140, 30, 255});
  // The dark ellipse is the bowl's mouth and has to follow the body, which would otherwise paint
  // over it.
  fillEllipse(img, 130, 82, 114, 24, Px{150, 80, 20, 255});
  fillRound(img, 80, 170, 100, 24, 10, kGoldRim);
  centre(img, outlinedWord("聚宝", 40, kGold, 3, kDarkRed), 130, 130);
  return img;
}

Image coinHeap() {
  Image img(240, 120, Px{0, 0, 0, 0});
  // Rows of 6, 5 and 4 from the bottom up. Each starts 18 px further right, half the 36 px
  // spacing, so its coins sit over the gaps below and all rows stay centred on x = 120. Drawing
  // upwards lets the higher coins overlap the lower ones.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 6 - row; ++i) coin(img, 30 + row * 18 + i * 36, 100 - row * 24, 20);
  return img;
}

Image coinSprite() {
  Image img(44, 36, Px{0, 0, 0, 0});
  coin(img, 22, 18, 16);
  return img;
}

// Twelve soft rays, turned by the angle (degrees); the pattern repeats every 30°.
Image rays(int size, Px colour, double turn = 0) {
  Image img(size, size, Px{0, 0, 0, 0});
  const double c = size / 2.0, offset = turn * 3.14159265358979 / 180;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = x - c, dy = y - c, r = std::sqrt(dx * dx + dy * dy) / c;
      // Besides rounding the picture, this keeps 1 - r from going negative, which would give an
      // alpha that does not fit a byte.
      if (r > 1) continue;
      // Twelve cosine waves fit in one full turn, so the pattern joins up where atan2 jumps from π
      // to -π. The value runs from 0 between rays to 1 along a ray's middle.
      const double ray = 0.5 + 0.5 * std::cos((std::atan2(dy, dx) - offset) * 12);
      // Fades linearly to the edge: with a colour alpha of 200, a ray's middle has 100 at half the
      // radius, and the gaps between rays stay at 0.
      const double a = ray * (1 - r) * colour.a;
      img.setPixel(x, y, Px{colour.r, colour.g, colour.b, static_cast<std::uint8_t>(a)});
    }
  return img;
}

Image dayCell() {
  Image img = rimmedPlate(181, 243, 18, Px{230, 170, 80, 255}, Px{255, 236, 200, 255});
  fillRound(img, 10, 12, 161, 40, 12, Px{255, 215, 140, 255});
  fillRound(img, 10, 193, 161, 40, 12, Px{205, 120, 50, 255});  // under the white gold text
  return img;
}

// A glow that is strongest at the border and fades inwards, leaving the middle clear. The sizes
// passed in go with the cells: 217 × 279 is the 181 × 243 day cell plus 18 px a side, so when
// centred on it the glow lies wholly outside.
Image glowFrame(int w, int h) {
  Image img(w, h, Px{0, 0, 0, 0});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int d = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      // Alpha falls by 12 a pixel, from 230 at the border to 26 at d = 17. A wider band needs a
      // smaller step, since from d = 20 the value would drop below zero and wrap round in the
      // cast.
      if (d < 18) img.setPixel(x, y, Px{255, 240, 120, static_cast<std::uint8_t>(230 - d * 12)});
    }
  return img;
}

// Both the bowl and the returning-player atlas take their stamp from here, so a change shows in
// both.
Image stamp(const std::string& text) {
  Image img(140, 140, Px{0, 0, 0, 0});
  fillEllipse(img, 70, 70, 66, 66, Px{200, 30, 30, 220});
  fillEllipse(img, 70, 70, 58, 58, Px{0, 0, 0, 0});
  fillEllipse(img, 70, 70, 54, 54, Px{200, 30, 30, 90});
  centre(img, outlinedWord(text, 34, Px{230, 40, 40, 255}, 2, kWhite), 70, 70);
  return img;
}

Image arrow() {
  Image img(50, 80, Px{0, 0, 0, 0});
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 50; ++x) {
      // The distance from the middle row pushes the stroke to the right, 0.8 px a row, which makes
      // a chevron pointing left. Row 40 fills x = 9 to 25; row 0 starts at x = 41 and is cut off
      // by the right edge.
      const int edge = std::abs(y - 40);
      if (x > 8 + edge * 0.8 && x < 26 + edge * 0.8) img.setPixel(x, y, kGold);
    }
  return img;
}

Image panel() {
  Image img = gradient(820, 540, Px{170, 40, 40, 255}, Px{90, 15, 30, 255});
  img.blendFrom(rimmedPlate(820, 540, 36, kGold, Px{0, 0, 0, 0}), 0, 0);
  // The darker area spans x = 360 to 790. The panel layout puts its arrows at x = 345 and 805, 15
  // px outside either end, so moving this area means moving them too.
  fillRound(img, 360, 130, 430, 320, 20, Px{110, 20, 30, 255});
  return img;
}

// The bowl layouts refer to several of these frames by name (with a leading #), so a rename has to
// be made in the JSON as well.
Frames bowlFrames() {
  Frames frames = {{"jbp_panel_bg.png", panel()},       {"jbp_bowl.png", bowl(0)},
                   {"jbp_bowl_full.png", bowl(14)},     {"jbp_bowl_half.png", bowl(6)},
                   {"jbp_coins.png", coinHeap()},       {"jbp_coin.png", coinSprite()},
                   // Half size, drawn at twice the scale.
                   {"jbp_glow2.png", radialGlow(150, 150, Px{255, 210, 90, 200})},
                   {"jbp_arrow.png", arrow()},          {"jbp_cell_bg.png", dayCell()},
                   {"jbp_cell_glow.png", glowFrame(217, 279)},
                   {"jbp_stamp.png", stamp("已领取")}};
  // The rays turned in steps of 2° over their 30° period: the turning glow is played as frames,
  // which the software renderer draws without turning a copy of the picture each frame.
  for (int i = 0; i < 15; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "jbp_glow1_%02d.png", i);
    // Fifteen turns from 0° to 28°. A frame at 30° would equal the first and make the loop pause,
    // so the frame count times the step has to stay 30.
    frames.emplace_back(name, rays(180, Px{255, 230, 120, 200}, i * 2.0));
  }
  // A soft spot moving across a button: its centre goes from x = 58 to 202 in steps of 18, and
  // with a half width of 30 it never touches the sides. These frames count from 1 without padding,
  // unlike the rays.
  for (int i = 1; i <= 9; ++i) {
    Image glow(240, 100, Px{0, 0, 0, 0});
    fillEllipse(glow, 40 + i * 18, 50, 30, 38, Px{255, 250, 200, 120});
    frames.emplace_back("jbp_btn_glow_" + std::to_string(i) + ".png", glow);
  }
  return frames;
}

// ---- lucky wheel ----

Image wheelCell(bool big) {
  return rimmedPlate(120, 96, 14, big ? Px{250, 90, 60, 255} : Px{240, 160, 60, 255},
                     big ? Px{255, 200, 120, 255} : Px{255, 236, 190, 255});
}

// Spreads the bulbs clockwise from the top left corner. Each side gets a quarter of them whatever
// its length: 40 bulbs on 660 × 330 stand 66 px apart along the top and 33 px apart down the
// sides. A multiple of four keeps the sides alike.
Image lamp(int w, int h, int bulbs) {
  Image img(w, h, Px{0, 0, 0, 0});
  for (int i = 0; i < bulbs; ++i) {
    // The share of the way round picks the side, and what is left over, times 4, is the share of
    // that side. Bulb 15 of 40 has t = 0.375, so it is on the right at y = 0.125 * 4 * 330 = 165.
    const double t = static_cast<double>(i) / bulbs;
    double x, y;
    if (t < 0.25) x = t * 4 * w, y = 6;
    else if (t < 0.5) x = w - 6, y = (t - 0.25) * 4 * h;
    else if (t < 0.75) x = w - (t - 0.5) * 4 * w, y = h - 6;
    else x = 6, y = h - (t - 0.75) * 4 * h;
    // Colours alternate, so an even count is needed for the last bulb to differ from the first,
    // its neighbour.
    fillEllipse(img, x, y, 6, 6, i % 2 ? Px{255, 255, 180, 255} : Px{255, 120, 80, 255});
  }
  return img;
}

Image playButton() {
  Image img(200, 150, Px{0, 0, 0, 0});
  fillEllipse(img, 100, 75, 96, 72, kDarkRed);
  fillEllipse(img, 100, 72, 90, 66, Px{240, 70, 50, 255});
  // The word is centred 12 px above the middle of the face, which leaves the lower part of the
  // button free.
  centre(img, outlinedWord("开始", 46, kGold, 3, kDarkRed), 100, 60);
  return img;
}

// Saved as a JPEG, which has no transparency, so whatever is drawn here has to leave the picture
// opaque.
Image wheelBackground() {
  Image img = gradient(676, 460, Px{120, 30, 90, 255}, Px{60, 10, 60, 255});
  fillRound(img, 20, 50, 636, 300, 30, Px{90, 20, 70, 255});
  return img;
}

Frames luckFrames() {
  return {{"package_luck_btn_p.png", wheelCell(true)},
          {"package_luck_btn_o.png", wheelCell(false)},
          {"luck_cell_light.png", glowFrame(132, 108)},
          {"luck_cell_burst.png", radialGlow(170, 150, Px{255, 240, 150, 230})},
          {"luck_lamp_big.png", lamp(660, 330, 40)},
          {"luck_lamp_small.png", lamp(220, 170, 16)},
          {"luck_play.png", playButton()}};
}

Frames digitFrames(const std::string& prefix, int size, Px colour, Px outline, const std::string& extraName,
                   const std::string& extraText) {
  Frames frames;
  // Adding a char to the prefix appends the character itself, giving names from
  // fonts_luck_num_0.png to fonts_luck_num_9.png for the wheel's set. The extra word follows in
  // the same size and colours, so it matches the digits beside it.
  for (char c = '0'; c <= '9'; ++c)
    frames.emplace_back(prefix + c + ".png", outlinedWord(std::string(1, c), size, colour, 2, outline));
  frames.emplace_back(prefix + extraName + ".png", outlinedWord(extraText, size, colour, 2, outline));
  return frames;
}

// ---- returning player ----

Frames returnFrames() {
  Image banner = gradient(560, 150, Px{255, 170, 60, 255}, Px{220, 80, 30, 255});
  centre(banner, outlinedWord("回归豪礼 每日登录送金币", 36, kGold, 3, kDarkRed), 280, 75);
  Image recharge = gradient(560, 330, Px{255, 200, 120, 255}, Px{240, 130, 60, 255});
  for (int i = 0; i < 4; ++i) coin(recharge, 60 + i * 20, 280 - i * 12, 24);
  Image oldPlate = rimmedPlate(200, 56, 20, Px{200, 120, 80, 255}, Px{255, 240, 220, 255});
  Image icon1(60, 60, Px{0, 0, 0, 0});
  // coin() lifts its face by 2 px, so y = 32 puts the face in the middle of the 60 px icon.
  coin(icon1, 30, 32, 22);
  Image icon2 = rimmedPlate(60, 60, 12, kGoldRim, kRed);
  centre(icon2, outlinedWord("充", 34, kGold, 2, kDarkRed), 30, 30);
  // The .jpg in the first name is only a frame name: the banner is packed into the atlas like the
  // others.
  return {{"package_dlsjb_bg01.jpg", banner},
          {"return_recharge_bg.png", recharge},
          {"return_tab.png", rimmedPlate(200, 90, 16, Px{190, 120, 70, 255}, Px{250, 220, 180, 255})},
          {"return_tab_on.png", rimmedPlate(200, 90, 16, kGoldRim, Px{255, 190, 80, 255})},
          {"return_icon_gold.png", icon1},
          {"return_icon_recharge.png", icon2},
          {"return_cell_bg.png", rimmedPlate(120, 180, 14, Px{230, 170, 80, 255}, Px{255, 240, 210, 255})},
          {"return_cell_glow.png", glowFrame(140, 200)},
          {"return_stamp.png", stamp("已领取")},
          {"return_old_plate.png", oldPlate}};
}

// Creates the folders first because ofstream does not. Opening this way empties an existing file,
// so a rerun replaces the layout instead of adding to it, and the temporary stream is closed at
// the end of the statement.
void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// The bowl panel: countdown prefix, bowl picture, two glows and two arrows.
const char* kPanelJson = R"({
 "root": {"kind": "Node", "name": "node_jbp_panel", "size": [820, 540], "children": [
  {"kind": "Sprite", "name": "Sprite_bg", "image": "#jbp_panel_bg.png", "anchor": [0, 0], "position": [0, 0]},
  {"kind": "Sprite", "name": "Sprite_glow1", "image": "#jbp_glow1_00.png", "position": [170, 250], "scale": 2},
  {"kind": "Sprite", "name": "Sprite_glow2", "image": "#jbp_glow2.png", "position": [170, 250], "scale": 2},
  {"kind": "Sprite", "name": "Sprite_bowl", "image": "#jbp_bowl.png", "position": [170, 240]},
  {"kind": "Sprite", "name": "Sprite_arrow_left", "image": "#jbp_arrow.png", "position": [345, 260]},
  {"kind": "Sprite", "name": "Sprite_arrow_right", "image": "#jbp_arrow.png", "position": [805, 260]},
  {"kind": "Text", "name": "Text_countdown", "text": "距活动结束", "fontSize": 22, "textColor": [255, 230, 120], "position": [170, 110]}
 ]}
})";

// The full bowl: the heap drops in and settles (0–325), then shimmers (325–543).
const char* kFullJson = R"({
 "root": {"kind": "Node", "name": "node_jbp_full", "children": [
  {"kind": "Sprite", "name": "Sprite_coins", "image": "#jbp_coins.png", "position": [0, 40]},
  {"kind": "Sprite", "name": "Sprite_bowl", "image": "#jbp_bowl_full.png", "position": [0, 0]}
 ]},
 "timeline": {
  "frameRate": 60, "duration": 543,
  "tracks": [
   {"node": "Sprite_coins", "property": "position", "frames": [{"frame": 0, "value": [0, 160]}, {"frame": 120, "value": [0, 40]}, {"frame": 325, "value": [0, 40]}, {"frame": 434, "value": [0, 46]}, {"frame": 543, "value": [0, 40]}]},
   {"node": "Sprite_bowl", "property": "scale", "frames": [{"frame": 0, "value": 0.9}, {"frame": 140, "value": 1.05}, {"frame": 325, "value": 1}, {"frame": 434, "value": 1.03}, {"frame": 543, "value": 1}]}
  ]
 }
})";

// The half bowl breathing (0–226).
const char* kHalfJson = R"({
 "root": {"kind": "Node", "name": "node_jbp_half", "children": [
  {"kind": "Sprite", "name": "Sprite_coins", "image": "#jbp_coins.png", "position": [0, 20], "scale": 0.7},
  {"kind": "Sprite", "name": "Sprite_bowl", "image": "#jbp_bowl_half.png", "position": [0, 0]}
 ]},
 "timeline": {
  "frameRate": 60, "duration": 226,
  "tracks": [
   {"node": "Sprite_bowl", "property": "scale", "frames": [{"frame": 0, "value": 1}, {"frame": 113, "value": 1.03}, {"frame": 226, "value": 1}]}
  ]
 }
})";

// A coin burst: three coins thrown up and falling back (0–60).
const char* kGoldJson = R"({
 "root": {"kind": "Node", "name": "node_jbp_gold", "children": [
  {"kind": "Sprite", "name": "Sprite_c1", "image": "#jbp_coin.png"},
  {"kind": "Sprite", "name": "Sprite_c2", "image": "#jbp_coin.png"},
  {"kind": "Sprite", "name": "Sprite_c3", "image": "#jbp_coin.png"}
 ]},
 "timeline": {
  "frameRate": 60, "duration": 60,
  "tracks": [
   {"node": "Sprite_c1", "property": "position", "frames": [{"frame": 0, "value": [0, 0]}, {"frame": 30, "value": [-20, 70]}, {"frame": 60, "value": [-40, 0]}]},
   {"node": "Sprite_c2", "property": "position", "frames": [{"frame": 0, "value": [0, 0]}, {"frame": 26, "value": [0, 90]}, {"frame": 60, "value": [0, 0]}]},
   {"node": "Sprite_c3", "property": "position", "frames": [{"frame": 0, "value": [0, 0]}, {"frame": 34, "value": [22, 60]}, {"frame": 60, "value": [44, 0]}]},
   {"node": "Sprite_c1", "property": "opacity", "frames": [{"frame": 0, "value": 255}, {"frame": 50, "value": 255}, {"frame": 60, "value": 0}]},
   {"node": "Sprite_c2", "property": "opacity", "frames": [{"frame": 0, "value": 255}, {"frame": 50, "value": 255}, {"frame": 60, "value": 0}]},
   {"node": "Sprite_c3", "property": "opacity", "frames": [{"frame": 0, "value": 255}, {"frame": 50, "value": 255}, {"frame": 60, "value": 0}]}
  ]
 }
})";

}  // namespace

void sheets::writePackageEventSheet(const std::filesystem::path& sourceDir) {
  const fs::path res = fs::path(sourceDir) / "res";
  writeAtlas(res / "texture" / "package_event.plist", {{"package_wt_frame.png", fiveDayFace()}});
  writeAtlas(res / "texture" / "package_jbp.plist", bowlFrames());
  writeAtlas(res / "texture" / "package_luck.plist", luckFrames());
  writeAtlas(res / "texture" / "fonts_luck_num.plist",
             digitFrames("fonts_luck_num_", 30, kWhite, Px{120, 50, 20, 255}, "wan", "万"));
  writeAtlas(res / "texture" / "package_return.plist", returnFrames());
  const fs::path pictures = res / "image" / "package";
  // The loose pictures below are saved straight into this folder, so it is made before the first
  // of them.
  fs::create_directories(pictures);
  figure(Px{200, 40, 40, 255}, kGold).savePng((pictures / "libao_caishen.png").string());
  figure(Px{240, 150, 190, 255}, Px{255, 240, 250, 255}).savePng((pictures / "libao_xiannv.png").string());
  titleBanner("财神降临").savePng((pictures / "libao_tit_caishenjiangli.png").string());
  titleBanner("天降鸿福").savePng((pictures / "libao_tit_tianjianghongfu.png").string());
  strikeLine().savePng((pictures / "libao_jiage_line.png").string());
  wheelBackground().saveJpeg((pictures / "package_luck_bg01.jpg").string(), 90);
  writeText(res / "ccs/app/package/node_jbp_panel.json", kPanelJson);
  writeText(res / "ccs/app/anims/node_jbp_full.json", kFullJson);
  writeText(res / "ccs/app/anims/node_jbp_half.json", kHalfJson);
  writeText(res / "ccs/app/anims/node_jbp_gold.json", kGoldJson);
}
