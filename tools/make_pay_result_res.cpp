// Writes the generated art of the purchase result and offer dialogs into res/: the pay result atlas
// with the first-purchase flag, the gift corner badge and the VIP bonus flag, and the picture an
// item icon shows while it downloads. The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> pay_result
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::fillRound;
using artsheet::mix;
using artsheet::outlinedWord;
using artsheet::radialGlow;
using artsheet::rimmedPlate;
using artsheet::writeAtlas;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kCream{255, 246, 220, 255};
const Px kRed{214, 40, 36, 255};
const Px kDarkRed{130, 16, 18, 255};
const Px kGold{255, 206, 80, 255};
const Px kDeepGold{190, 120, 20, 255};
const Px kPurple{120, 52, 170, 255};
const Px kDarkPurple{60, 20, 96, 255};

// A word on a rimmed ribbon with a soft glow behind it.
Image ribbon(const std::string& word, int w, int h, Px edge, Px face, Px outline) {
  Image img(w, h, kClear);
  img.blendFrom(radialGlow(w, h, Px{face.r, face.g, face.b, 110}), 0, 0);
  Image plate = rimmedPlate(w - 8, h - 8, (h - 8) / 2, edge, face);
  // A lighter upper half gives the ribbon some body.
  for (int y = 3; y < (h - 8) / 2; ++y)
    for (int x = 0; x < plate.width(); ++x) {
      Px p = plate.pixel(x, y);
      if (p.a == 255 && !(p.r == edge.r && p.g == edge.g && p.b == edge.b)) plate.setPixel(x, y, mix(p, kCream, 0.18));
    }
  img.blendFrom(plate, 4, 4);
  Image text = outlinedWord(word, h / 2, kCream, 2, outline);
  img.blendFrom(text, (w - text.width()) / 2, (h - text.height()) / 2);
  return img;
}

// The gift corner badge: a round gold seal with one word.
Image giftBadge() {
  constexpr int kSide = 40;
  Image img(kSide, kSide, kClear);
  fillRound(img, 0, 0, kSide, kSide, kSide / 2, kDeepGold);
  fillRound(img, 3, 3, kSide - 6, kSide - 6, (kSide - 6) / 2, kRed);
  Image text = outlinedWord("送", 22, kGold, 1, kDarkRed);
  img.blendFrom(text, (kSide - text.width()) / 2, (kSide - text.height()) / 2);
  return img;
}

// The picture an item icon shows while its own downloads: a pale plate with a ring of dots.
Image loadingIcon() {
  constexpr int kSide = 100;
  Image img = rimmedPlate(kSide, kSide, 18, Px{176, 150, 116, 255}, Px{236, 226, 206, 255});
  for (int i = 0; i < 8; ++i) {
    const double a = i * 3.14159265 / 4;
    const Px dot = mix(Px{236, 226, 206, 255}, Px{150, 110, 70, 255}, 0.3 + 0.7 * i / 7.0);
    artsheet::fillEllipse(img, kSide / 2 + 24 * std::cos(a), kSide / 2 + 24 * std::sin(a), 6, 6, dot);
  }
  return img;
}

void payResultAtlas(const path& res) {
  Frames f;
  f.emplace_back("public_icon_scs.png", ribbon("首充送", 86, 36, kDarkRed, kRed, kDarkRed));
  f.emplace_back("public_icon_song.png", giftBadge());
  f.emplace_back("public_icon_cwvip.png", ribbon("VIP加赠", 92, 36, kDarkPurple, kPurple, kDarkPurple));
  writeAtlas(res / "texture/pay_result.plist", f);
}

}  // namespace

void sheets::writePayResultSheet(const std::filesystem::path& sourceDir) {
  const path res = path(sourceDir) / "res";
  payResultAtlas(res);
  artsheet::fs::create_directories(res / "image/icon");
  loadingIcon().savePng((res / "image/icon/icon_d_load.png").string());
  std::puts("pay result art written");
}
