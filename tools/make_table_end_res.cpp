// Writes the round-end banner's pictures into res/: the three large words (round over, drawn game,
// cleared out) and the light streak that sweeps past them.
// The output is committed; run it again after changing a picture below:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> table_end
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/render/Image.h"
#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using namespace artsheet;

// A gold word with a dark brown outline on a soft glow, the size of the banner's text image.
Image endWord(const std::string& text) {
  const Image word = outlinedWord(text, 96, Px{255, 222, 90, 255}, 5, Px{90, 40, 10, 255});
  const int w = word.width() + 80, h = word.height() + 40;
  Image img = radialGlow(w, h, Px{255, 200, 80, 110});
  img.blendFrom(word, (w - word.width()) / 2, (h - word.height()) / 2);
  return img;
}

// A narrow vertical streak, brightest in its middle and fading to both ends and sides.
Image streak() {
  const int w = 60, h = 420;
  Image img(w, h, Px{0, 0, 0, 0});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = std::abs(x + 0.5 - w / 2.0) / (w / 2.0), dy = std::abs(y + 0.5 - h / 2.0) / (h / 2.0);
      const double a = std::max(0.0, 1 - dx) * std::max(0.0, 1 - dy * dy);
      img.setPixel(x, y, Px{255, 245, 200, static_cast<unsigned char>(220 * a * a)});
    }
  return img;
}

}  // namespace

void sheets::writeTableEndSheet(const std::filesystem::path& sourceDir) {
  const fs::path table = fs::path(sourceDir) / "res/image/table";
  fs::create_directories(table);
  endWord("牌局结束").savePng((table / "table_fonts_paijujieshu.png").string());
  endWord("流  局").savePng((table / "table_fonts_liuju.png").string());
  endWord("清  空").savePng((table / "table_fonts_qingkong.png").string());
  streak().savePng((table / "table_lose_bg2.png").string());
}
