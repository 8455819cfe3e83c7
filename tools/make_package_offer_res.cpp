// Writes the generated art of the single-goods offer dialogs into res/: the digit atlases of the
// former price, the current price and the gold (with their 元, 金, 币 and point glyphs), the
// offers' pictures, the lucky bag's and the treasure chest's atlases. The frame, price plates and
// titles live in the package atlas, which the package tool writes. The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> package_offer
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::fillRound;
using artsheet::Image;
using artsheet::outlinedWord;
using artsheet::Px;
using artsheet::writeAtlas;
using Frames = std::vector<std::pair<std::string, Image>>;

// One glyph set: digits 0–9, the point and the named extra glyphs, in one colour and outline.
struct Glyphs {
  const char* prefix;
  int size;
  Px colour, outline;
  std::vector<std::pair<std::string, std::string>> extras;  // frame suffix, text
};

Frames glyphFrames(const Glyphs& g) {
  Frames frames;
  for (char c = '0'; c <= '9'; ++c)
    frames.emplace_back(std::string(g.prefix) + c + ".png", outlinedWord(std::string(1, c), g.size, g.colour, 3, g.outline));
  frames.emplace_back(std::string(g.prefix) + "..png", outlinedWord(".", g.size, g.colour, 3, g.outline));
  for (const auto& [suffix, text] : g.extras)
    frames.emplace_back(std::string(g.prefix) + suffix + ".png", outlinedWord(text, g.size, g.colour, 3, g.outline));
  return frames;
}

// A vertical blend from top to bottom colour over a rounded plate.
Image gradientPicture(int w, int h, Px top, Px bottom) {
  Image img(w, h, Px{0, 0, 0, 0});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, artsheet::mix(top, bottom, static_cast<double>(y) / h));
  return img;
}

// The offer picture: a warm backdrop with a heap of coins on the left half.
Image offerPicture(Px top, Px bottom) {
  Image img = gradientPicture(760, 470, top, bottom);
  const Px gold{255, 200, 40, 255}, rim{190, 120, 10, 255};
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i <= row; ++i) {
      const double cx = 200 + (i - row / 2.0) * 70, cy = 170 + row * 55;
      artsheet::fillEllipse(img, cx, cy, 38, 26, rim);
      artsheet::fillEllipse(img, cx, cy - 3, 34, 22, gold);
    }
  return img;
}

// The lucky bag, tied at the neck, and its open look with gold showing.
Image bag(bool open) {
  Image img(220, 240, Px{0, 0, 0, 0});
  const Px red{210, 40, 40, 255}, dark{150, 20, 20, 255}, gold{255, 200, 40, 255};
  artsheet::fillEllipse(img, 110, 150, 95, 85, dark);
  artsheet::fillEllipse(img, 110, 150, 90, 80, red);
  fillRound(img, 75, 40, 70, 40, 14, open ? gold : red);
  fillRound(img, 70, 72, 80, 14, 6, gold);
  if (open)
    for (int i = 0; i < 3; ++i) artsheet::fillEllipse(img, 80 + i * 30, 40, 16, 12, gold);
  const Image word = outlinedWord("福", 70, gold, 3, dark);
  img.blendFrom(word, 110 - word.width() / 2, 150 - word.height() / 2);
  return img;
}

// The treasure chest: a wooden box with gold bands and a lock; open, its lid stands up behind a
// heap of gold.
Image chest(bool open) {
  Image img(240, 220, Px{0, 0, 0, 0});
  const Px wood{150, 70, 30, 255}, dark{90, 40, 15, 255}, gold{255, 200, 40, 255}, rim{190, 120, 10, 255};
  fillRound(img, 20, 100, 200, 110, 12, dark);
  fillRound(img, 26, 106, 188, 98, 10, wood);
  if (open) {
    fillRound(img, 30, 10, 180, 70, 16, dark);
    fillRound(img, 36, 16, 168, 58, 14, wood);
    for (int i = 0; i < 5; ++i) artsheet::fillEllipse(img, 60 + i * 30, 100 - (i % 2) * 8, 22, 16, gold);
  } else {
    fillRound(img, 20, 50, 200, 60, 20, dark);
    fillRound(img, 26, 56, 188, 50, 18, wood);
  }
  for (int x : {50, 170}) fillRound(img, x, open ? 16 : 56, 20, open ? 188 : 148, 4, gold);
  fillRound(img, 104, 96, 32, 36, 6, rim);
  fillRound(img, 110, 102, 20, 24, 5, gold);
  return img;
}

Image tipWord(const std::string& text) { return outlinedWord(text, 30, Px{255, 240, 150, 255}, 3, Px{150, 30, 20, 255}); }

// Two tip words with room between them for the gold figure; the room stands in the middle of the
// picture, so the figure placed at the tip's centre fills it.
Image tipAroundFigure(const std::string& before, const std::string& after, int room) {
  const Image left = tipWord(before), right = tipWord(after);
  const int side = std::max(left.width(), right.width());
  Image img(2 * side + room, std::max(left.height(), right.height()), Px{0, 0, 0, 0});
  img.blendFrom(left, side - left.width(), 0);
  img.blendFrom(right, side + room, 0);
  return img;
}

}  // namespace

void sheets::writePackageOfferSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path res = artsheet::fs::path(sourceDir) / "res";
  const Glyphs sets[] = {
      {"fonts_yj_num_", 34, Px{120, 80, 60, 255}, Px{255, 250, 240, 255}, {{"yj", "原价"}, {"yuan", "元"}}},
      {"fonts_xj_num_", 52, Px{255, 230, 80, 255}, Px{170, 30, 20, 255}, {{"yuan", "元"}}},
      {"fonts_jb_num_", 44, Px{255, 220, 60, 255}, Px{120, 50, 10, 255}, {{"jin", "金"}, {"bi", "币"}}},
  };
  const char* atlases[] = {"fonts_yj_num.plist", "fonts_xj_num.plist", "fonts_jb_num.plist"};
  for (int i = 0; i < 3; ++i) writeAtlas(res / "texture" / atlases[i], glyphFrames(sets[i]));
  Glyphs bagDigits{"fonts_fd_num_", 90, Px{255, 220, 60, 255}, Px{150, 40, 10, 255}, {}};
  writeAtlas(res / "texture" / "fonts_fd_num.plist", glyphFrames(bagDigits));
  writeAtlas(res / "texture" / "package_fd.plist",
             {{"package_fd_bag.png", bag(false)},
              {"package_fd_bag_open.png", bag(true)},
              {"package_fd_grow2.png", artsheet::radialGlow(200, 200, Px{255, 240, 150, 220})},
              {"package_fd_grow3.png", artsheet::radialGlow(300, 120, Px{255, 200, 80, 200})},
              {"package_fd_byb.png", tipWord("打开看看有多少金币")},
              {"package_fd_gxzr.png", tipAroundFigure("恭喜获得", "万金币", 120)}});
  writeAtlas(res / "texture" / "package_hfbx.plist",
             {{"package_hfbx_box.png", chest(false)},
              {"package_hfbx_box_open.png", chest(true)},
              {"package_hfbx_light.png", artsheet::radialGlow(320, 320, Px{255, 230, 120, 230})},
              {"package_hfbx_bwjblft.png", tipWord("宝箱里有大量金币")}});
  artsheet::fs::create_directories(res / "image" / "package");
  offerPicture(Px{255, 120, 80, 255}, Px{170, 30, 60, 255})
      .saveJpeg((res / "image/package/package_public_fd_bg.jpg").string(), 90);
  offerPicture(Px{255, 140, 60, 255}, Px{200, 40, 30, 255})
      .saveJpeg((res / "image/package/package_public_fkdlb_bg.jpg").string(), 90);
  offerPicture(Px{90, 150, 255, 255}, Px{40, 60, 170, 255})
      .saveJpeg((res / "image/package/package_public_zydlb_bg.jpg").string(), 90);
}
