// Writes the bank-card promotion page's atlas into res/texture/zhaoshang_card.plist (run by hand):
// the red title band with its gold rims, a bank card for the band's left end, and the heading of
// the reward row.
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

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 206, 84, 255};
const Px kDarkGold{176, 112, 30, 255};
const Px kRed{196, 32, 28, 255};
const Px kDeepRed{128, 16, 16, 255};
const Px kWhite{255, 255, 255, 255};

// A wide ribbon: a deep red face, lighter at the top, gold rims above and below, and notched ends.
Image titleBand() {
  constexpr int w = 660, h = 64, notch = 18;
  Image img(w, h, kClear);
  for (int y = 0; y < h; ++y) {
    const double t = static_cast<double>(y) / (h - 1);
    const Px face = artsheet::mix(artsheet::mix(kRed, kWhite, 0.18), kDeepRed, t);
    // The ends are cut into a swallowtail.
    const int inset = static_cast<int>(std::abs(y - h / 2.0) < h / 4.0 ? notch * (1 - std::abs(y - h / 2.0) / (h / 4.0)) : 0);
    img.fillRect(inset, y, w - 2 * inset, 1, face);
  }
  for (int rim : {3, h - 6}) {
    img.fillRect(notch, rim, w - 2 * notch, 3, kGold);
    img.fillRect(notch, rim + 3, w - 2 * notch, 1, kDarkGold);
  }
  for (int x : {notch + 14, w - notch - 14}) artsheet::fillEllipse(img, x, h / 2.0, 5, 5, kGold);
  return img;
}

// A bank card seen a little from above: the chip, the stripe of card digits and a round mark.
Image bankCard() {
  constexpr int w = 86, h = 56;
  Image img(w, h, kClear);
  artsheet::fillRound(img, 0, 0, w, h, 8, kDarkGold);
  artsheet::fillRound(img, 2, 2, w - 4, h - 4, 7, Px{214, 36, 40, 255});
  img.fillRect(2, 14, w - 4, 7, Px{150, 20, 24, 255});
  artsheet::fillRound(img, 10, 26, 18, 14, 3, kGold);
  img.fillRect(10, 32, 18, 1, kDarkGold);
  img.fillRect(18, 26, 1, 14, kDarkGold);
  for (int k = 0; k < 4; ++k) img.fillRect(36 + k * 11, 44, 8, 3, Px{255, 236, 200, 255});
  artsheet::fillEllipse(img, 68, 31, 9, 9, kGold);
  artsheet::fillEllipse(img, 68, 31, 5, 5, Px{214, 36, 40, 255});
  return img;
}

// The reward heading: the words on a small ribbon with a fading line to each side.
Image rewardHeading() {
  constexpr int w = 360, h = 40;
  Image img(w, h, kClear);
  for (int x = 0; x < 110; ++x) {
    Px line = kDarkGold;
    line.a = static_cast<unsigned char>(255 * x / 110);
    img.fillRect(x, h / 2 - 1, 1, 2, line);
    img.fillRect(w - 1 - x, h / 2 - 1, 1, 2, line);
  }
  for (int cx : {114, w - 115}) {
    for (int d = 0; d <= 5; ++d) img.fillRect(cx - d, h / 2 - 5 + d, 2 * d + 1, 1, kDarkGold);
    for (int d = 0; d < 5; ++d) img.fillRect(cx - d, h / 2 + 5 - d, 2 * d + 1, 1, kDarkGold);
  }
  artsheet::fillRound(img, 124, 2, 112, h - 4, 12, kDarkGold);
  artsheet::fillRound(img, 126, 4, 108, h - 8, 10, artsheet::mix(kRed, kWhite, 0.1));
  const Image words = artsheet::outlinedWord("活动奖励", 22, kGold, 1, kDeepRed);
  img.blendFrom(words, w / 2 - words.width() / 2, h / 2 - words.height() / 2);
  return img;
}

}  // namespace

void sheets::writeZhaoshangSheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  artsheet::writeAtlas(res / "texture" / "zhaoshang_card.plist", {{"zhaoshang_title_band.png", titleBand()},
                                                                 {"zhaoshang_card.png", bankCard()},
                                                                 {"zhaoshang_reward_heading.png", rewardHeading()}});
}
