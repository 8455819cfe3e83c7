// Writes the generated art of the friend chat into res/: the two speech bubbles, the voice, resend
// and sending marks, the face button, the recording indicator's microphone and level bar (atlas texture/friend_chat.plist), and the input bar and
// input field backgrounds, and the table chat strip's background (atlas texture/table_chat.plist).
// The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> friend_chat
#include <cmath>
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

constexpr Px kClear{0, 0, 0, 0};
constexpr Px kBrown{74, 49, 31, 255};

// A rounded bubble with a small tail on the left or right near its top; the stretchable middle is
// plain, so the bubble grows without smearing the tail.
Image bubble(bool right, Px edge, Px fill) {
  constexpr int w = 64, h = 48, tail = 8;
  Image img(w, h, kClear);
  const int x0 = right ? 0 : tail;
  fillRound(img, x0, 0, w - tail, h, 12, edge);
  fillRound(img, x0 + 2, 2, w - tail - 4, h - 4, 10, fill);
  for (int i = 0; i < tail; ++i) {
    const int x = right ? w - tail + i : tail - 1 - i;
    const int half = tail - i;
    for (int y = 14 - half / 2; y <= 14 + half / 2; ++y) img.setPixel(x, y, i == tail - 1 ? edge : fill);
    img.setPixel(x, 14 - half / 2 - 1, edge);
    img.setPixel(x, 14 + half / 2 + 1, edge);
  }
  return img;
}

// A speaker with two sound arcs.
Image voiceMark() {
  Image img(26, 26, kClear);
  img.fillRect(4, 10, 5, 6, kBrown);
  for (int i = 0; i < 6; ++i) img.fillRect(9 + i, 10 - i, 1, 6 + 2 * i, kBrown);
  for (double a = -0.9; a <= 0.9; a += 0.02) {
    for (const double r : {6.0, 10.0}) {
      const int x = 14 + static_cast<int>(std::lround(r * std::cos(a)));
      const int y = 13 + static_cast<int>(std::lround(r * std::sin(a)));
      img.fillRect(x, y, 2, 2, kBrown);
    }
  }
  return img;
}

// A red disc with a white exclamation mark.
Image failedMark() {
  Image img(26, 26, kClear);
  fillEllipse(img, 13, 13, 12.5, 12.5, Px{150, 20, 20, 255});
  fillEllipse(img, 13, 13, 11, 11, Px{225, 45, 40, 255});
  img.fillRect(12, 5, 3, 10, Px{255, 255, 255, 255});
  img.fillRect(12, 18, 3, 3, Px{255, 255, 255, 255});
  return img;
}

// A ring of dots fading round the circle, so that turning it reads as a spinner.
Image sendingMark() {
  Image img(24, 24, kClear);
  for (int k = 0; k < 8; ++k) {
    const double a = k * 3.14159265 / 4;
    const auto alpha = static_cast<unsigned char>(60 + k * 27);
    fillEllipse(img, 12 + 8 * std::cos(a), 12 + 8 * std::sin(a), 2.6, 2.6, Px{110, 80, 50, alpha});
  }
  return img;
}

// The face button: a round yellow face on a light plate.
Image faceButton() {
  Image img(56, 56, kClear);
  fillRound(img, 0, 0, 56, 56, 12, Px{200, 150, 90, 255});
  fillRound(img, 2, 2, 52, 52, 10, Px{255, 244, 222, 255});
  fillEllipse(img, 28, 28, 19, 19, Px{190, 130, 30, 255});
  fillEllipse(img, 28, 28, 17, 17, Px{255, 210, 60, 255});
  fillEllipse(img, 21, 23, 2.5, 3.5, kBrown);
  fillEllipse(img, 35, 23, 2.5, 3.5, kBrown);
  for (double a = 0.5; a <= 2.64; a += 0.02) {
    img.fillRect(28 + static_cast<int>(std::lround(9 * std::cos(a))), 29 + static_cast<int>(std::lround(7 * std::sin(a))), 2, 2, kBrown);
  }
  return img;
}

// The input bar across the panel's foot, and the field the text is typed on.
Image inputBar() { return artsheet::rimmedPlate(443, 70, 6, Px{150, 100, 55, 255}, Px{222, 190, 150, 255}); }
// The recording indicator's microphone and one of its yellow level bars.
Image microphone() {
  Image img(60, 84, kClear);
  const Px body{245, 235, 215, 255}, rim{120, 80, 45, 255};
  fillRound(img, 15, 0, 30, 52, 15, rim);
  fillRound(img, 18, 3, 24, 46, 12, body);
  for (double a = 0.15; a <= 2.99; a += 0.01) {
    img.fillRect(30 + static_cast<int>(std::lround(24 * std::cos(a))), 30 + static_cast<int>(std::lround(24 * std::sin(a))), 3, 3, rim);
  }
  img.fillRect(28, 54, 4, 20, rim);
  fillRound(img, 14, 72, 32, 8, 3, rim);
  return img;
}
Image levelBar() { return artsheet::rimmedPlate(70, 12, 5, Px{200, 140, 20, 255}, Px{255, 215, 60, 255}); }

// A dark, half-clear plate the white chat lines stand on.
Image tableTalkBackground() {
  Image img(40, 40, kClear);
  fillRound(img, 0, 0, 40, 40, 10, Px{0, 0, 0, 120});
  return img;
}
Image inputField() { return artsheet::rimmedPlate(60, 44, 10, Px{190, 160, 120, 255}, Px{255, 252, 244, 255}); }

}  // namespace

void sheets::writeFriendChatSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path res = artsheet::fs::path(sourceDir) / "res";
  artsheet::writeAtlas(res / "texture" / "friend_chat.plist",
                       {{"public_dhk_bg01.png", bubble(false, Px{190, 160, 120, 255}, Px{255, 255, 255, 255})},
                        {"public_dhk_bg02.png", bubble(true, Px{120, 170, 70, 255}, Px{200, 240, 150, 255})},
                        {"public_small_voice.png", voiceMark()},
                        {"public_fssb.png", failedMark()},
                        {"public_small_load.png", sendingMark()},
                        {"btn_bq.png", faceButton()},
                        {"public_yy_yicon.png", microphone()},
                        {"public_yy_yellow.png", levelBar()}});
  artsheet::writeAtlas(res / "texture" / "table_chat.plist", {{"table_talk_bg.png", tableTalkBackground()}});
  artsheet::fs::create_directories(res / "image" / "public");
  inputBar().savePng((res / "image" / "public" / "public_talk_bg_05.png").string());
  inputField().savePng((res / "image" / "public" / "public_talk_bg_04.png").string());
}
