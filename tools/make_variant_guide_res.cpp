// Writes the pages of the first-time variant guide, res/image/scene_bg/scene_bg_xssm_01.jpg to _09.jpg
// (the rules dialog shows them too, at 0.7): each page names one rule in its header, shows it with
// tiles, and says it in two or three short lines that agree with the rules engine. Pages 1 to 4 are
// Guiyang's chickens, 5 and 6 the Sichuan void suit and kongs, 7 to 9 the three Sichuan variants.
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> variant_guide
#include <string>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"
#include "platform/render/TileFace.h"

namespace {

using artsheet::drawText;
using artsheet::fillEllipse;
using artsheet::fillRound;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;

// The draw functions use fixed positions on this 940 by 520 page, so a change of size means moving
// their pictures as well.
constexpr int kW = 940, kH = 520;
// Several pictures hold numbers worked out from this size: half a tile is 29, so a tile at x 330
// has its label centred at 359, and three tiles with gaps of 2 span 178, whose half is the 89 in
// drawVoidSuit.
constexpr int kTileW = 58, kTileH = 80;
constexpr int kTextSize = 28;

const Px kPage{252, 243, 222, 255};
const Px kRim{170, 110, 60, 255};
const Px kBand{160, 60, 40, 255};
const Px kBandText{255, 240, 205, 255};
const Px kInk{100, 50, 20, 255};
const Px kRed{200, 40, 30, 255};
const Px kGreen{40, 130, 70, 255};
const Px kBack{40, 120, 80, 255};
const Px kTray{236, 214, 176, 255};

// Tile ids: 1-9 characters, 10-18 bamboo (10 the bamboo-one), 19-27 dots.
constexpr int kWan = 0, kTiao = 9, kTong = 18;

// One page of the guide. The pointers are not owned; pages() fills them with string literals,
// which live as long as the program.
struct Page {
  const char* variant;  // the small word left of the title
  const char* title;
  std::vector<const char*> lines;
  // Paints the picture straight onto the page in page coordinates, over the tray that writePage
  // has already laid down.
  void (*draw)(Image&);
};

// Text whose left edge is at x and whose middle is at y.
void leftText(Image& img, const std::string& text, int size, Px colour, int x, int y) {
  pf::TextStyle style;
  style.fontSize = size;
  style.color = colour;
  const auto r = pf::TextLayout::render(text, style);
  img.blendFrom(r.image, x, y - r.height / 2);
}

void tile(Image& img, int id, int x, int y, bool hidden = false) {
  // A face-down tile is two nested rounded plates and ignores the id, so callers pass 0 for it.
  if (hidden) {
    fillRound(img, x, y, kTileW, kTileH, 7, kBack);
    fillRound(img, x + 4, y + 4, kTileW - 8, kTileH - 8, 5, Px{60, 150, 100, 255});
    return;
  }
  img.blendFrom(pf::TileFace::create(id, kTileW, kTileH), x, y);
}

// A row of tiles from x, one gap apart; returns the x after the last.
int tiles(Image& img, const std::vector<int>& ids, int x, int y, int gap = 2) {
  for (int id : ids) {
    tile(img, id, x, y);
    x += kTileW + gap;
  }
  // The result includes the trailing gap: five tiles from 190 step by 60 and return 490, while the
  // last tile ends at 488.
  return x;
}

// A round badge with a word, as the table marks a tile.
void badge(Image& img, const std::string& word, int cx, int cy, Px fill, int size = 20) {
  // The radius equals the text size. Callers pass the tile's top right corner, and the shift below
  // moves the centre 4 left and 10 up, so the badge sits across that corner.
  const int r = size;
  cx -= 4;
  cy -= 10;
  fillEllipse(img, cx, cy, r + 3, r + 3, Px{255, 255, 255, 255});
  fillEllipse(img, cx, cy, r, r, fill);
  drawText(img, word, size, kBandText, cx, cy);
}

// A caption on a rounded label.
void label(Image& img, const std::string& text, int cx, int cy, Px fill, int size = 24) {
  pf::TextStyle style;
  style.fontSize = size;
  // This render is used only for its width and height; drawText paints the visible word. Both must
  // use the same size, or the plate no longer fits its text.
  const auto r = pf::TextLayout::render(text, style);
  fillRound(img, cx - r.width / 2 - 12, cy - r.height / 2 - 6, r.width + 24, r.height + 12, 10, fill);
  drawText(img, text, size, kBandText, cx, cy);
}

void arrow(Image& img, int x0, int x1, int y, Px colour) {
  // Points right only, with x1 as the tip, and needs x1 more than 16 beyond x0. The shaft stops 16
  // short of the tip and the head begins 18 short, so they overlap by 2 and leave no seam.
  img.fillRect(x0, y - 4, x1 - x0 - 16, 8, colour);
  // The head is drawn in columns one pixel wide, shrinking from 32 high at its base to 2 at the
  // tip, centred on y.
  for (int d = 0; d < 18; ++d) img.fillRect(x1 - 18 + d, y - 16 + d * 16 / 18, 1, 32 - d * 32 / 18, colour);
}

void cross(Image& img, int x, int y, int w, int h, Px colour) {
  for (int t = 0; t < w; ++t)
    for (int k = -3; k <= 3; ++k) {
      // Multiplying before dividing keeps the slope in whole numbers: with w 178 and h 80, column
      // 89 lies 40 down, while h / w alone would be 0. The seven pixels of k give the stroke its
      // thickness and reach 3 above and below the box.
      img.setPixel(x + t, y + t * h / w + k, colour);
      img.setPixel(x + t, y + h - t * h / w + k, colour);
    }
}

// ---------------------------------------------------------------- the pictures of the pages

void drawChicken(Image& img) {
  tile(img, kTiao + 1, 330, 140);
  badge(img, "鸡", 330 + kTileW, 140, kRed);
  label(img, "幺鸡 1分", 359, 250, kGreen);
  tiles(img, {kTiao + 1, kTiao + 1, kTiao + 1}, 480, 140);
  label(img, "碰成一坎：3只鸡", 570, 250, kGreen, 22);
}

void drawChargingChicken(Image& img) {
  leftText(img, "打出的牌：", 22, kInk, 60, 180);
  // The bamboo-one appears twice, third and fifth, and only the third is marked, which shows that
  // the first one discarded is the one that counts.
  const int end = tiles(img, {kWan + 5, kTong + 2, kTiao + 1, kTiao + 7, kTiao + 1}, 190, 140);
  // The red plate covers the third tile, at 190 + 2 * 60 = 310, and sticks out 5 on each side as a
  // frame. The tile must therefore be drawn again on top, and the badge after it.
  fillRound(img, 190 + 2 * (kTileW + 2) - 5, 135, kTileW + 10, kTileH + 10, 9, kRed);
  tile(img, kTiao + 1, 190 + 2 * (kTileW + 2), 140);
  badge(img, "冲", 190 + 2 * (kTileW + 2) + kTileW, 140, kRed);
  label(img, "第一张打出的幺鸡：冲锋鸡 3分", 190 + 2 * (kTileW + 2) + kTileW / 2, 262, kRed, 22);
  arrow(img, end + 20, end + 110, 180, kGreen);
  leftText(img, "谁碰走就归谁", 22, kInk, end + 120, 180);
}

void drawResponsibility(Image& img) {
  label(img, "未叫嘴", 200, 130, kRed);
  tiles(img, {kTiao + 1, kTiao + 1, kTiao + 1}, 110, 160);
  label(img, "叫嘴", 700, 130, kGreen);
  tiles(img, {kWan + 3, kWan + 4, kWan + 5, kTong + 8}, 585, 160);
  // The arrow runs from the player who is not ready to the one who is, the direction in which the
  // points are paid.
  arrow(img, 320, 570, 200, kRed);
  drawText(img, "每只幺鸡赔1分", 24, kRed, 445, 250);
}

void drawTurnedChicken(Image& img) {
  tile(img, kTong + 5, 170, 150);
  label(img, "翻开", 199, 120, kGreen, 22);
  arrow(img, 250, 340, 190, kGreen);
  tile(img, kTong + 6, 360, 150);
  badge(img, "鸡", 360 + kTileW, 150, kRed);
  label(img, "翻牌鸡", 389, 262, kRed, 22);
  // The wrap within a suit: bamboo nine is id 18 and leads back to bamboo-one, id 10, since id 19
  // would already be a dot. The first pair shows the plain step from five to six of dots.
  tile(img, kTiao + 9, 560, 150);
  arrow(img, 640, 700, 190, kGreen);
  tile(img, kTiao + 1, 720, 150);
  badge(img, "金", 720 + kTileW, 150, Px{210, 150, 20, 255});
  label(img, "翻到9条：幺鸡成金鸡", 680, 262, Px{190, 130, 20, 255}, 22);
}

void drawVoidSuit(Image& img) {
  const char* words[] = {"万", "条", "筒"};
  const int starts[] = {kWan, kTiao, kTong};
  for (int i = 0; i < 3; ++i) {
    const int x = 120 + i * 250;
    tiles(img, {starts[i] + 2, starts[i] + 5, starts[i] + 8}, x, 150);
    label(img, words[i], x + 89, 120, i == 2 ? kRed : kGreen, 22);
  }
  // The cross lies on the third group, whose x is 120 + 2 * 250 = 620, and spans its three tiles
  // and two gaps. It moves with the group's position and with the suit named in the label below.
  cross(img, 620, 150, 3 * kTileW + 4, kTileH, kRed);
  label(img, "定缺：筒", 709, 262, kRed, 22);
}

void drawKongs(Image& img) {
  label(img, "刮风（明杠）", 250, 122, kGreen);
  tiles(img, {kWan + 6, kWan + 6, kWan + 6, kWan + 6}, 130, 150);
  label(img, "下雨（暗杠）", 690, 122, kBand);
  // The concealed kong shows its outer two tiles face down. They are placed by hand at the row's
  // step of 60: 570, then 630 and 690 from tiles(), then 750.
  tile(img, 0, 570, 150, true);
  tiles(img, {kTong + 3, kTong + 3}, 630, 150);
  tile(img, 0, 750, 150, true);
  label(img, "点杠：打出者付2倍；补杠：每家付1倍", 250, 270, kGreen, 20);
  label(img, "其余每家付2倍", 690, 270, kBand, 20);
}

void drawWinsAgain(Image& img) {
  for (int i = 0; i < 3; ++i) {
    tile(img, kTiao + 3 + i * 2, 220 + i * 180, 150);
    badge(img, "胡", 220 + i * 180 + kTileW, 150, kRed);
    // Arrows join neighbouring wins, so the third tile has none after it.
    if (i < 2) arrow(img, 290 + i * 180, 390 + i * 180, 190, kGreen);
  }
  label(img, "第1次", 249, 262, kGreen, 22);
  label(img, "第2次", 429, 262, kGreen, 22);
  label(img, "第3次……", 609, 262, kGreen, 22);
}

void drawCrazyBattle(Image& img) {
  tiles(img, {kWan + 2, kWan + 3, kWan + 4, kTong + 6, kTong + 6, kTong + 6, kTiao + 8}, 150, 150);
  badge(img, "听", 150 + 7 * (kTileW + 2), 150, kRed);
  label(img, "胡后仍可碰、杠、报听", 360, 262, kGreen, 22);
}

void drawBloodBattle(Image& img) {
  const char* seats[] = {"下家 胡", "对家 胡", "上家 胡", "您"};
  for (int i = 0; i < 4; ++i) {
    const int cx = 160 + i * 210;
    // The first three seats have won and are greyed with the word for leaving; the fourth, the
    // reader's own, stays bright.
    fillRound(img, cx - 80, 130, 160, 110, 14, i < 3 ? Px{200, 190, 170, 255} : Px{255, 226, 150, 255});
    drawText(img, seats[i], 24, i < 3 ? Px{120, 110, 100, 255} : kInk, cx, 170);
    if (i < 3) drawText(img, "退出", 22, kRed, cx, 212);
  }
  label(img, "三家胡牌，本局结束", 470, 272, kRed, 22);
}

// ---------------------------------------------------------------- the page frame

void writePage(int number, const Page& page, const path& res) {
  Image img(kW, kH, kRim);
  fillRound(img, 4, 4, kW - 8, kH - 8, 14, kPage);
  fillRound(img, 24, 20, kW - 48, 80, 14, kBand);
  label(img, page.variant, 120, 60, Px{120, 40, 20, 255}, 24);
  drawText(img, page.title, 44, kBandText, kW / 2, 60);
  fillRound(img, 40, 112, kW - 80, 200, 16, kTray);
  // The picture goes on after the tray, which would otherwise paint over it.
  page.draw(img);
  // Lines are centred at 352, 402 and 452. A fourth would fall at 502, against the lower rim that
  // starts at 516, and long lines are not wrapped.
  int y = 352;
  for (const char* line : page.lines) {
    leftText(img, line, kTextSize, kInk, 56, y);
    y += 50;
  }
  char name[40];
  std::snprintf(name, sizeof name, "scene_bg_xssm_%02d.jpg", number);
  artsheet::fs::create_directories(res / "image" / "scene_bg");
  img.saveJpeg((res / "image" / "scene_bg" / name).string());
}

// The order here decides the file names, because the caller numbers pages by position; a page
// inserted in the middle renames those after it. Scores also appear in the pictures, such as the 3
// points of the charging chicken, so change text and draw function together.
const std::vector<Page>& pages() {
  static const std::vector<Page> all = {
      {"贵阳捉鸡", "鸡牌",
       {"一条（幺鸡）就是鸡牌，每只鸡1分。", "结算时叫嘴或胡牌的玩家，手中、碰杠和打出的鸡，", "其余三家每只各付1分。"},
       drawChicken},
      {"贵阳捉鸡", "冲锋鸡",
       {"本局第一张打出的幺鸡是冲锋鸡，值3分。", "被谁碰、杠或胡走，冲锋鸡就归谁；", "没人打出幺鸡前暗杠幺鸡，也算冲锋鸡。"},
       drawChargingChicken},
      {"贵阳捉鸡", "责任鸡",
       {"结算时没叫嘴的玩家，打出和碰杠的幺鸡是责任鸡，", "每只赔给每个叫嘴的玩家1分，", "责任冲锋鸡赔3分。"},
       drawResponsibility},
      {"贵阳捉鸡", "翻鸡",
       {"有人胡牌后翻开一张牌，同门的下一张就是翻牌鸡，", "每只1分；翻到9时下一张是1。", "翻牌鸡正是幺鸡时成金鸡：每只2分，冲金鸡6分。"},
       drawTurnedChicken},
      {"四川麻将", "定缺",
       {"开局每人选一门花色作缺门，缺门的牌要先打完；", "手里还有缺门的牌就不能胡。", "流局时还留着缺门牌的是花猪，赔给其他玩家。"},
       drawVoidSuit},
      {"四川麻将", "刮风下雨",
       {"杠牌立即收钱。刮风：杠别人打出的牌，打出的人付2倍底分；", "碰后补杠，其余每家付1倍。", "下雨：自己摸齐四张暗杠，其余每家付2倍底分。"},
       drawKongs},
      {"四川麻将", "血流成河",
       {"胡牌后不退出，继续摸牌，可以一次次胡下去，", "直到牌墙摸完；每次胡牌立即结算。", "胡过后只能打出摸到的牌，不能再碰，只可补杠。"},
       drawWinsAgain},
      {"四川麻将", "疯狂血战",
       {"和血流成河一样，胡牌后继续打，可以多次胡牌，", "胡后仍能碰、杠、改听。", "还可以报听：报听后只能打出摸到的牌。"},
       drawCrazyBattle},
      {"四川麻将", "血战到底",
       {"一家胡牌后就退出本局，其余玩家继续血战，", "直到三家胡牌或牌墙摸完。", "流局时查花猪、查大叫：没听牌的赔给听牌的。"},
       drawBloodBattle},
  };
  return all;
}

}  // namespace

void sheets::writeVariantGuideSheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  // Numbering starts at 1, so the first page becomes scene_bg_xssm_01.jpg.
  int number = 1;
  for (const Page& page : pages()) writePage(number++, page, res);
}
