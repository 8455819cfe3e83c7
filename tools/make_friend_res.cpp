// Writes the generated art of the friends window and the player card into res/: the tab faces and
// their separator, the row highlight, the intimacy badge, the loading ring, the tip plate, the card's
// mute icon and share plate in one atlas (the card's value box is the dialog atlas's), the share buttons' app icons and the two
// invite pictures, and the window's
// panel background and the add panel's separator as pictures (the id input's field comes with the
// chat art). The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> friend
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
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};

Image plate(int w, int h, int radius, Px face, Px rim, int rimWidth) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, radius, rim);
  fillRound(img, rimWidth, rimWidth, w - 2 * rimWidth, h - 2 * rimWidth, radius > rimWidth ? radius - rimWidth : 1, face);
  return img;
}

// A tab of the left column: a muted wooden face, or a bright raised one when selected.
Image tab(bool on) {
  const int w = 60;
  const int h = 125;
  if (!on) return plate(w, h, 10, {214, 186, 140, 255}, {150, 112, 70, 255}, 3);
  Image img = plate(w, h, 10, {196, 82, 40, 255}, {250, 204, 120, 255}, 3);
  fillRound(img, 6, 5, w - 12, 8, 4, {240, 140, 90, 255});
  return img;
}

// The thin vertical separator between the tab column and the content.
Image verticalLine() {
  Image img(6, 64, kClear);
  img.fillRect(1, 0, 4, 64, {120, 86, 52, 255});
  img.fillRect(2, 0, 2, 64, {236, 206, 150, 255});
  return img;
}

// The selected row's highlight: a bright frame with a clear middle.
Image rowHighlight() {
  Image img = plate(64, 64, 12, {255, 230, 120, 60}, {255, 214, 70, 255}, 4);
  return img;
}

// The intimacy mark: a small pink heart.
Image heart() {
  const int s = 28;
  Image img(s, s, kClear);
  const Px pink{236, 74, 110, 255};
  fillEllipse(img, 9, 10, 7, 7, pink);
  fillEllipse(img, 19, 10, 7, 7, pink);
  for (int y = 12; y < 26; ++y) {
    const int half = (26 - y);
    img.fillRect(s / 2 - half, y, 2 * half, 1, pink);
  }
  fillEllipse(img, 8, 8, 2.5, 2.5, {255, 200, 214, 255});
  return img;
}

// The waiting ring: a circle of dots fading round, so a turn reads as motion.
Image loadingRing() {
  const int s = 48;
  Image img(s, s, kClear);
  for (int i = 0; i < 12; ++i) {
    const double angle = i * 3.14159265358979 / 6;
    const auto alpha = static_cast<unsigned char>(60 + i * 16);
    fillEllipse(img, 24 + 17 * std::cos(angle), 24 + 17 * std::sin(angle), 3.5, 3.5, {255, 255, 255, alpha});
  }
  return img;
}

// The plate under "已添加" / "等待通过".
Image tipPlate() { return plate(170, 60, 14, {70, 46, 30, 230}, {200, 160, 100, 255}, 3); }

// The panel's background: a warm vertical gradient with a light right edge.
Image panelBack() {
  const int w = 98;
  const int h = 144;
  Image img(w, h, kClear);
  for (int y = 0; y < h; ++y) {
    const Px row = artsheet::mix({120, 74, 44, 255}, {72, 42, 26, 255}, static_cast<double>(y) / h);
    img.fillRect(0, y, w, 1, row);
  }
  img.fillRect(w - 4, 0, 4, h, {226, 186, 120, 255});
  return img;
}

// The separator across the add panel.
Image horizontalLine() {
  Image img(380, 4, kClear);
  img.fillRect(0, 1, 380, 2, {200, 160, 100, 255});
  return img;
}

// The stretchable box under a value on the player card.
// The microphone before "禁言" on the card's mute button.
Image muteIcon() {
  Image img(24, 24, kClear);
  const Px white{255, 255, 255, 255};
  fillRound(img, 8, 2, 8, 13, 4, white);
  img.fillRect(5, 11, 2, 5, white);
  img.fillRect(17, 11, 2, 5, white);
  img.fillRect(6, 16, 12, 2, white);
  img.fillRect(11, 18, 2, 4, white);
  img.fillRect(7, 21, 10, 2, white);
  return img;
}

// An app badge for the share buttons: a rounded square in the app's colour with a simple mark.
Image appIcon(Px face, int kind) {
  const int s = 80;
  Image img = plate(s, s, 18, face, {255, 255, 255, 255}, 3);
  const Px white{255, 255, 255, 255};
  if (kind == 0) {  // chat: two speech bubbles
    fillEllipse(img, 32, 36, 18, 14, white);
    fillEllipse(img, 50, 48, 14, 11, {230, 255, 230, 255});
  } else if (kind == 1) {  // moments: a ring of petals
    for (int i = 0; i < 6; ++i) {
      const double a = i * 3.14159265358979 / 3;
      fillEllipse(img, 40 + 16 * std::cos(a), 40 + 16 * std::sin(a), 9, 9, white);
    }
    fillEllipse(img, 40, 40, 8, 8, face);
  } else {  // a round figure
    fillEllipse(img, 40, 34, 17, 19, white);
    fillEllipse(img, 40, 58, 22, 9, white);
    fillEllipse(img, 34, 30, 3, 4, {30, 30, 30, 255});
    fillEllipse(img, 46, 30, 3, 4, {30, 30, 30, 255});
  }
  return img;
}

// A scene picture for the invite tab and the share panel: sky, hills and a table with four seats.
Image friendsScene(int w, int h, Px sky) {
  Image img(w, h, kClear);
  for (int y = 0; y < h; ++y) img.fillRect(0, y, w, 1, artsheet::mix(sky, {255, 236, 200, 255}, static_cast<double>(y) / h));
  fillEllipse(img, w * 0.25, h * 1.05, w * 0.45, h * 0.45, {120, 180, 90, 255});
  fillEllipse(img, w * 0.8, h * 1.1, w * 0.5, h * 0.5, {90, 150, 70, 255});
  fillRound(img, w / 2 - w / 6, h / 2, w / 3, h / 5, 12, {40, 120, 70, 255});
  const Px seats[] = {{230, 80, 80, 255}, {80, 130, 230, 255}, {240, 200, 60, 255}, {160, 90, 200, 255}};
  const double xs[] = {0.30, 0.70, 0.42, 0.58};
  const double ys[] = {0.58, 0.58, 0.40, 0.40};
  for (int i = 0; i < 4; ++i) fillEllipse(img, w * xs[i], h * ys[i], h / 14.0, h / 14.0, seats[i]);
  fillEllipse(img, w * 0.85, h * 0.2, h / 10.0, h / 10.0, {255, 250, 210, 255});
  return img;
}

// The share panel's light yellow plate.
Image sharePlate() { return plate(64, 64, 14, {255, 246, 214, 255}, {214, 170, 100, 255}, 3); }

}  // namespace

void sheets::writeFriendSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path res = artsheet::fs::path(sourceDir) / "res";
  Frames frames;
  frames.emplace_back("btn_tab_normal.png", tab(false));
  frames.emplace_back("btn_tab_on.png", tab(true));
  frames.emplace_back("btn_tab_line.png", verticalLine());
  frames.emplace_back("btn_b_03.png", rowHighlight());
  frames.emplace_back("public_icon_qmd.png", heart());
  frames.emplace_back("public_load_yuan.png", loadingRing());
  frames.emplace_back("public_friend_fonts_bg.png", tipPlate());
  frames.emplace_back("btn_y_icon_ly.png", muteIcon());
  frames.emplace_back("friend_share_bg.png", sharePlate());
  artsheet::writeAtlas(res / "texture/friend.plist", frames);
  artsheet::fs::create_directories(res / "image/alert");
  artsheet::fs::create_directories(res / "image/public");
  artsheet::fs::create_directories(res / "image/icon");
  artsheet::fs::create_directories(res / "image/scene");
  appIcon({40, 180, 60, 255}, 0).savePng((res / "image/icon/icon_wx.png").string());
  appIcon({250, 150, 40, 255}, 1).savePng((res / "image/icon/icon_pyq.png").string());
  appIcon({40, 140, 230, 255}, 2).savePng((res / "image/icon/icon_qq.png").string());
  friendsScene(566, 300, {120, 180, 240, 255}).saveJpeg((res / "image/scene/scene_bg_friends_01.jpg").string());
  friendsScene(372, 254, {250, 170, 120, 255}).saveJpeg((res / "image/scene/scene_bg_friends_02.jpg").string());
  panelBack().savePng((res / "image/alert/alert_friend_bg.png").string());
  horizontalLine().savePng((res / "image/public/public_line_b_01.png").string());
}
