// Writes the special-offer packs' pictures into res/image/offer/ (run by hand): each pack's gift
// box icon and its info picture, as the icon server would serve them.
#include <cstdio>
#include <string>

#include "ArtSheet.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <source dir>\n", argv[0]);
    return 2;
  }
  gRes = path(argv[1]) / "res";
  for (const Pack& pack : kPacks) {
    save(boxIcon(pack), "special_offer_icon_" + std::to_string(pack.number) + ".png");
    save(infoPicture(pack), "special_offer_info_" + std::to_string(pack.number) + ".png");
  }
  return 0;
}
