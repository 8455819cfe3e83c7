// Writes the generated art of the table's reward elements into res/: the treasure chest and its
// glows, the lucky package's glow, the rank-match panel with its hit frames and crown, the rank
// tip with its burst frames, the cleared-out stamp of the settle cards, the gold, bean and
// experience icons, the catalogue's pictures of gold, beans and diamonds, and the relief dialog's
// gift box and glow (the award count's digits are the table's, of its word-number atlas). The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> reward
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
using artsheet::writeAtlas;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

path gRes;

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 214, 96, 255};
const Px kDarkGold{150, 96, 20, 255};
const Px kWood{150, 70, 30, 255};
const Px kDarkWood{90, 40, 18, 255};
const Px kCream{255, 246, 220, 255};

// A round glow that fades from the centre outwards.
Image glow(int size, Px colour) {
  Image img(size, size, kClear);
  const double c = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
      if (d >= 1) continue;
      Px p = colour;
      p.a = static_cast<unsigned char>(colour.a * (1 - d) * (1 - d));
      img.setPixel(x, y, p);
    }
  return img;
}

// Light rays round the centre, `rays` of them, for the turning glows.
Image rays(int size, int count, Px colour) {
  Image img(size, size, kClear);
  const double c = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      const double d = std::hypot(dx, dy) / c;
      if (d >= 1) continue;
      const double wave = std::cos(std::atan2(dy, dx) * count);
      if (wave < 0.3) continue;
      Px p = colour;
      p.a = static_cast<unsigned char>(colour.a * (1 - d) * (wave - 0.3) / 0.7);
      img.setPixel(x, y, p);
    }
  return img;
}

// The chest: a wooden box with gold bands; open shows a gold heap under a raised lid.
Image chest(bool open, double light) {
  auto lit = [light](Px p) {
    return Px{static_cast<unsigned char>(std::min(255.0, p.r * light)), static_cast<unsigned char>(std::min(255.0, p.g * light)),
              static_cast<unsigned char>(std::min(255.0, p.b * light)), p.a};
  };
  Image img(84, 76, kClear);
  fillRound(img, 4, 34, 76, 40, 6, lit(kDarkWood));
  fillRound(img, 7, 37, 70, 34, 5, lit(kWood));
  img.fillRect(38, 34, 8, 40, lit(kGold));
  if (open) {
    fillEllipse(img, 42, 34, 32, 10, lit(kGold));
    fillRound(img, 8, 2, 68, 22, 8, lit(kDarkWood));
    fillRound(img, 11, 5, 62, 16, 6, lit(kWood));
  } else {
    fillRound(img, 4, 14, 76, 24, 10, lit(kDarkWood));
    fillRound(img, 7, 17, 70, 18, 8, lit(kWood));
    img.fillRect(38, 14, 8, 24, lit(kGold));
  }
  fillRound(img, 36, 40, 12, 12, 3, lit(kDarkGold));
  return img;
}

Image frame(int w, int h, int r, Px rim, Px fill) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, r, rim);
  fillRound(img, 2, 2, w - 4, h - 4, r - 2, fill);
  return img;
}

Image word(const std::string& text, int size, Px colour, int w, int h) {
  Image img(w, h, kClear);
  drawText(img, text, size, colour, w / 2, h / 2);
  return img;
}

void writeChest() {
  writeAtlas(gRes / "texture/table_box.plist",
             {{"box_normal.png", chest(false, 1)},
              {"box_open.png", chest(true, 1.15)},
              {"box_open_1.png", chest(true, 0.7)},
              {"box_grow_01.png", rays(150, 8, Px{255, 236, 140, 220})},
              {"box_grow_02.png", glow(170, Px{255, 200, 80, 200})},
              {"box_grow.png", glow(110, Px{255, 255, 220, 230})},
              {"table_baoxiang_frame.png", frame(60, 54, 14, Px{255, 214, 96, 255}, Px{60, 30, 20, 235})}});
  artsheet::fs::create_directories(gRes / "image/box");
  chest(false, 1).savePng((gRes / "image/box/box_normal.png").string());
  artsheet::fs::create_directories(gRes / "image/package");
  rays(200, 10, Px{255, 230, 120, 230}).savePng((gRes / "image/package/luck_grow.png").string());
}

// A ring that widens frame by frame, for the hit and burst animations.
Image ring(int w, int h, double t, Px colour) {
  Image img(w, h, kClear);
  const double cx = w / 2.0, cy = h / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = std::hypot((x + 0.5 - cx) / cx, (y + 0.5 - cy) / cy);
      const double edge = std::abs(d - t);
      if (edge > 0.18) continue;
      Px p = colour;
      // Past t = 1.1 the ring has faded out.
      p.a = static_cast<unsigned char>(colour.a * (1 - edge / 0.18) * std::max(0.0, 1.1 - t));
      img.setPixel(x, y, p);
    }
  return img;
}

Image crown() {
  Image img(64, 52, kClear);
  fillRound(img, 6, 34, 52, 14, 4, kDarkGold);
  fillRound(img, 8, 36, 48, 10, 3, kGold);
  for (int i = 0; i < 3; ++i) {
    const int cx = 12 + i * 20;
    for (int y = 10; y < 36; ++y) {
      const int half = (y - 10) * 9 / 26;
      for (int x = cx - half; x <= cx + half; ++x) img.setPixel(x, y, kGold);
    }
    fillEllipse(img, cx, 8, 5, 5, Px{255, 90, 80, 255});
  }
  return img;
}

void writeRankmatch() {
  Frames panel;
  for (int i = 1; i <= 3; ++i) {
    char name[48];
    std::snprintf(name, sizeof name, "anims_yhf_jfpm_yuandi%02d.png", i);
    panel.emplace_back(name, ring(190, 78, 0.35 + 0.3 * i, Px{255, 240, 160, 255}));
  }
  panel.emplace_back("table_rankmatch_frame.png", frame(60, 60, 18, Px{255, 214, 96, 255}, Px{70, 20, 30, 225}));
  Image line(150, 2, Px{255, 214, 96, 150});
  panel.emplace_back("table_rankmatch_line.png", line);
  panel.emplace_back("public_phb_01.png", crown());
  writeAtlas(gRes / "anims/anims_yhf_jfpm_yuandi.plist", panel);

  Frames tip;
  for (int i = 1; i <= 8; ++i) {
    char name[48];
    std::snprintf(name, sizeof name, "anims_yhf_jfpm_dange_%02d.png", i);
    tip.emplace_back(name, i == 1 ? glow(40, Px{255, 250, 200, 255}) : ring(90, 90, 0.1 * i, Px{255, 236, 150, 255}));
  }
  tip.emplace_back("table_jfpm_tip_bg.png", frame(300, 100, 20, Px{255, 214, 96, 200}, Px{40, 20, 60, 215}));
  tip.emplace_back("table_jfpm_tip_mask.png", Image(300, 24, Px{255, 255, 255, 120}));
  tip.emplace_back("table_jfpm_jf.png", word("积分", 24, kCream, 56, 30));
  tip.emplace_back("table_jfpm_pm.png", word("排名", 24, kCream, 56, 30));
  Image cup(30, 30, kClear);
  fillRound(cup, 6, 2, 18, 16, 6, kGold);
  cup.fillRect(13, 18, 4, 6, kGold);
  fillRound(cup, 8, 24, 14, 4, 2, kDarkGold);
  tip.emplace_back("table_jfpm_cup.png", cup);
  Image arrow(24, 30, kClear);
  for (int y = 0; y < 14; ++y)
    for (int x = 12 - y * 12 / 14; x <= 12 + y * 12 / 14; ++x) arrow.setPixel(x, y, Px{90, 230, 90, 255});
  arrow.fillRect(8, 14, 8, 16, Px{90, 230, 90, 255});
  tip.emplace_back("table_jfpm_up.png", arrow);
  writeAtlas(gRes / "anims/anims_yhf_jfpm_dange.plist", tip);
}

// The cleared-out stamp and its backing. The settlement sets the pictures 40 points past the right
// end of the result bar, so the stamp is drawn in their left part (a transparent margin on the right):
// it rests at the bar's right end, clear of the centred count and of the next card.
void writeSettleStamp() {
  constexpr int kW = 110, kH = 72;         // the pictures
  constexpr int kX = 6, kY = 2, kSw = 66, kSh = 46;  // the stamp inside them
  Image stamp(kW, kH, kClear);
  fillRound(stamp, kX, kY, kSw, kSh, 9, Px{190, 30, 30, 255});
  fillRound(stamp, kX + 3, kY + 3, kSw - 6, kSh - 6, 7, Px{0, 0, 0, 0});
  drawText(stamp, "破产", 26, Px{215, 45, 45, 255}, kX + kSw / 2, kY + kSh / 2);
  Image backing(kW, kH, kClear);
  backing.blendFrom(frame(kSw, kSh, 9, Px{80, 20, 20, 200}, Px{250, 236, 220, 215}), kX, kY);
  writeAtlas(gRes / "texture/jiesuan_gz.plist",
             {{"jiesuan_gz_frame_poc_bg.png", backing}, {"jiesuan_gz_frame_poc.png", stamp}});
}

// The item catalogue's pictures of the currencies (its "icon" column), shipped so that an offer or
// award of gold, beans or diamonds shows them without a download: a cream square with the emblem.
void writeCurrencyItemPictures() {
  constexpr int kSide = 130;
  Image gold(kSide, kSide, kCream);
  for (int i = 0; i < 4; ++i) {
    const int y = 92 - 13 * i;
    fillEllipse(gold, 65, y + 3, 40, 14, kDarkGold);
    fillEllipse(gold, 65, y, 40, 14, kGold);
    fillEllipse(gold, 65, y, 26, 8, Px{240, 180, 60, 255});
  }
  gold.saveJpeg((gRes / "image/icon/icon_item_gold.jpg").string());
  Image bean(kSide, kSide, kCream);
  fillEllipse(bean, 65, 65, 38, 46, Px{120, 70, 10, 255});
  fillEllipse(bean, 65, 65, 32, 40, Px{240, 190, 60, 255});
  drawText(bean, "豆", 42, Px{120, 70, 10, 255}, 65, 65);
  bean.saveJpeg((gRes / "image/icon/icon_item_jindou.jpg").string());
  Image diamond(kSide, kSide, kCream);
  for (int y = -40; y <= 40; ++y) {
    const int half = 40 - std::abs(y);
    diamond.fillRect(65 - half, 65 + y, 2 * half + 1, 1, y < 0 ? Px{170, 230, 255, 255} : Px{80, 180, 250, 255});
  }
  diamond.saveJpeg((gRes / "image/icon/icon_item_diamond.jpg").string());
}

void writeIcons() {
  artsheet::fs::create_directories(gRes / "image/icon");
  Image gold(44, 44, kClear);
  fillEllipse(gold, 22, 22, 20, 20, kDarkGold);
  fillEllipse(gold, 22, 22, 17, 17, kGold);
  drawText(gold, "金", 20, kDarkGold, 22, 22);
  gold.savePng((gRes / "image/icon/icon_middle_gold.png").string());
  Image bean(44, 44, kClear);
  fillEllipse(bean, 22, 22, 16, 20, Px{120, 70, 10, 255});
  fillEllipse(bean, 22, 22, 13, 17, Px{240, 190, 60, 255});
  drawText(bean, "豆", 18, Px{120, 70, 10, 255}, 22, 22);
  bean.savePng((gRes / "image/icon/icon_middle_jindou.png").string());
  Image exp(30, 24, kClear);
  fillRound(exp, 0, 0, 30, 24, 6, Px{20, 120, 140, 255});
  drawText(exp, "EXP", 11, Px{220, 255, 255, 255}, 15, 12);
  exp.savePng((gRes / "image/icon/icon_small_exp.png").string());
  writeCurrencyItemPictures();
}

// The relief dialog's gift box (a red box tied with a gold ribbon) and the glow under a won amount.
void writeRelief() {
  const Px red{200, 40, 40, 255}, darkRed{130, 20, 24, 255};
  Image gift(100, 100, kClear);
  fillRound(gift, 10, 40, 80, 56, 8, darkRed);
  fillRound(gift, 13, 43, 74, 50, 6, red);
  fillRound(gift, 4, 26, 92, 20, 6, darkRed);
  fillRound(gift, 7, 29, 86, 14, 5, red);
  gift.fillRect(44, 26, 12, 70, kGold);
  fillEllipse(gift, 36, 18, 13, 9, kGold);
  fillEllipse(gift, 64, 18, 13, 9, kGold);
  fillEllipse(gift, 36, 18, 6, 4, kDarkGold);
  fillEllipse(gift, 64, 18, 6, 4, kDarkGold);
  fillEllipse(gift, 50, 22, 7, 7, kDarkGold);
  gift.savePng((gRes / "image/icon/jiuji_gift_01.png").string());
  artsheet::fs::create_directories(gRes / "image/home");
  rays(140, 12, Px{255, 236, 140, 230}).savePng((gRes / "image/home/home_icon_shop_grow.png").string());
}

}  // namespace

void sheets::writeRewardSheet(const std::filesystem::path& sourceDir) {
  gRes = path(sourceDir) / "res";
  writeChest();
  writeRankmatch();
  writeSettleStamp();
  writeIcons();
  writeRelief();
}
