// Writes the privilege sign-in pictures into res/image/customized/ (run by hand): the lobby's
// privilege button, the turning light behind the award row and the game-list picture of the
// rules text.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::Image;
using artsheet::Px;
using std::filesystem::path;

path gRes;

const Px kGold{255, 214, 96, 255};
const Px kDeepGold{214, 140, 20, 255};
const Px kGreen{5, 68, 0, 255};
const Px kLeaf{88, 170, 60, 255};
const Px kWhite{255, 255, 255, 255};
const Px kGrey{200, 204, 210, 255};
const Px kPale{244, 246, 248, 255};

void save(const Image& img, const std::string& name) {
  const path file = gRes / "image" / "customized" / name;
  artsheet::fs::create_directories(file.parent_path());
  img.savePng(file.string());
}

// A round badge: a gold ring round a green face, a small crown and the word under it. Small
// enough to stand at the screen's right edge beside the hall buttons.
Image privilegeButton() {
  constexpr int side = 80;
  constexpr double mid = side / 2.0;
  Image img = artsheet::radialGlow(side, side, Px{255, 236, 150, 150});
  artsheet::fillEllipse(img, mid, mid, 36, 36, kDeepGold);
  artsheet::fillEllipse(img, mid, mid, 33, 33, kGold);
  artsheet::fillEllipse(img, mid, mid, 29, 29, artsheet::mix(kGreen, kLeaf, 0.55));
  // The crown: a band and three points.
  img.fillRect(28, 24, 24, 6, kGold);
  for (int k = 0; k < 3; ++k) {
    const int cx = 29 + k * 10;
    for (int y = 0; y < 8; ++y) img.fillRect(cx + 1 - y / 3, 16 + y, 1 + 2 * (y / 3), 1, kGold);
    artsheet::fillEllipse(img, cx + 1.5, 15, 2, 2, kWhite);
  }
  const Image word = artsheet::outlinedWord("特权", 20, kWhite, 2, kGreen);
  img.blendFrom(word, side / 2 - word.width() / 2, 33);
  return img;
}

// Twelve soft rays round a warm centre, fading out towards the edge.
Image turningLight() {
  constexpr int side = 440;
  Image img(side, side, Px{0, 0, 0, 0});
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double dx = x + 0.5 - side / 2.0, dy = y + 0.5 - side / 2.0;
      const double d = std::sqrt(dx * dx + dy * dy) / (side / 2.0);
      if (d >= 1) continue;
      const double ray = 0.5 + 0.5 * std::cos(std::atan2(dy, dx) * 12);
      const double fade = (1 - d) * (1 - d);
      const double glow = std::max(0.0, 1 - d * 2.2);
      const double alpha = std::min(1.0, ray * ray * fade * 1.3 + glow * 0.6);
      img.setPixel(x, y, Px{255, 216, 90, static_cast<unsigned char>(255 * alpha)});
    }
  return img;
}

// A phone's game list: four rows of icons and names, the row of this game marked, its start
// button in the row's right end.
Image gameList() {
  constexpr int w = 440, h = 210, row = 46;
  Image img = artsheet::rimmedPlate(w, h, 12, kGrey, kPale);
  img.blendFrom(artsheet::outlinedWord("我的游戏", 20, kGreen, 0), 18, 8);
  for (int k = 0; k < 4; ++k) {
    const int top = 38 + k * row;
    const bool ours = k == 1;
    if (ours) artsheet::fillRound(img, 8, top, w - 16, row - 4, 8, Px{255, 240, 190, 255});
    artsheet::fillRound(img, 18, top + 5, 32, 32, 7, ours ? kLeaf : kGrey);
    if (ours) {
      img.blendFrom(artsheet::outlinedWord("本游戏", 20, kGreen, 0), 62, top + 8);
      artsheet::fillRound(img, w - 98, top + 7, 76, 28, 14, kDeepGold);
      img.blendFrom(artsheet::outlinedWord("启动", 18, kWhite, 0), w - 79, top + 8);
    } else {
      artsheet::fillRound(img, 62, top + 14, 120 + 30 * k, 12, 6, kGrey);
    }
  }
  return img;
}

}  // namespace

void sheets::writeCustomizedSheet(const std::filesystem::path& sourceDir) {
  gRes = path(sourceDir) / "res";
  save(privilegeButton(), "customized_btn_new.png");
  save(turningLight(), "customized_light.png");
  save(gameList(), "customized_rule_list.png");
}
