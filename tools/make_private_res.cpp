// Writes the generated art of the private rooms into res/: the middle heart icon, the QR dialog's
// download picture and the room-number keypad's keys (blue digit, green search, grey delete). The
// output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> private
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::drawText;
using artsheet::fillRound;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;

path gRes;

const Px kClear{0, 0, 0, 0};

// A heart: two round lobes over a point, in red with a lighter spot.
Image heart(int size) {
  Image img(size, size, kClear);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The classic curve (x² + y² − 1)³ − x² y³ ≤ 0, with y up.
      const double u = (x + 0.5 - size / 2.0) / (size * 0.42);
      const double v = (size * 0.58 - (y + 0.5)) / (size * 0.42);
      const double a = u * u + v * v - 1;
      if (a * a * a - u * u * v * v * v > 0) continue;
      const double light = std::hypot(u + 0.45, v - 0.45);
      const auto c = static_cast<unsigned char>(std::clamp(255 - light * 60, 150.0, 255.0));
      img.setPixel(x, y, Px{c, static_cast<unsigned char>(40 + (255 - c) / 4), 60, 255});
    }
  return img;
}

void writeHeart() {
  artsheet::fs::create_directories(gRes / "image/icon");
  heart(56).savePng((gRes / "image/icon/icon_middle_heart.png").string());
}

// The download picture: a warm gradient with a light inner card, the game's title at the top and a
// hint at the bottom; the dialog lays the code and its caption on the card.
void writeQrPicture() {
  const int w = 460, h = 560;
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    const double t = static_cast<double>(y) / h;
    const Px row{static_cast<unsigned char>(200 - 60 * t), static_cast<unsigned char>(70 - 30 * t),
                 static_cast<unsigned char>(40 + 20 * t), 255};
    img.fillRect(0, y, w, 1, row);
  }
  fillRound(img, 24, 90, w - 48, h - 150, 24, Px{250, 214, 150, 255});
  fillRound(img, 30, 96, w - 60, h - 162, 20, Px{120, 40, 30, 255});
  drawText(img, "牌友房", 44, Px{255, 226, 140, 255}, w / 2, 50);
  drawText(img, "邀请好友 一起搓麻将", 22, Px{255, 236, 200, 255}, w / 2, h - 30);
  artsheet::fs::create_directories(gRes / "image/package");
  img.saveJpeg((gRes / "image/package/activity_erweima_bg.jpg").string(), 90);
}

// A rounded key face with a darker rim and a light upper half.
Image key(int w, int h, Px face, Px rim) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, 12, rim);
  fillRound(img, 3, 3, w - 6, h - 8, 10, face);
  const Px light{static_cast<unsigned char>(std::min(255, face.r + 30)), static_cast<unsigned char>(std::min(255, face.g + 30)),
                 static_cast<unsigned char>(std::min(255, face.b + 30)), 255};
  fillRound(img, 6, 6, w - 12, h / 2 - 6, 8, light);
  return img;
}

// The delete key: a grey key with a left-pointing erase mark.
Image deleteKey(int w, int h) {
  Image img = key(w, h, Px{140, 140, 140, 255}, Px{80, 80, 80, 255});
  const int cx = w / 2, cy = h / 2 - 2;
  const Px mark{255, 255, 255, 255};
  for (int y = -12; y <= 12; ++y)
    for (int x = -22; x <= 18; ++x) {
      const bool body = x >= -8 && std::abs(y) <= 12;
      const bool point = x < -8 && std::abs(y) <= 12 - (-8 - x) * 12 / 14;
      if (body || point) img.setPixel(cx + x, cy + y, mark);
    }
  for (int d = -6; d <= 6; ++d)
    for (int t = -1; t <= 1; ++t) {
      img.setPixel(cx + 5 + d + t, cy + d, Px{140, 140, 140, 255});
      img.setPixel(cx + 5 + d + t, cy - d, Px{140, 140, 140, 255});
    }
  return img;
}

void writeKeys() {
  const int w = 100, h = 68;
  artsheet::writeAtlas(gRes / "texture/private_num.plist",
                       {{"btn_num_blue.png", key(w, h, Px{60, 120, 200, 255}, Px{30, 60, 120, 255})},
                        {"btn_num_green.png", key(w, h, Px{70, 170, 80, 255}, Px{30, 90, 40, 255})},
                        {"btn_num_sc.png", deleteKey(w, h)}});
}

}  // namespace

void sheets::writePrivateSheet(const std::filesystem::path& sourceDir) {
  gRes = path(sourceDir) / "res";
  writeHeart();
  writeQrPicture();
  writeKeys();
}
