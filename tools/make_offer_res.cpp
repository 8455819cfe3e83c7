// Writes the offer pages' pictures into res/image/offer/ (run by hand): what the icon server serves
// for them (each special-offer pack's gift box icon and info picture, the special package's
// description, the pay types' small badges) and the recharge pack pages' decoration (the pack
// plates, the gold pile, a star, the gift cells' bubble and name plate); the first-charge pack's
// content picture, its picture words (res/texture/package_first_charge.plist) and its price digits
// (res/texture/fonts_cz_num.plist).
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::Image;
using artsheet::Px;
using std::filesystem::path;

path gRes;

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 214, 96, 255};
const Px kBrown{96, 40, 10, 255};
const Px kWhite{255, 255, 255, 255};
const Px kRed{219, 57, 14, 255};

struct Pack {
  int number;
  Px body;
  Px ribbon;
  const char* worth;
  const char* gold;
};
const Pack kPacks[] = {{1, Px{220, 60, 50, 255}, kGold, "超值", "12万"},
                       {2, Px{60, 130, 210, 255}, kGold, "豪华", "30万"},
                       {3, Px{150, 70, 190, 255}, kGold, "奢华", "60万"},
                       {4, Px{230, 150, 30, 255}, kRed, "贵族", "128万"},
                       {5, Px{40, 150, 90, 255}, kGold, "至尊", "200万"}};

void save(const Image& img, const std::string& name) {
  const path file = gRes / "image" / "offer" / name;
  artsheet::fs::create_directories(file.parent_path());
  img.savePng(file.string());
}

// A gift box with a cross ribbon and a bow, on a soft glow.
Image boxIcon(const Pack& pack) {
  Image img = artsheet::radialGlow(130, 130, Px{255, 236, 150, 200});
  artsheet::fillRound(img, 22, 52, 86, 64, 8, kBrown);
  artsheet::fillRound(img, 25, 55, 80, 58, 6, pack.body);
  artsheet::fillRound(img, 16, 38, 98, 22, 6, kBrown);
  artsheet::fillRound(img, 19, 41, 92, 16, 5, artsheet::mix(pack.body, kWhite, 0.25));
  artsheet::fillRound(img, 57, 38, 16, 78, 3, pack.ribbon);
  artsheet::fillEllipse(img, 52, 30, 15, 10, pack.ribbon);
  artsheet::fillEllipse(img, 78, 30, 15, 10, pack.ribbon);
  artsheet::fillEllipse(img, 65, 34, 8, 8, artsheet::mix(pack.ribbon, kBrown, 0.3));
  return img;
}

// What the pack holds: its worth on a ribbon and the gold it pays on a plate.
Image infoPicture(const Pack& pack) {
  Image img(160, 140, kClear);
  artsheet::fillRound(img, 4, 20, 152, 116, 14, kBrown);
  artsheet::fillRound(img, 7, 23, 146, 110, 12, Px{255, 246, 214, 255});
  artsheet::fillRound(img, 30, 4, 100, 34, 10, kBrown);
  artsheet::fillRound(img, 33, 7, 94, 28, 8, pack.body);
  artsheet::drawText(img, pack.worth, 20, kWhite, 80, 21);
  artsheet::fillEllipse(img, 44, 84, 20, 20, kBrown);
  artsheet::fillEllipse(img, 44, 84, 17, 17, kGold);
  artsheet::drawText(img, "金", 18, kBrown, 44, 84);
  artsheet::drawText(img, pack.gold, 24, kRed, 106, 76);
  artsheet::drawText(img, "金币", 16, kBrown, 106, 104);
  return img;
}

// A big open gift box on a warm plate: the recharge pack's picture.
Image packPlate() {
  Image img = artsheet::radialGlow(300, 300, Px{255, 200, 90, 230});
  artsheet::fillRound(img, 60, 120, 180, 130, 14, kBrown);
  artsheet::fillRound(img, 65, 125, 170, 120, 11, Px{210, 40, 40, 255});
  artsheet::fillRound(img, 45, 90, 210, 42, 10, kBrown);
  artsheet::fillRound(img, 50, 95, 200, 32, 8, Px{240, 80, 60, 255});
  artsheet::fillRound(img, 138, 90, 24, 160, 4, kGold);
  artsheet::fillEllipse(img, 124, 74, 26, 17, kGold);
  artsheet::fillEllipse(img, 176, 74, 26, 17, kGold);
  artsheet::fillEllipse(img, 150, 82, 12, 12, Px{220, 160, 40, 255});
  return img;
}

// The dark plate behind the pack's white texts.
Image packBackground() {
  Image img(440, 420, kClear);
  artsheet::fillRound(img, 0, 0, 440, 420, 24, Px{120, 30, 20, 255});
  artsheet::fillRound(img, 6, 6, 428, 408, 20, Px{170, 45, 35, 255});
  // Lighter towards the top, inside the rim only.
  const Px inner{170, 45, 35, 255};
  for (int y = 6; y < 200; ++y)
    for (int x = 6; x < 434; ++x) {
      const Px p = img.pixel(x, y);
      if (p.r == inner.r && p.g == inner.g && p.b == inner.b && p.a == inner.a)
        img.setPixel(x, y, artsheet::mix(inner, Px{200, 70, 50, 255}, (200 - y) / 400.0));
    }
  return img;
}

// The plate behind a gift item's name on the special package page.
Image namePlate() {
  Image img(90, 22, kClear);
  artsheet::fillRound(img, 0, 0, 90, 22, 10, Px{90, 30, 10, 210});
  return img;
}

// The special package's description: the flash sale's call on a ribbon.
Image specialDescription() {
  Image img(320, 120, kClear);
  artsheet::fillRound(img, 0, 10, 320, 100, 20, kBrown);
  artsheet::fillRound(img, 4, 14, 312, 92, 17, kGold);
  artsheet::drawText(img, "限时秒杀", 40, kRed, 160, 50);
  artsheet::drawText(img, "特惠价格 仅此一次", 20, kBrown, 160, 88);
  return img;
}

// A pay type's small badge: its colour and first character.
Image payBadge(Px colour, const char* mark) {
  Image img(36, 36, kClear);
  artsheet::fillEllipse(img, 18, 18, 17, 17, kWhite);
  artsheet::fillEllipse(img, 18, 18, 15, 15, colour);
  artsheet::drawText(img, mark, 18, kWhite, 18, 18);
  return img;
}

// Coins heaped in three rows.
Image goldPile() {
  Image img(200, 110, kClear);
  const int rows[3][2] = {{5, 92}, {4, 68}, {3, 44}};
  for (int r = 0; r < 3; ++r) {
    const int count = rows[r][0], y = rows[r][1];
    for (int i = 0; i < count; ++i) {
      const double x = 100 + (i - (count - 1) / 2.0) * 36;
      artsheet::fillEllipse(img, x, y, 20, 14, kBrown);
      artsheet::fillEllipse(img, x, y, 17, 11, kGold);
      artsheet::fillEllipse(img, x - 4, y - 3, 6, 3, Px{255, 245, 200, 255});
    }
  }
  return img;
}

// A four-pointed twinkle.
Image star() {
  Image img(40, 40, kClear);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const double dx = std::abs(x + 0.5 - 20) / 20, dy = std::abs(y + 0.5 - 20) / 20;
      if (std::sqrt(dx) + std::sqrt(dy) <= 1) img.setPixel(x, y, Px{255, 250, 200, 255});
    }
  return img;
}

// A clear bubble with a rim and a highlight, laid over a gift item.
Image bubble() {
  Image img(138, 138, kClear);
  for (int y = 0; y < 138; ++y)
    for (int x = 0; x < 138; ++x) {
      const double d = std::hypot(x + 0.5 - 69, y + 0.5 - 69) / 66;
      if (d > 1) continue;
      const int alpha = d > 0.92 ? 200 : static_cast<int>(70 * d * d);
      img.setPixel(x, y, Px{255, 255, 255, static_cast<unsigned char>(alpha)});
    }
  artsheet::fillEllipse(img, 44, 38, 16, 9, Px{255, 255, 255, 170});
  return img;
}

// The first-charge pack's content picture (the default and the shipped row's): a gift box with coins spilling over, under a "首充" ribbon.
Image firstChargeContent() {
  Image img = artsheet::radialGlow(360, 400, Px{255, 210, 110, 220});
  artsheet::fillRound(img, 70, 170, 220, 160, 16, kBrown);
  artsheet::fillRound(img, 76, 176, 208, 148, 12, Px{220, 50, 45, 255});
  artsheet::fillRound(img, 50, 130, 260, 50, 12, kBrown);
  artsheet::fillRound(img, 56, 136, 248, 38, 9, Px{245, 90, 60, 255});
  artsheet::fillRound(img, 166, 130, 28, 200, 4, kGold);
  artsheet::fillEllipse(img, 150, 112, 30, 20, kGold);
  artsheet::fillEllipse(img, 210, 112, 30, 20, kGold);
  for (int i = 0; i < 6; ++i) {
    const double x = 60 + i * 48, y = 350 + (i % 2) * 14;
    artsheet::fillEllipse(img, x, y, 22, 15, kBrown);
    artsheet::fillEllipse(img, x, y, 19, 12, kGold);
  }
  artsheet::fillRound(img, 90, 20, 180, 56, 16, kBrown);
  artsheet::fillRound(img, 95, 25, 170, 46, 13, kRed);
  artsheet::drawText(img, "首充", 34, kGold, 180, 48);
  return img;
}

Image pictureWord(const char* text, int size, Px colour) { return artsheet::outlinedWord(text, size, colour, 2, kBrown); }

std::vector<std::pair<std::string, Image>> firstChargeWords() {
  return {{"first_charge_content.png", firstChargeContent()},
          {"libao_sc_bg02_v3.png", firstChargeContent()},
          {"first_charge_price_lead.png", pictureWord("首充仅需", 30, kWhite)},
          {"first_charge_yuan.png", pictureWord("元", 30, kWhite)},
          {"first_charge_worth_lead.png", pictureWord("价值", 24, kWhite)},
          {"first_charge_worth_tail.png", pictureWord("元豪礼", 24, kWhite)}};
}

// The price digits: big orange-red figures with a light rim, and the decimal point.
std::vector<std::pair<std::string, Image>> rechargeDigits() {
  std::vector<std::pair<std::string, Image>> frames;
  for (char d = '0'; d <= '9'; ++d)
    frames.emplace_back(std::string("fonts_cz_num_") + d + ".png",
                        artsheet::outlinedWord(std::string(1, d), 48, Px{255, 120, 40, 255}, 3, Px{255, 245, 210, 255}));
  frames.emplace_back("fonts_cz_num_dot.png", artsheet::outlinedWord(".", 48, Px{255, 120, 40, 255}, 3, Px{255, 245, 210, 255}));
  return frames;
}

}  // namespace

void sheets::writeOfferSheet(const std::filesystem::path& sourceDir) {
  gRes = path(sourceDir) / "res";
  for (const Pack& pack : kPacks) {
    save(boxIcon(pack), "special_offer_icon_" + std::to_string(pack.number) + ".png");
    save(infoPicture(pack), "special_offer_info_" + std::to_string(pack.number) + ".png");
  }
  save(packBackground(), "package_bg.png");
  save(namePlate(), "package_name_plate.png");
  save(specialDescription(), "libao_special_desc.png");
  save(payBadge(Px{240, 150, 30, 255}, "话"), "pay_icon_sms_small.png");
  save(payBadge(Px{20, 120, 230, 255}, "支"), "pay_icon_zhifubao_small.png");
  save(payBadge(Px{40, 180, 70, 255}, "微"), "pay_icon_weixin_small.png");
  save(payBadge(Px{200, 40, 40, 255}, "其"), "pay_icon_huawei_small.png");
  save(packPlate(), "package_plate.png");
  save(goldPile(), "package_gold_pile.png");
  save(star(), "package_star.png");
  save(bubble(), "package_gift_bubble.png");
  artsheet::writeAtlas(gRes / "texture" / "package_first_charge.plist", firstChargeWords());
  artsheet::writeAtlas(gRes / "texture" / "fonts_cz_num.plist", rechargeDigits());
}
