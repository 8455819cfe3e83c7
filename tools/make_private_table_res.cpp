// Writes the generated art of the private table into res/: the head marks (invite plus, left the
// room, offline, host-seat badge), the onlookers bar's icons, the pause and recording panels, the
// voice buttons and tips, the heart-cost backing and digits, and the opening's title, glints and
// backing; the opening's bloom frames "opening_xl" 1-7 go to their own atlas. The output is
// committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> private_table
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::drawText;
using artsheet::fillEllipse;
using artsheet::fillRound;
using artsheet::Image;
using artsheet::outlinedWord;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

// Every canvas here starts from this colour, so pixels that no shape reaches stay fully
// transparent.
const Px kClear{0, 0, 0, 0};
const Px kWhite{255, 255, 255, 255};
const Px kGold{255, 214, 96, 255};
const Px kDarkGold{150, 96, 24, 255};
const Px kRed{196, 40, 36, 255};
const Px kDeepRed{110, 16, 20, 255};

constexpr double kPi = 3.14159265358979323846;

// The clamp has to come before the cast, because converting a double outside 0 to 255 to an 8-bit
// integer is undefined. The fraction is dropped: 127.5 gives 127.
std::uint8_t byte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

// The rim is a full-size rounded shape and the face a smaller one drawn over it, so the rim must
// come first. The face's radius shrinks with the border but never below 1: a 72 by 72 plate with
// radius 20 and the default border 4 gets a 64 by 64 face with radius 17.
Image plate(int w, int h, Px face, Px rim, int radius, int border = 4) {
  Image img(w, h, kClear);
  fillRound(img, 0, 0, w, h, radius, rim);
  fillRound(img, border, border, w - 2 * border, h - 2 * border, std::max(1, radius - border + 1), face);
  return img;
}

// The rim is the 3-pixel band left around the smaller face. With an empty glyph no text is drawn,
// and glyphSize and ink have no effect.
Image disc(int side, Px face, Px rim, const std::string& glyph, int glyphSize, Px ink) {
  Image img(side, side, kClear);
  fillEllipse(img, side / 2.0, side / 2.0, side / 2.0, side / 2.0, rim);
  fillEllipse(img, side / 2.0, side / 2.0, side / 2.0 - 3, side / 2.0 - 3, face);
  if (!glyph.empty()) drawText(img, glyph, glyphSize, ink, side / 2, side / 2);
  return img;
}

// The invite mark: a green disc with a white plus.
Image invitePlus() {
  const int s = 34;
  Image img = disc(s, {52, 170, 80, 255}, kWhite, "", 0, kWhite);
  img.fillRect(s / 2 - 3, 8, 6, s - 16, kWhite);
  img.fillRect(8, s / 2 - 3, s - 16, 6, kWhite);
  return img;
}

// A word on a translucent dark plate laid over the head's picture.
Image headWord(const std::string& word, Px ink) {
  Image img = plate(76, 34, {0, 0, 0, 170}, {0, 0, 0, 110}, 10, 2);
  drawText(img, word, 22, ink, 38, 17);
  return img;
}

// A triangle pointing right, with its flat side at x = 4. Row 0 is empty, row 16 is the widest
// with 16 pixels (x 4 to 19), and row 31 has one.
Image arrow() {
  Image img(24, 32, kClear);
  for (int y = 0; y < 32; ++y) {
    const int half = 16 - std::abs(y - 16);
    for (int x = 4; x < 4 + half; ++x) img.setPixel(x, y, kGold);
  }
  return img;
}

Image people() {
  Image img(24, 28, kClear);
  fillEllipse(img, 12, 8, 6, 6, kWhite);
  // The shoulders are an ellipse spanning rows 16 to 36 in an image 28 rows high, so only its
  // upper part shows.
  fillEllipse(img, 12, 26, 11, 10, kWhite);
  return img;
}

Image microphone(int side, Px face, Px ink, bool crossed) {
  Image img = disc(side, face, kWhite, "", 0, ink);
  // All measures below are laid out on a 64-pixel grid and scaled by s: for a side of 96, s is 1.5
  // and the capsule becomes 24 by 39 at (36, 18).
  const double s = side / 64.0;
  fillRound(img, int(24 * s), int(12 * s), int(16 * s), int(26 * s), int(8 * s), ink);
  // The holder under the capsule: the angle sweeps half a turn, and as y grows downwards, the dots
  // run from the left side through the bottom to the right, forming a U.
  for (int i = 0; i < int(20 * s); ++i) {
    const double a = kPi * i / (20 * s);
    fillEllipse(img, side / 2.0 - std::cos(a) * 13 * s, 30 * s + std::sin(a) * 12 * s, 2 * s, 2 * s, ink);
  }
  img.fillRect(int(30 * s), int(42 * s), int(4 * s), int(8 * s), ink);
  img.fillRect(int(22 * s), int(49 * s), int(20 * s), int(4 * s), ink);
  if (crossed) {
    // Drawn last so that the stroke lies over the microphone. The dots step one pixel at a time at
    // any size; only their number scales, 44 for a side of 64 and 33 for 48.
    for (int i = 0; i < int(44 * s); ++i) fillEllipse(img, 10 * s + i, 10 * s + i, 3 * s, 3 * s, {220, 40, 40, 255});
  }
  return img;
}

Image sound() {
  Image img(26, 26, kClear);
  const Px ink{80, 50, 20, 255};
  img.fillRect(3, 9, 6, 8, ink);
  // The cone widens by one pixel above and below per column, from 8 high at x = 9 to 16 at x = 13,
  // centred on the body.
  for (int x = 9; x < 14; ++x) img.fillRect(x, 9 - (x - 9), 1, 8 + 2 * (x - 9), ink);
  for (int r : {6, 10}) {
    // Each sound wave is an arc of dots 5 degrees apart, reaching 40 degrees above and below the
    // horizontal.
    for (int i = -8; i <= 8; ++i) {
      const double a = i * kPi / 36;
      fillEllipse(img, 14 + std::cos(a) * r, 13 + std::sin(a) * r, 1.3, 1.3, ink);
    }
  }
  return img;
}

// A soft round glow fading from its centre.
Image glint(int side, Px colour) {
  Image img(side, side, kClear);
  const double c = side / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Distance from the centre to the middle of the pixel, scaled so that 1 is the circle
      // touching the image's sides.
      const double d = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
      // Besides keeping the corners clear, this keeps 1 - d positive for the fractional power
      // below, which would give NaN for a negative base.
      if (d >= 1) continue;
      // The cosine peaks eight times a turn, giving a ray every 45 degrees; the high power keeps
      // the rays narrow. Between them the glow still has 0.775 of its strength.
      const double rays = 0.5 + 0.5 * std::pow(std::abs(std::cos(4 * std::atan2(y - c, x - c))), 8);
      const double a = std::pow(1 - d, 1.6) * (0.55 + 0.45 * rays);
      img.setPixel(x, y, Px{colour.r, colour.g, colour.b, byte(255 * a)});
    }
  return img;
}

// The red ribbon behind the opening title, with folded ends.
Image ribbon() {
  const int w = 560, h = 120;
  Image img(w, h, kClear);
  fillRound(img, 40, 14, w - 80, h - 28, 14, kDeepRed);
  fillRound(img, 46, 20, w - 92, h - 40, 10, kRed);
  for (int side : {0, 1}) {
    for (int y = 30; y < h - 10; ++y) {
      // The end's depth, counted inwards from the image's outer edge: 44 at row 70, 24 at row 30.
      // Where it passes 40 it overlaps the body's border, which has the same colour, so no seam
      // shows.
      const int depth = 44 - std::abs(y - (h + 20) / 2) / 2;
      for (int x = 0; x < depth; ++x) img.setPixel(side ? w - 1 - x : x, y, kDeepRed);
    }
  }
  img.fillRect(60, 26, w - 120, 3, kGold);
  img.fillRect(60, h - 29, w - 120, 3, kGold);
  return img;
}

// One bloom frame: petals of light opening outwards, brightest in the middle of the run.
Image bloom(int frame) {
  const int side = 360;
  Image img(side, side, kClear);
  const double c = side / 2.0, t = frame / 7.0;
  // The radius grows from about 59 in frame 1 to 170 in frame 7, inside the half side of 180.
  // Frames 1 to 4 have full strength, then it falls to 0.75, 0.5 and 0.25.
  const double radius = 40 + 130 * t, fade = frame <= 4 ? 1.0 : 1.0 - (frame - 4) / 4.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      // The added angle turns the petals a little further in each frame, 0.6 radians by the last.
      const double d = std::hypot(dx, dy), a = std::atan2(dy, dx) + t * 0.6;
      const double petal = std::pow(std::abs(std::cos(4 * a)), 3);
      // A soft band around a wavy outline: it lies at the full radius on a petal's axis and at
      // three quarters of it between petals.
      const double ring = std::exp(-std::pow((d - radius * (0.75 + 0.25 * petal)) / 14, 2));
      const double alpha = ring * fade * (0.4 + 0.6 * petal);
      if (alpha < 0.02) continue;
      // Blue falls as t grows, from about 192 in frame 1 to 90 in frame 7, so the light turns from
      // pale to warm.
      img.setPixel(x, y, Px{255, byte(200 + 55 * petal), byte(90 + 120 * (1 - t)), byte(255 * alpha)});
    }
  return img;
}

}  // namespace

void sheets::writePrivateTableSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path res = artsheet::fs::path(sourceDir) / "res";
  Frames frames;
  frames.emplace_back("private_table_invite.png", invitePlus());
  frames.emplace_back("private_table_leave.png", headWord("离开", {255, 210, 90, 255}));
  frames.emplace_back("private_table_offline.png", headWord("离线", {200, 200, 200, 255}));
  frames.emplace_back("private_table_host_badge.png", plate(96, 28, {200, 80, 30, 235}, kGold, 12, 2));
  frames.emplace_back("private_table_watch_arrow.png", arrow());
  frames.emplace_back("private_table_watch_people.png", people());
  frames.emplace_back("private_table_pause_panel.png", plate(72, 72, {24, 44, 72, 240}, {214, 170, 84, 255}, 20));
  frames.emplace_back("private_table_tip_box.png", plate(48, 48, {250, 244, 224, 250}, {150, 110, 50, 255}, 12, 2));
  frames.emplace_back("private_table_question.png", disc(34, {240, 180, 40, 255}, kWhite, "?", 24, kWhite));
  frames.emplace_back("private_table_speech_panel.png", plate(60, 60, {0, 0, 0, 190}, {255, 255, 255, 120}, 16, 2));
  frames.emplace_back("private_table_speech_mic.png", microphone(96, {0, 0, 0, 0}, kWhite, false));
  frames.emplace_back("private_table_mic.png", microphone(64, {60, 130, 200, 255}, kWhite, false));
  frames.emplace_back("private_table_mic_off.png", microphone(64, {120, 120, 120, 255}, kWhite, true));
  frames.emplace_back("public_icon_sound.png", sound());
  frames.emplace_back("private_table_cost_backing.png", plate(300, 120, {40, 10, 20, 200}, {240, 90, 110, 230}, 40, 4));
  for (int digit = 0; digit <= 9; ++digit) {
    frames.emplace_back("private_table_num_" + std::to_string(digit) + ".png",
                        outlinedWord(std::to_string(digit), 72, {255, 96, 120, 255}, 4, {90, 10, 30, 255}));
  }
  // The minus shares the digits' size, colours and outline, so it matches them when they stand
  // side by side.
  frames.emplace_back("private_table_num_jianhao.png", outlinedWord("-", 72, {255, 96, 120, 255}, 4, {90, 10, 30, 255}));
  frames.emplace_back("private_table_glint_small.png", glint(200, {255, 240, 170, 255}));
  frames.emplace_back("private_table_glint_large.png", glint(520, {255, 220, 120, 255}));
  frames.emplace_back("private_table_opening_backing.png", ribbon());
  frames.emplace_back("private_table_opening_title.png", outlinedWord("牌局开始", 96, kGold, 5, kDarkGold));
  artsheet::writeAtlas(res / "texture/private_table.plist", frames);
  // The push-to-talk button: its bubble and the microphone, plain and muted.
  artsheet::writeAtlas(res / "texture/table_private.plist",
                       {{"btn_bubble_bg.png", disc(64, {60, 130, 200, 255}, kWhite, "", 0, kWhite)},
                        {"icon_micro_ok.png", microphone(48, {0, 0, 0, 0}, kWhite, false)},
                        {"icon_micro_no.png", microphone(48, {0, 0, 0, 0}, kWhite, true)}});

  Frames blooms;
  // The numbers must stay within 1 to 7: bloom scales its growth by 7, and its fade would reach
  // zero at 8, leaving an empty frame.
  for (int frame = 1; frame <= 7; ++frame) blooms.emplace_back("opening_xl_" + std::to_string(frame) + ".png", bloom(frame));
  artsheet::writeAtlas(res / "anims/opening.plist", blooms);
}
