// Writes the generated art of the bean-pack dialog into res/: the row and bean-box plates, one
// picture per bean pack (a sack of golden beans, fuller for the dearer packs) and the rebate
// flags. The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> bean_package
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::fillEllipse;
using artsheet::fillRound;
using artsheet::Image;
using artsheet::Px;

// A sack tied at the neck with `beans` golden beans heaped in front of it.
Image beanSack(int beans, Px sack) {
  Image img(120, 110, Px{0, 0, 0, 0});
  const Px dark{120, 70, 30, 255}, bean{250, 200, 50, 255}, rim{180, 120, 20, 255};
  fillEllipse(img, 60, 62, 46, 40, dark);
  fillEllipse(img, 60, 62, 42, 36, sack);
  fillRound(img, 44, 14, 32, 16, 6, sack);
  fillRound(img, 42, 26, 36, 7, 3, dark);
  for (int i = 0; i < beans; ++i) {
    const double x = 26 + (i % 5) * 17, y = 92 - (i / 5) * 12;
    fillEllipse(img, x, y, 9, 7, rim);
    fillEllipse(img, x, y - 1, 7, 5, bean);
  }
  return img;
}

// A red flag with the rebate in white.
Image rebateFlag(const std::string& text) {
  Image img(96, 30, Px{0, 0, 0, 0});
  fillRound(img, 0, 0, 96, 30, 8, Px{210, 30, 30, 255});
  const Image word = artsheet::outlinedWord(text, 20, Px{255, 255, 255, 255}, 2, Px{140, 10, 10, 255});
  img.blendFrom(word, (96 - word.width()) / 2, (30 - word.height()) / 2);
  return img;
}

}  // namespace

void sheets::writeBeanPackageSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path res = artsheet::fs::path(sourceDir) / "res";
  artsheet::writeAtlas(res / "texture" / "bean_package.plist",
                       {{"bean_package_cell_bg.png", artsheet::rimmedPlate(120, 80, 16, Px{200, 150, 90, 255}, Px{255, 244, 222, 255})},
                        {"bean_package_box_bg.png", artsheet::rimmedPlate(60, 40, 10, Px{220, 190, 150, 255}, Px{250, 232, 205, 255})},
                        {"activity_gift_02.png", beanSack(5, Px{200, 120, 60, 255})},
                        {"activity_gift_03.png", beanSack(9, Px{190, 90, 50, 255})},
                        {"activity_gift_05.png", beanSack(14, Px{170, 60, 40, 255})},
                        {"public_fanli_50.png", rebateFlag("返利50%")},
                        {"public_fanli_100.png", rebateFlag("返利100%")}});
}
