// Writes the Guiyang table's generated pictures into res/: the claimed-kong arrow drawn on the
// fourth tile of a kong taken from a discard (pointing up; the tile turns it towards the discarder).
// The output is committed; run it again after changing a picture below:
//   cmake --build --preset default --target mjguiyangres && build/default/mjguiyangres <source dir>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "ArtSheet.h"

namespace fs = std::filesystem;
using artsheet::Px;
using pf::Image;

namespace {

// An arrow in a w × h box: a head over the top 55 % and a shaft a third as wide below it.
bool insideArrow(double x, double y, double w, double h, double inset) {
  const double head = h * 0.55, half = w / 2 - inset, shaft = w / 6 - inset / 2;
  if (y < inset || y > h - inset) return false;
  if (y <= head) return std::abs(x - w / 2) <= half * (y - inset) / (head - inset);
  return std::abs(x - w / 2) <= shaft;
}

Image arrow() {
  constexpr int w = 26, h = 34;
  const Px rim{120, 40, 0, 255}, fill{255, 206, 60, 255};
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      if (insideArrow(px, py, w, h, 2.5)) img.setPixel(x, y, fill);
      else if (insideArrow(px, py, w, h, 0)) img.setPixel(x, y, rim);
    }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: mjguiyangres <source dir>\n");
    return 2;
  }
  const fs::path res = fs::path(argv[1]) / "res";
  artsheet::writeAtlas(res / "texture/table_guiyang.plist", {{"table_mj_jt.png", arrow()}});
  return 0;
}
