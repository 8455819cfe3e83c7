// Writes the generated art of the tutorial into res/image/guide and res/guide: the guide's speech
// panel and the lady beside it, the glows round the button being taught, the green arrow, the
// private hall's bubble with its tail and button glow, the package guide's hand frames and the
// marked word's frame. The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> guide
#include <cstdio>
#include <string>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::fillEllipse;
using artsheet::fillRound;
using artsheet::mix;
using artsheet::pointingHand;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;

path gRes;

const Px kClear{0, 0, 0, 0};
const Px kCream{255, 248, 228, 255};
const Px kGreenEdge{46, 120, 58, 255};
const Px kLeaf{120, 196, 96, 255};
const Px kSkin{255, 224, 196, 255};
const Px kHair{58, 36, 28, 255};
const Px kDress{214, 72, 96, 255};
const Px kInk{70, 40, 30, 255};

void save(const Image& img, const std::string& name, const char* folder = "image/guide") {
  const path file = gRes / folder / name;
  artsheet::fs::create_directories(file.parent_path());
  img.savePng(file.string());
}

// The speech panel: a cream card with a green rim and a leafy band along its top, stretched from
// its middle pixel.
Image speechPanel() {
  Image img(443, 221, kClear);
  fillRound(img, 0, 0, 443, 221, 30, kGreenEdge);
  fillRound(img, 6, 6, 431, 209, 25, kLeaf);
  fillRound(img, 12, 16, 419, 193, 20, kCream);
  return img;
}

// The guide lady: hair behind a round face, a smile, and a dress with a collar.
Image lady() {
  Image img(200, 280, kClear);
  fillRound(img, 30, 150, 140, 130, 50, kDress);
  fillRound(img, 78, 140, 44, 30, 12, kSkin);  // the neck
  fillEllipse(img, 100, 150, 34, 14, Px{255, 255, 255, 255});  // the collar
  fillEllipse(img, 100, 86, 70, 80, kHair);
  fillEllipse(img, 100, 96, 54, 60, kSkin);
  fillEllipse(img, 100, 50, 56, 26, kHair);  // the fringe
  fillEllipse(img, 80, 98, 7, 9, kInk);
  fillEllipse(img, 120, 98, 7, 9, kInk);
  fillEllipse(img, 72, 116, 9, 5, Px{250, 170, 170, 200});
  fillEllipse(img, 128, 116, 9, 5, Px{250, 170, 170, 200});
  fillEllipse(img, 100, 126, 14, 7, Px{200, 70, 70, 255});
  fillEllipse(img, 100, 122, 14, 5, kSkin);  // leaves the lower lip as a smile
  return img;
}

// A soft ring of light round a stretched rectangle, brightest along the edge.
Image glowRing(int w, int h, int edge, Px colour) {
  Image img(w, h, kClear);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int d = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      if (d >= edge) continue;
      const double t = 1.0 - std::abs(d - edge / 2.0) / (edge / 2.0);
      Px p = colour;
      p.a = static_cast<unsigned char>(colour.a * std::max(0.0, t));
      img.setPixel(x, y, p);
    }
  }
  return img;
}

// A green arrow pointing down, its head at the bottom.
Image arrowDown() {
  Image img(70, 90, kClear);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 70; ++x) {
      const bool shaft = y < 50 && std::abs(x - 35) <= 13;
      const bool head = y >= 44 && std::abs(x - 35) <= (89 - y) * 35 / 45;
      if (!shaft && !head) continue;
      const bool rim = (shaft && std::abs(x - 35) > 10 && y < 46) || (head && std::abs(x - 35) > (89 - y) * 35 / 45 - 3);
      img.setPixel(x, y, rim ? kGreenEdge : mix(kLeaf, Px{80, 170, 70, 255}, y / 90.0));
    }
  }
  return img;
}

// The private hall's bubble: a dark translucent card, stretched from its middle pixel.
Image bubble() {
  Image img(101, 335, kClear);
  fillRound(img, 0, 0, 101, 335, 24, Px{255, 236, 170, 230});
  fillRound(img, 4, 4, 93, 327, 20, Px{40, 56, 48, 225});
  return img;
}

// The bubble's tail, a triangle in the bubble's colours pointing down (or right when turned).
Image bubbleTail(bool right) {
  constexpr int n = 40;
  Image img(right ? n / 2 + 4 : n, right ? n : n / 2 + 4, kClear);
  for (int a = 0; a < n / 2 + 4; ++a) {
    const int half = n / 2 - a;  // the tail narrows away from the bubble
    for (int b = n / 2 - half; b < n / 2 + half; ++b) {
      const bool rim = b < n / 2 - half + 4 || b >= n / 2 + half - 4 || a >= n / 2;
      const Px p = rim ? Px{255, 236, 170, 230} : Px{40, 56, 48, 225};
      if (right) img.setPixel(a, b, p);
      else img.setPixel(b, a, p);
    }
  }
  return img;
}

// The marked word's frame: a bright rim with an empty middle.
Image wordFrame() {
  Image img(41, 41, kClear);
  fillRound(img, 0, 0, 41, 41, 10, Px{255, 220, 80, 255});
  fillRound(img, 4, 4, 33, 33, 7, kClear);
  return img;
}

}  // namespace

void sheets::writeGuideSheet(const std::filesystem::path& sourceDir) {
  gRes = path(sourceDir) / "res";
  save(speechPanel(), "guide_zy_bg1.png");
  save(lady(), "guide_zy_lady.png");
  save(glowRing(283, 117, 22, Px{255, 236, 120, 230}), "guide_zy_btn_ksks_grow_02.png");
  save(glowRing(51, 51, 18, Px{255, 240, 140, 230}), "zy_ksks_grow_01.png");
  save(glowRing(51, 51, 24, Px{255, 255, 200, 200}), "zy_ksks_grow_02.png");
  save(arrowDown(), "zy_jiantou_green.png");
  save(bubble(), "zy_bg5.png");
  save(wordFrame(), "zy_frame_01.png");
  save(pointingHand(false), "guide_zy_h2_01.png");
  save(pointingHand(true), "guide_zy_h2_02.png");
  // The private hall's guide names its pictures from the resource root.
  save(glowRing(90, 60, 16, Px{255, 236, 120, 230}), "zy_btn_ksks_grow.png", "guide");
  save(bubbleTail(false), "zy_frame_xia.png", "guide");
  save(bubbleTail(true), "zy_frame_you.png", "guide");
}
