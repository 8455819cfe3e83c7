// Writes the table's generated resources into res/: the hand-skin frame tables (hand, card and
// adornment tables of every skin, mode and side) and the plain-shape atlases they and the tile views
// name (hand and adornment pictures, the nine card-back skins, the tile faces and the two marks),
// the centre compass's digits, banker plates and turn glows and the winning-tiles panel's art,
// the claim buttons' atlas with the meld panel's and auto-play bar's pictures, and the action-word
// layouts with their outlined words, the result banners' atlases, the settlement screen's art and
// number images, and the tutorial hand with its ring.
// The output is committed; run it again after changing a rule below:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> table
//
// Rules for the values no table fixes: the rows given by the design stay exact; other hand records
// stand at (0, 0) unturned at scale 1; other card records go in a straight line from frame 1 to the
// end point, reach it at the end frame and hold it; other adornment records keep the offsets of the
// default skin's first bottom frame from a path that moves the ring across the hand.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "rules/mahjongLogic/CardData.h"
#include "platform/base/Table.h"
#include "platform/render/Image.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TileFace.h"
#include "ArtSheet.h"
#include "ArtSheets.h"

namespace fs = std::filesystem;
using pf::Image;
using pf::Table;

namespace {

using artsheet::drawText;
using artsheet::fillEllipse;
using artsheet::fillRound;
using artsheet::outlinedWord;
using artsheet::pointingHand;
using artsheet::writeAtlas;

fs::path gRes;

// ---------------------------------------------------------------- the catalogue

struct Skin {
  int id;
  const char* folder;
  const char* atlas;
};
const std::array<Skin, 7> kSkins = {{{1, "hand_default", "default"},
                                     {3001, "hand_panhh", "panhh"},
                                     {3002, "hand_qiangzhuang", "qiangzhuang"},
                                     {3003, "hand_xianxi", "xianxi"},
                                     {3004, "hand_heishsh", "heishu"},
                                     {3005, "hand_mao", "mao"},
                                     {3006, "hand_jiqishou", "jiqishou"}}};
enum SkinIndex { kDefault, kPanhh, kQiang, kXianxi, kHeishsh, kMao, kJiqi };

// Sides in the order of the design's tables: bottom, left, right, top.
const std::array<const char*, 4> kSides = {"bottom", "left", "right", "top"};
enum SideIndex { kBottom, kLeft, kRight, kTop };

const int kCounts[2][4] = {{9, 3, 6, 3}, {8, 8, 10, 8}};

struct HandSize {
  double w, h, delay;
};
// [mode][side][skin]
const HandSize kHandSizes[2][4][7] = {
    {{{380, 346, .05}, {372, 336, .05}, {394, 368, .05}, {380, 344, .05}, {380, 346, .05}, {380, 346, .05}, {380, 346, .05}},
     {{470, 200, .1}, {429, 210, .1}, {430, 220, .1}, {430, 186, .1}, {429, 188, .1}, {429, 240, .1}, {429, 188, .05}},
     {{520, 312, .05}, {520, 340, .05}, {528, 380, .05}, {528, 333, .05}, {520, 312, .05}, {520, 340, .05}, {520, 400, .05}},
     {{182, 190, .1}, {190, 190, .1}, {182, 190, .1}, {198, 194, .1}, {182, 190, .1}, {182, 190, .1}, {182, 190, .1}}},
    {{{254, 332, .05}, {254, 332, .05}, {282, 332, .05}, {258, 328, .05}, {254, 332, .05}, {300, 332, .05}, {360, 332, .05}},
     {{454, 272, .05}, {454, 272, .05}, {454, 288, .05}, {454, 280, .05}, {454, 272, .05}, {454, 272, .05}, {454, 272, .05}},
     {{506, 310, .05}, {506, 330, .05}, {528, 360, .05}, {528, 328, .05}, {506, 310, .05}, {506, 336, .05}, {540, 400, .05}},
     {{290, 180, .05}, {290, 180, .05}, {290, 180, .05}, {294, 186, .05}, {290, 180, .05}, {290, 180, .1}, {290, 180, .05}}}};

struct CardEnd {
  int falling, end;
  double x, y;
};
// [mode][side][skin]; hand_heishsh's card tables are copies of hand_default's.
const CardEnd kCardEnds[2][4][7] = {
    {{{4, 4, -135, 105}, {4, 4, -137, 95}, {4, 4, -140, 95}, {4, 4, -130, 108}, {4, 4, -135, 105}, {4, 6, -76, 115}, {4, 4, -137, 87}},
     {{2, 2, 182, -5}, {2, 2, 193, 10}, {2, 2, 199, 14}, {2, 2, 192, 0}, {2, 2, 182, -5}, {1, 1, 167, -34}, {2, 2, 179, -2}},
     {{4, 4, -191, -118}, {4, 4, -201, -140}, {4, 4, -216, -151}, {4, 4, -214, -131}, {4, 4, -191, -118}, {4, 4, -166, -103}, {4, 4, -223, -132}},
     {{1, 1, 57, -56}, {1, 1, 70, -76}, {1, 1, 60, -70}, {1, 1, 72, -65}, {1, 1, 57, -56}, {1, 1, 11, -37}, {1, 1, 57, -80}}},
    {{{3, 5, -55, 140}, {3, 5, -57, 132}, {3, 5, -59, 139}, {3, 6, -45, 140}, {3, 5, -55, 140}, {3, 6, -36, 120}, {3, 6, -115, 133}},
     {{2, 6, 226, 2}, {2, 6, 203, 23}, {2, 6, 215, 18}, {2, 6, 217, 14.3}, {2, 6, 226, 2}, {3, 6, 184, 32}, {2, 6, 227, 26}},
     {{3, 7, -248, -110}, {3, 7, -252, -143}, {3, 7, -236, -127}, {3, 7, -232, -110}, {3, 7, -248, -110}, {2, 7, -195, -91}, {3, 8, -247, -109}},
     {{1, 4, 75, -60}, {1, 4, 76, -66}, {1, 6, 86, -83}, {1, 6, 75, -71}, {1, 4, 75, -60}, {2, 5, 53, -59}, {1, 6, 69.5, -70}}}};
// Where frame 1 of a card table starts, from its end point, where no row gives it: [mode][side].
const double kCardStart[2][4][2] = {{{5, -14}, {2, 9}, {60, 35}, {0, 0}}, {{-20, -45}, {-40, -10}, {107, 27}, {-20, 25}}};

struct Adorn {
  const char* name;
  const char* word;
  bool ring;
};
const std::array<Adorn, 8> kAdorns = {{{"jz_huangbs", "jz_huangbs", true},
                                       {"jz_lanbs", "jz_lanbs", true},
                                       {"jz_zuan", "jz_zuan", true},
                                       {"jz_qinglong", "jz_ql", true},
                                       {"jz_jin", "jz_jin", true},
                                       {"ws_chibang", "ws_chibang", false},
                                       {"ws_kulou", "ws_kulou", false},
                                       {"ws_long", "ws_long", false}}};
enum AdornIndex { kHuangbs, kLanbs, kZuan, kQinglong, kJin, kChibang, kKulou, kLong };

// ---------------------------------------------------------------- records

double round2(double v) { return std::round(v * 100) / 100; }

struct Rec {
  double x = 0, y = 0, rotation = 0, scale = 1;
};

Table frameRecord(const std::string& frameName, const Rec& r) {
  Table t = Table::object();
  if (!frameName.empty()) t["frameName"] = frameName;
  t["posX"] = round2(r.x);
  t["posY"] = round2(r.y);
  t["rotation"] = r.rotation;
  t["scale"] = r.scale;
  return t;
}

std::string twoDigits(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", i);
  return buf;
}

// One field a line and one frame record a line, so that a table reads like the design's rows.
void writeJson(const fs::path& file, const Table& t) {
  fs::create_directories(file.parent_path());
  std::string out = "{\n";
  for (const auto& [key, value] : t.items())
    if (key != "frames") out += " \"" + key + "\": " + value.dump() + ",\n";
  out += " \"frames\": [\n";
  const Table& frames = t["frames"];
  for (std::size_t i = 0; i < frames.size(); ++i) out += "  " + frames[i].dump() + (i + 1 < frames.size() ? ",\n" : "\n");
  std::ofstream(file) << out << " ]\n}\n";
}

fs::path tablePath(int skin, int mode, int side, const std::string& part) {
  return gRes / "configs/equip" / kSkins[skin].folder / ("mode_" + std::to_string(mode + 1)) / kSides[side] / part /
         "frame_config.json";
}

std::string handBase(int skin, int mode, int side) {
  return std::string("h_") + kSkins[skin].atlas + "_" + kSides[side] + "_" + std::to_string(mode + 1);
}

// The few hand records the design gives; hand_heishsh shares hand_default's positions.
std::optional<Rec> givenHandRecord(int skin, int mode, int side, int frame) {
  if (skin != kDefault && skin != kHeishsh) return std::nullopt;
  if (mode == 0 && side == kBottom && frame == 9) return Rec{35.76, -47.21, 6, 1.12};
  if (mode == 1 && side == kLeft && frame == 7) return Rec{-76.04, -9.26, -4, 1};
  if (mode == 1 && side == kLeft && frame == 8) return Rec{-265.89, 23.61, -5, 1};
  return std::nullopt;
}

void writeHandTable(int skin, int mode, int side) {
  const HandSize& size = kHandSizes[mode][side][skin];
  const std::string base = handBase(skin, mode, side);
  Table t = Table::object();
  t["plistName"] = std::string(kSkins[skin].atlas) + "/" + base + ".plist";
  t["width"] = size.w;
  t["height"] = size.h;
  t["delay"] = size.delay;
  Table frames = Table::array();
  for (int i = 1; i <= kCounts[mode][side]; ++i)
    frames.push_back(frameRecord(base + "_" + twoDigits(i) + ".png", givenHandRecord(skin, mode, side, i).value_or(Rec{})));
  t["frames"] = frames;
  writeJson(tablePath(skin, mode, side, "hand"), t);
}

struct CardLook {
  int state;
  const char* dir;
  int col;
  double rotation = 0, scale = 1;
};

CardLook cardLook(int skin, int mode, int side, int frame) {
  switch (side) {
    case kBottom:
      if (mode == 1 && skin == kJiqi) {
        const int states[] = {1, 1, 4, 20, 5, 5, 5, 5};
        const int s = states[frame - 1];
        return {s, frame == 4 ? "BOTTOM" : "TOP", frame >= 5 ? 5 : 4, 0, s == 1 ? 0.65 : 1};
      }
      if (mode == 1 && skin != kMao && frame <= 2) return {1, "TOP", 4, 0, 0.65};
      return {20, "BOTTOM", 4};
    case kLeft:
      return {36, "LEFT", 1, (mode == 0 && frame == 1 && skin != kMao) ? -30.0 : 0.0};
    case kRight:
      if (skin != kMao && frame <= (mode == 0 ? 3 : 1)) return {49, "RIGHT", 4, 20};
      return {52, "RIGHT", 1, (skin != kMao && mode == 1 && frame == 2) ? 20.0 : 0.0};
    default:
      return {4, "TOP", 4};
  }
}

// The card positions the design gives for hand_default.
std::optional<std::pair<double, double>> givenCardPos(int skin, int mode, int side, int frame) {
  if (skin != kDefault) return std::nullopt;
  if (mode == 0 && side == kBottom) {
    if (frame == 1) return {{-130, 91}};
    if (frame == 2) return {{-135, 110}};
    if (frame == 3) return {{-137, 117}};
  }
  if (mode == 1 && side == kBottom) {
    if (frame <= 2) return {{-75, 95}};
    if (frame <= 4) return {{-55, 101}};
  }
  if (mode == 1 && side == kRight) {
    if (frame == 1) return {{-141.02, -83.18}};
    if (frame == 2) return {{-200.37, -101.97}};
    if (frame <= 5) return {{-206, -109}};
    if (frame == 6) return {{-214.92, -108.53}};
  }
  if (mode == 0 && side == kLeft && frame == 1) return {{184, 4}};
  return std::nullopt;
}

// Where the thrown tile stands in a frame of a card table.
std::pair<double, double> cardPos(int source, int mode, int side, int frame) {
  const CardEnd& e = kCardEnds[mode][side][source];
  // The one table whose resting records stand half a point beside its end point.
  const double restX = (source == kJiqi && mode == 1 && side == kTop) ? 69 : e.x;
  if (auto given = givenCardPos(source, mode, side, frame)) return *given;
  if (frame >= e.end) return {restX, e.y};
  const double sx = e.x + kCardStart[mode][side][0], sy = e.y + kCardStart[mode][side][1];
  const double f = double(frame - 1) / (e.end - 1);
  return {sx + (restX - sx) * f, sy + (e.y - sy) * f};
}

void writeCardTable(int skin, int mode, int side) {
  const int source = skin == kHeishsh ? kDefault : skin;
  const CardEnd& e = kCardEnds[mode][side][source];
  Table t = Table::object();
  t["fallingIdx"] = e.falling;
  t["endIdx"] = e.end;
  t["endX"] = e.x;
  t["endY"] = e.y;
  Table frames = Table::array();
  for (int i = 1; i <= kCounts[mode][side]; ++i) {
    const auto [x, y] = cardPos(source, mode, side, i);
    const CardLook look = cardLook(source, mode, side, i);
    Table r = frameRecord("", {x, y, look.rotation, look.scale});
    r["state"] = look.state;
    r["dir"] = look.dir;
    r["col"] = look.col;
    frames.push_back(r);
  }
  t["frames"] = frames;
  writeJson(tablePath(skin, mode, side, "card"), t);
}

// Adornments: the ring's path across the hand, and each adornment's place beside the ring.
struct Key {
  int frame;
  double x, y;
};
// The path of jz_huangbs: [mode][side].
const std::vector<Key> kPaths[2][4] = {
    {{{1, -20.43, 108.43}, {3, -37.65, 142.4}, {8, 72.6, 71.69}, {9, 125.06, 20.72}},
     {{1, 60, 10}, {3, 150, 0}},
     {{1, -40, 20}, {6, -100, -50}},
     {{1, 0, 60}, {3, 30, 40}}},
    {{{1, -40, 95}, {8, -20, 140}},
     {{1, 20, 0}, {7, 79.92, 4.97}, {8, -111.32, 41.12}},
     {{1, -30, 10}, {10, -100, -60}},
     {{1, -10, 70}, {8, 40, 30}}}};
// Offsets from jz_huangbs in hand_default's first bottom frame.
const double kOffsets[8][2] = {{0, 0},          {-38.29, 10.52}, {-40.51, 11.44}, {-0.36, 4.17},
                               {-82.13, 15.93}, {-46.42, -54.19}, {-43.15, -58.91}, {-44.77, -55.8}};
// A small shift per skin, so that no two skins hold equal records.
const double kSkinShift[4][2] = {{0, 0}, {3, -2}, {6, 2}, {-4, 3}};

std::pair<double, double> along(const std::vector<Key>& keys, int frame) {
  if (frame <= keys.front().frame) return {keys.front().x, keys.front().y};
  for (std::size_t k = 1; k < keys.size(); ++k)
    if (frame <= keys[k].frame) {
      const Key &a = keys[k - 1], &b = keys[k];
      const double f = double(frame - a.frame) / (b.frame - a.frame);
      return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
    }
  return {keys.back().x, keys.back().y};
}

// Rows the design gives, whole records: (skin, mode, side, adornment, frame).
std::optional<Rec> givenAdornRecord(int skin, int mode, int side, int a, int frame) {
  if (skin == kDefault && mode == 0 && side == kBottom) {
    if (a == kHuangbs) {
      if (frame == 1) return Rec{-20.43, 108.43};
      if (frame == 3) return Rec{-37.65, 142.4};
      if (frame == 8) return Rec{72.6, 71.69};
      if (frame == 9) return Rec{125.06, 20.72};
    }
    if (frame == 1) {
      const Rec first[8] = {{-20.43, 108.43}, {-58.72, 118.95}, {-60.94, 119.87}, {-20.79, 112.6},
                            {-102.56, 124.36}, {-66.85, 54.24},  {-63.58, 49.52},  {-65.2, 52.63}};
      return first[a];
    }
    if (frame == 9) {
      if (a == kChibang) return Rec{86.41, -54.11, 0, 1.12};
      if (a == kKulou) return Rec{86.13, -57.36, 5, 1};
      if (a == kLong) return Rec{85.41, -55.57, 0, 1.1};
      if (a == kQinglong) return Rec{125, 26.68, 0, 1.05};
    }
  }
  if (skin == kDefault && mode == 1 && side == kLeft) {
    if (a == kHuangbs && frame == 7) return Rec{79.92, 4.97};
    if (a == kHuangbs && frame == 8) return Rec{-111.32, 41.12};
    if (a == kLong && frame == 7) return Rec{-16.49, 54.32};
    if (a == kLong && frame == 8) return Rec{-202.24, 82.59};
  }
  if (skin == kXianxi && mode == 1 && side == kLeft && frame == 8) {
    if (a == kHuangbs) return Rec{-97.12, 39.66, 20, 0.8};
    if (a == kJin) return Rec{-93.38, 96.26, 20, 1};
  }
  if (skin == kXianxi && mode == 0 && side == kRight && a == kChibang) {
    if (frame == 1) return Rec{-41.61, 31.71, 0, 0.5};
    if (frame == 6) return Rec{56.54, 72.81, 0, 0.5};
  }
  if (skin == kPanhh && mode == 0 && side == kBottom && a == kQinglong) {
    if (frame == 1) return Rec{-38.21, 124, 0, 0.9};
    if (frame == 9) return Rec{108.58, 51.36, 0, 0.9};
  }
  return std::nullopt;
}

// A record the design fixes: a given row, or a frame between the given first and last rows of a table
// (which runs straight between them).
std::optional<std::pair<double, double>> fixedAdornPos(int skin, int mode, int side, int a, int frame) {
  if (auto given = givenAdornRecord(skin, mode, side, a, frame)) return {{given->x, given->y}};
  if (skin == kDefault && mode == 0 && side == kBottom) return std::nullopt;  // its ring path is given
  const int count = kCounts[mode][side];
  auto first = givenAdornRecord(skin, mode, side, a, 1);
  auto last = givenAdornRecord(skin, mode, side, a, count);
  if (!first || !last) return std::nullopt;
  return along({{1, first->x, first->y}, {count, last->x, last->y}}, frame);
}

std::pair<double, double> plus(std::pair<double, double> p, double dx, double dy) { return {p.first + dx, p.second + dy}; }

// The rings sit around jz_huangbs and the tattoos around ws_long, each at its offset from them, so
// the adornments keep their places on the hand whichever of them the design fixes.
std::pair<double, double> adornPos(int skin, int mode, int side, int a, int frame) {
  if (auto fixed = fixedAdornPos(skin, mode, side, a, frame)) return *fixed;
  std::pair<double, double> ring;
  if (auto h = fixedAdornPos(skin, mode, side, kHuangbs, frame)) ring = *h;
  else if (auto q = fixedAdornPos(skin, mode, side, kQinglong, frame)) ring = plus(*q, -kOffsets[kQinglong][0], -kOffsets[kQinglong][1]);
  else ring = plus(along(kPaths[mode][side], frame), kSkinShift[skin][0], kSkinShift[skin][1]);
  if (kAdorns[a].ring) return plus(ring, kOffsets[a][0], kOffsets[a][1]);
  std::pair<double, double> tattoo = plus(ring, kOffsets[kLong][0], kOffsets[kLong][1]);
  if (auto l = fixedAdornPos(skin, mode, side, kLong, frame)) tattoo = *l;
  else if (auto c = fixedAdornPos(skin, mode, side, kChibang, frame))
    tattoo = plus(*c, kOffsets[kLong][0] - kOffsets[kChibang][0], kOffsets[kLong][1] - kOffsets[kChibang][1]);
  return plus(tattoo, kOffsets[a][0] - kOffsets[kLong][0], kOffsets[a][1] - kOffsets[kLong][1]);
}

Rec authoredAdornRecord(int skin, int mode, int side, int a, int frame) {
  const auto [x, y] = adornPos(skin, mode, side, a, frame);
  Rec r{x, y};
  const bool ring = kAdorns[a].ring;
  r.x = std::clamp(r.x, ring ? -191.93 : -202.24, ring ? 168.24 : 99.55);
  r.y = std::clamp(r.y, ring ? -86.57 : -57.36, ring ? 158.66 : 103.12);
  if (skin == kXianxi && mode == 0 && side == kRight && !ring) r.scale = 0.5;
  if (skin == kDefault && mode == 0 && side == kTop && ring) r.scale = a <= kZuan ? 0.8 : 0.85;
  if (skin == kPanhh && mode == 0 && side == kBottom && a == kQinglong) r.scale = 0.9;
  if (skin == kXianxi && mode == 1 && side == kLeft && frame == 8 && ring) r.rotation = 20;
  return r;
}

// hand_default tables that carry a delay no reader uses.
bool carriesDelay(int skin, int mode, int side, int a) {
  if (skin != kDefault) return false;
  const bool tattoo = !kAdorns[a].ring;
  if (mode == 0 && side == kBottom) return tattoo;
  if (mode == 1 && side == kLeft) return tattoo;
  if (mode == 0 && side == kRight) return !tattoo;
  if (mode == 1 && side == kRight) return a == kJin || a == kKulou || a == kLong;
  return false;
}

std::string adornAtlasFolder(int skin) { return skin == kDefault ? "default" : "xianxi"; }

std::string adornBase(int skin, int mode, int side, int a) {
  return std::string(kAdorns[a].word) + "_" + adornAtlasFolder(skin) + "_" + kSides[side] + "_" + std::to_string(mode + 1);
}

void writeAdornTable(int skin, int mode, int side, int a) {
  const std::string base = adornBase(skin, mode, side, a);
  Table t = Table::object();
  t["plistName"] = adornAtlasFolder(skin) + "/" + base + ".plist";
  if (carriesDelay(skin, mode, side, a)) t["delay"] = 0.12;
  Table frames = Table::array();
  for (int i = 1; i <= kCounts[mode][side]; ++i) {
    Rec r = givenAdornRecord(skin, mode, side, a, i).value_or(authoredAdornRecord(skin, mode, side, a, i));
    frames.push_back(frameRecord(base + "_" + twoDigits(i) + ".png", r));
  }
  t["frames"] = frames;
  writeJson(tablePath(skin, mode, side, kAdorns[a].name), t);
}

// ---------------------------------------------------------------- pictures

using Px = Image::Pixel;

// A quarter turn: clockwise sends the picture's top to the right.
Image turned(const Image& src, bool clockwise) {
  Image out(src.height(), src.width());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      if (clockwise) out.setPixel(src.height() - 1 - y, x, src.pixel(x, y));
      else out.setPixel(y, src.width() - 1 - x, src.pixel(x, y));
    }
  return out;
}

Image mirrored(const Image& src) {
  Image out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) out.setPixel(src.width() - 1 - x, y, src.pixel(x, y));
  return out;
}

const Px kSkin{236, 196, 160, 255};
const Px kSkinDark{196, 150, 112, 255};

// A hand picture as large as the hand node: an arm from the node's centre to a palm that reaches
// from the thrown tile to the ring of that frame.
Image handPicture(int skin, int mode, int side, int frame) {
  const HandSize& size = kHandSizes[mode][side][skin];
  const int w = int(size.w), h = int(size.h);
  Image img(w, h);
  const auto [tx, ty] = cardPos(skin == kHeishsh ? kDefault : skin, mode, side, frame);
  const Rec ring = givenAdornRecord(kDefault, mode, side, kHuangbs, frame)
                       .value_or(authoredAdornRecord(kDefault, mode, side, kHuangbs, frame));
  auto px = [&](double x) { return w / 2.0 + x; };
  auto py = [&](double y) { return h / 2.0 - y; };
  const double palmX = (tx + ring.x) / 2, palmY = (ty + ring.y) / 2;
  for (int i = 0; i <= 20; ++i) {
    const double f = i / 20.0;
    fillEllipse(img, px(palmX * f), py(palmY * f), 38, 32, kSkin);
  }
  for (int i = 0; i <= 10; ++i) {
    const double f = i / 10.0;
    fillEllipse(img, px(tx + (ring.x - tx) * f), py(ty + (ring.y - ty) * f), 20, 18, kSkinDark);
  }
  return img;
}

Image adornPicture(int a, int frame) {
  const Px colours[8] = {{230, 190, 40, 255}, {60, 110, 220, 255}, {200, 230, 250, 255}, {40, 170, 110, 255},
                         {250, 210, 60, 255}, {180, 40, 40, 255},  {70, 70, 70, 255},    {30, 120, 60, 255}};
  const int s = kAdorns[a].ring ? 22 : 30;
  Image img(s, s);
  if (kAdorns[a].ring) {
    fillEllipse(img, s / 2.0, s / 2.0, s / 2.0, s / 2.0, colours[a]);
    fillEllipse(img, s / 2.0, s / 2.0, s / 4.0, s / 4.0, Px{0, 0, 0, 0});
  } else {
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x)
        if (std::abs(x - s / 2) + std::abs(y - s / 2) <= s / 2 - (frame % 2)) img.setPixel(x, y, colours[a]);
  }
  return img;
}

// Card backs: footprint sizes by back image number, and which images show the face side.
const int kBackSizes[13][2] = {{0, 0},   {80, 106}, {80, 106}, {80, 106}, {56, 66}, {56, 66}, {56, 66},
                               {56, 66}, {80, 106}, {52, 80},  {72, 52},  {72, 52}, {60, 48}};
bool showsFace(int n) { return n == 1 || n == 2 || (n >= 4 && n <= 7) || n == 10 || n == 12; }

struct BackSkin {
  const char* word;  // "" for the default skin
  Px colour;
};
const std::array<BackSkin, 9> kBackSkins = {{{"", {30, 120, 80, 255}},
                                             {"blue", {40, 90, 200, 255}},
                                             {"green", {60, 170, 60, 255}},
                                             {"pink", {230, 120, 170, 255}},
                                             {"purple", {130, 60, 170, 255}},
                                             {"yellow", {220, 180, 30, 255}},
                                             {"sweet", {240, 140, 110, 255}},
                                             {"xinn", {200, 40, 60, 255}},
                                             {"taikong", {30, 40, 90, 255}}}};

// A tile body of its footprint: the back colour all over for a hidden tile; for a shown one an
// ivory top over a band of the back colour (the tile's thickness, towards the viewer).
Image backPicture(int n, Px colour) {
  const int w = kBackSizes[n][0], h = kBackSizes[n][1];
  Image img(w, h);
  const Px rim{std::uint8_t(colour.r * 0.6), std::uint8_t(colour.g * 0.6), std::uint8_t(colour.b * 0.6), 255};
  fillRound(img, 0, 0, w, h, 6, rim);
  if (!showsFace(n)) {
    fillRound(img, 2, 2, w - 4, h - 6, 5, colour);
    return img;
  }
  fillRound(img, 1, 1, w - 2, h - 2, 5, colour);
  const int band = n == 1 ? h / 6 : std::max(6, h / 7);
  fillRound(img, 1, 1, w - 2, h - 1 - band, 5, Px{246, 240, 222, 255});
  return img;
}

std::string faceWord(int id) { return mj::CardData(id).getIcon(); }

// Face sets: (width, height) as drawn upright, and how the set is turned.
struct FaceSet {
  int w, h;
  int turn;  // 0 none, 1 clockwise (left seat), -1 anticlockwise (right seat)
  bool mirror;  // drawn mirrored, for states that mirror the face back
};
const FaceSet kFaceSets[8] = {{0, 0, 0, false},  {74, 88, 0, false},  {52, 44, 0, false},  {52, 44, 0, true},
                              {30, 54, 1, false}, {30, 54, -1, true}, {34, 62, 1, false}, {34, 62, -1, true}};

void writeFaces() {
  std::vector<std::pair<std::string, Image>> frames;
  for (int set = 1; set <= 7; ++set)
    for (int id = 1; id <= 42; ++id) {
      const std::string word = faceWord(id);
      if (word.empty()) continue;
      const FaceSet& f = kFaceSets[set];
      Image img = pf::TileFace::create(id, f.w, f.h);
      if (f.turn) img = turned(img, f.turn > 0);
      if (f.mirror) img = mirrored(img);
      frames.emplace_back("majiang_" + std::to_string(set) + "_" + word + ".png", std::move(img));
    }
  writeAtlas(gRes / "texture/majiang_num.plist", frames);
}

void writeMarks() {
  Image ting(26, 26);
  fillEllipse(ting, 13, 13, 13, 13, Px{250, 200, 40, 255});
  drawText(ting, "听", 18, Px{120, 40, 0, 255}, 13, 13);
  Image hu(20, 20);
  fillRound(hu, 0, 0, 20, 20, 4, Px{200, 30, 30, 255});
  drawText(hu, "胡", 15, Px{255, 240, 200, 255}, 10, 10);
  writeAtlas(gRes / "texture/majiang_bg.plist", {{"table_tingpai_tishi.png", ting}, {"table_jb_hupiao.png", hu}});
}

// The ready flags at the table centre: a round "听" badge for the seats across, a pennant for the
// seats at the sides (drawn with its pole on the left; the left seat shows it mirrored).
void writeTingFlags() {
  const Px gold{250, 200, 40, 255}, rim{150, 40, 10, 255}, pole{110, 70, 30, 255}, cloth{220, 50, 40, 255};
  Image big(120, 120);
  fillEllipse(big, 60, 60, 60, 60, rim);
  fillEllipse(big, 60, 60, 53, 53, gold);
  drawText(big, "听", 76, rim, 60, 60);
  Image pennant(120, 120);
  fillRound(pennant, 10, 4, 12, 112, 5, pole);
  for (int y = 10; y < 80; ++y) {
    // The cloth narrows to a point away from the pole.
    const int reach = 22 + (y < 45 ? (y - 10) * 90 / 35 : (80 - y) * 90 / 35);
    for (int x = 22; x < std::min(reach, 118); ++x) pennant.setPixel(x, y, cloth);
  }
  fillEllipse(pennant, 50, 45, 17, 17, gold);
  writeAtlas(gRes / "texture/table_tingpai.plist", {{"table_tingpai_big.png", big}, {"table_tingpai_2.png", pennant}});
}

void writeBacks() {
  for (const BackSkin& skin : kBackSkins) {
    const std::string suffix = *skin.word ? std::string("_") + skin.word : "";
    std::vector<std::pair<std::string, Image>> frames;
    for (int n = 1; n <= 12; ++n) frames.emplace_back("majiang_bg_" + std::to_string(n) + suffix + ".png", backPicture(n, skin.colour));
    writeAtlas(gRes / "texture" / (*skin.word ? "majiang_bg" + suffix + ".plist" : "majiang_public.plist"), frames);
  }
}

void writeEquip() {
  for (int skin = 0; skin < 7; ++skin)
    for (int mode = 0; mode < 2; ++mode)
      for (int side = 0; side < 4; ++side) {
        writeHandTable(skin, mode, side);
        writeCardTable(skin, mode, side);
        std::vector<std::pair<std::string, Image>> frames;
        const std::string base = handBase(skin, mode, side);
        for (int i = 1; i <= kCounts[mode][side]; ++i)
          frames.emplace_back(base + "_" + twoDigits(i) + ".png", handPicture(skin, mode, side, i));
        writeAtlas(gRes / "equip" / kSkins[skin].atlas / (base + ".plist"), frames);
        if (skin > kXianxi) continue;
        for (int a = 0; a < 8; ++a) {
          if (!kAdorns[a].ring && side == kTop) continue;
          writeAdornTable(skin, mode, side, a);
          // hand_default draws the "default" atlases, the other three share the "xianxi" ones.
          if (skin != kDefault && skin != kXianxi) continue;
          const std::string abase = adornBase(skin, mode, side, a);
          std::vector<std::pair<std::string, Image>> pictures;
          for (int i = 1; i <= kCounts[mode][side]; ++i) pictures.emplace_back(abase + "_" + twoDigits(i) + ".png", adornPicture(a, i));
          writeAtlas(gRes / "equip" / adornAtlasFolder(skin) / (abase + ".plist"), pictures);
        }
      }
}

// ---------------------------------------------------------------- the compass and the winning-tiles panel

// A soft bar that is brightest along its middle line, for the turn glow towards a seat.
Image glowBar(int w, int h, Px colour) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
      const double d = dx * dx + dy * dy;
      if (d >= 1) continue;
      img.setPixel(x, y, Px{colour.r, colour.g, colour.b, std::uint8_t(colour.a * std::sqrt(1 - d))});
    }
  return img;
}

// The seconds and counter digits, white so that the compass tints them blue or red.
void writeCompassDigits() {
  std::vector<std::pair<std::string, Image>> frames;
  for (int d = 0; d <= 9; ++d) frames.emplace_back("table_num_" + std::to_string(d) + ".png", outlinedWord(std::to_string(d), 34, Px{255, 255, 255, 255}));
  writeAtlas(gRes / "texture/table_num_font.plist", frames);
}

// The banker plates (even numbers, always shown) and the lit banker marks with 庄 (odd numbers) of
// the four seats, numbered bottom 1/2, left 3/4, right 5/6, top 7/8; and the turn glows.
void writeCompassMarks() {
  const Px plate{24, 70, 66, 230}, plateRim{90, 160, 140, 255}, lit{236, 176, 40, 255}, litRim{255, 236, 160, 255};
  auto bankerPlate = [&](bool across, bool banker) {
    const int w = across ? 96 : 18, h = across ? 20 : 80;
    Image img(w, h);
    fillRound(img, 0, 0, w, h, 8, banker ? litRim : plateRim);
    fillRound(img, 2, 2, w - 4, h - 4, 7, banker ? lit : plate);
    if (banker) drawText(img, "庄", 16, Px{120, 30, 10, 255}, w / 2, h / 2);
    return img;
  };
  std::vector<std::pair<std::string, Image>> frames;
  const bool across[4] = {true, false, false, true};  // bottom, left, right, top
  for (int seat = 0; seat < 4; ++seat) {
    frames.emplace_back("table_zhuang_" + std::to_string(2 * seat + 1) + ".png", bankerPlate(across[seat], true));
    frames.emplace_back("table_zhuang_" + std::to_string(2 * seat + 2) + ".png", bankerPlate(across[seat], false));
  }
  const Px glow{120, 255, 170, 230};
  frames.emplace_back("table_middle_grow_xia.png", glowBar(100, 12, glow));
  frames.emplace_back("table_middle_grow_shang.png", glowBar(100, 12, glow));
  frames.emplace_back("table_middle_grow_you.png", glowBar(12, 80, glow));
  frames.emplace_back("table_middle_grow_zuo.png", glowBar(12, 80, glow));
  writeAtlas(gRes / "texture/table_public.plist", frames);

  // The counter's icon: a small stack of tile backs.
  Image wall(40, 46);
  for (int i = 2; i >= 0; --i) {
    fillRound(wall, 4 + 4 * i, 12 - 5 * i + 10, 26, 24, 4, Px{30, 90, 60, 255});
    fillRound(wall, 5 + 4 * i, 13 - 5 * i + 10, 24, 16, 3, Px{246, 240, 222, 255});
  }
  fs::create_directories(gRes / "image/table");
  wall.savePng((gRes / "image/table/table_middle_sheng.png").string());
}

// The winning-tiles panel: its header word and the two icons (its background is in the shared dialog atlas).
void writeTingPanel() {
  writeAtlas(gRes / "texture/table_hu_fonts.plist", {{"table_hu_fonts_1.png", outlinedWord("胡", 100, Px{255, 214, 80, 255}, 5)}});
  auto icon = [](const char* word, Px colour) {
    Image img(44, 44);
    fillEllipse(img, 22, 22, 22, 22, Px{255, 236, 160, 255});
    fillEllipse(img, 22, 22, 19, 19, colour);
    drawText(img, word, 22, Px{255, 255, 255, 255}, 22, 22);
    return img;
  };
  fs::create_directories(gRes / "image/icon");
  icon("番", Px{200, 60, 40, 255}).savePng((gRes / "image/icon/icon_table_qsmj_01.png").string());
  icon("听", Px{40, 120, 90, 255}).savePng((gRes / "image/icon/icon_table_qsmj_02.png").string());
  // The dark cell of the panel ("alert_public_f_05.png") is in the shared dialog atlas (make_public_res).
}

// ---------------------------------------------------------------- claims and action words

// A round button face: a dark rim, the colour, a lighter cap on its upper half.
Image roundFace(int side, Px colour) {
  Image img(side, side);
  const double c = side / 2.0;
  auto shade = [](Px p, double f) {
    return Px{std::uint8_t(std::min(255.0, p.r * f)), std::uint8_t(std::min(255.0, p.g * f)),
              std::uint8_t(std::min(255.0, p.b * f)), 255};
  };
  fillEllipse(img, c, c, c, c, shade(colour, 0.55));
  fillEllipse(img, c, c, c - 5, c - 5, colour);
  fillEllipse(img, c, c * 0.8, c * 0.7, c * 0.45, shade(colour, 1.18));
  return img;
}

// A frame round a meld cell: a glowing border of the colour, empty inside.
Image cellFrame(int w, int h, Px colour) {
  Image img(w, h);
  fillRound(img, 0, 0, w, h, 14, colour);
  fillRound(img, 4, 4, w - 8, h - 8, 11, Px{0, 0, 0, 0});
  return img;
}

// The void-suit art of the claim atlas: the picker's green face, the suits' big symbols (picker
// buttons, flight) and small marks, the mark's two flash rings and the word 定缺中 with its dot.
std::vector<std::pair<std::string, Image>> lackFrames() {
  const Px ink{60, 25, 0, 255}, white{255, 255, 255, 255};
  std::vector<std::pair<std::string, Image>> frames;
  frames.emplace_back("table_action_btn_green.png", roundFace(110, Px{60, 170, 80, 255}));
  const std::pair<const char*, const char*> suits[] = {{"wan", "万"}, {"tiao", "条"}, {"tong", "筒"}};
  for (const auto& [name, word] : suits) {
    frames.emplace_back(std::string("table_action_btn_") + name + ".png", outlinedWord(word, 64, white, 4, ink));
    Image mark(44, 44);
    fillEllipse(mark, 22, 22, 21, 21, Px{250, 214, 120, 255});
    fillEllipse(mark, 22, 22, 18, 18, Px{150, 40, 30, 255});
    mark.blendFrom(outlinedWord(word, 26, white, 1, ink), 7, 5);
    frames.emplace_back(std::string("table_action_s_") + name + ".png", mark);
  }
  for (int ring = 1; ring <= 2; ++ring) {
    const int side = 60 + ring * 20;
    Image flash(side, side);
    fillEllipse(flash, side / 2.0, side / 2.0, side / 2.0, side / 2.0, Px{255, 240, 160, 200});
    fillEllipse(flash, side / 2.0, side / 2.0, side / 2.0 - 6, side / 2.0 - 6, Px{0, 0, 0, 0});
    frames.emplace_back("table_action_btn_dingque_grow_" + std::to_string(ring) + ".png", flash);
  }
  frames.emplace_back("table_word_dingquz.png", outlinedWord("定缺中", 36, Px{255, 230, 120, 255}, 2, ink));
  Image dot(12, 12);
  fillEllipse(dot, 6, 6, 5, 5, Px{255, 230, 120, 255});
  frames.emplace_back("table_word_dian.png", dot);
  return frames;
}

void writeClaimArt() {
  const Px ink{70, 30, 0, 255}, white{255, 255, 255, 255};
  const int side = 110;  // inside the 140-point touch area, so the row's last face ends on the edge
  std::vector<std::pair<std::string, Image>> frames = {
      {"table_action_btn_yellow.png", roundFace(side, Px{246, 190, 40, 255})},
      {"table_action_btn_red.png", roundFace(side, Px{214, 52, 40, 255})},
      {"table_action_btn_gray.png", roundFace(side, Px{140, 140, 140, 255})},
  };
  const std::pair<const char*, const char*> icons[] = {{"chi", "吃"},   {"peng", "碰"},   {"gang", "杠"}, {"ting", "听"},
                                                       {"jiabei", "加倍"}, {"hu", "胡"}, {"qi", "过"}, {"fanhui", "返回"}};
  for (const auto& [name, word] : icons) {
    const int size = std::string(word).size() > 3 ? 32 : 56;
    frames.emplace_back(std::string("table_action_btn_") + name + ".png", outlinedWord(word, size, white, 4, ink));
  }
  frames.emplace_back("table_action_mjgrow_chi.png", cellFrame(185, 100, Px{255, 220, 90, 255}));
  frames.emplace_back("table_action_mjgrow_gang.png", cellFrame(185, 100, Px{255, 140, 60, 255}));
  Image buttonBed(380, 78);
  fillRound(buttonBed, 0, 0, 380, 78, 30, Px{20, 40, 30, 200});
  frames.emplace_back("table_deposit_btn_bg.png", buttonBed);
  for (auto& frame : lackFrames()) frames.push_back(std::move(frame));
  writeAtlas(gRes / "texture/table_action.plist", frames);

  Image cell(185, 100);
  fillRound(cell, 0, 0, 185, 100, 14, Px{250, 244, 224, 255});
  fs::create_directories(gRes / "image/table");
  cell.savePng((gRes / "image/table/table_action_mjbg.png").string());
  Image bar(64, 64, Px{10, 30, 20, 190});
  bar.fillRect(0, 0, 64, 3, Px{250, 210, 90, 255});
  bar.savePng((gRes / "image/table/table_deposit_bg.png").string());
}

// The words that play at a seat: name, text, fill.
struct ActionWord {
  const char* name;
  const char* text;
  Px fill;
};
const ActionWord kActionWords[] = {
    {"chi", "吃", {120, 230, 120, 255}},       {"peng", "碰", {110, 200, 255, 255}},
    {"gang", "杠", {255, 200, 60, 255}},       {"angang", "暗杠", {255, 200, 60, 255}},
    {"ting", "听", {255, 160, 220, 255}},      {"tianting", "天听", {255, 160, 220, 255}},
    {"jiabei", "加倍", {255, 120, 60, 255}},   {"hu", "胡", {255, 80, 60, 255}},
    {"zimo", "自摸", {255, 80, 60, 255}},      {"dianpao", "点炮", {200, 200, 200, 255}},
    {"repao", "热炮", {255, 80, 60, 255}},     {"dianrepao", "点热炮", {200, 200, 200, 255}},
    {"qianggh", "抢杠胡", {255, 80, 60, 255}}, {"chongfengji", "冲锋鸡", {255, 230, 90, 255}},
};

// A layout of one picture that pops in large, settles, holds and fades: 45 frames at 60 a second.
Table wordLayout(const std::string& image) {
  auto track = [](const char* property, Table frames) {
    return Table{{"node", "word"}, {"property", property}, {"frames", std::move(frames)}};
  };
  auto key = [](int frame, Table value) { return Table{{"frame", frame}, {"value", std::move(value)}}; };
  Table tracks = Table::array();
  tracks.push_back(track("scale", Table::array({key(0, 2.2), key(8, 0.9), key(12, 1.0), key(36, 1.0), key(45, 1.15)})));
  tracks.push_back(track("opacity", Table::array({key(0, 0), key(6, 255), key(34, 255), key(45, 0)})));
  Table word = {{"kind", "Sprite"}, {"name", "word"}, {"image", image}, {"anchor", Table::array({0.5, 0.5})}};
  return Table{{"root", {{"kind", "Node"}, {"name", "root"}, {"children", Table::array({word})}}},
               {"timeline",
                {{"frameRate", 60},
                 {"duration", 45},
                 {"animations", Table::array({Table{{"name", "play"}, {"from", 0}, {"to", 45}}})},
                 {"tracks", tracks}}}};
}

void writeLayout(const fs::path& file, const Table& layout) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << layout.dump(1) << "\n";
}

void writeActionWords() {
  fs::create_directories(gRes / "image/table/fonts");
  for (const ActionWord& w : kActionWords) {
    const std::string name = std::string("node_table_") + w.name + "_fonts";
    const std::string image = "image/table/fonts/" + name + ".png";
    outlinedWord(w.text, 96, w.fill, 7, Px{60, 20, 10, 255}).savePng((gRes / image).string());
    writeLayout(gRes / "ccs/app/anims" / (name + ".json"), wordLayout(image));
  }
}

// The burst behind the concealed-kong word: a golden ring that grows and fades, 40 frames.
void writeAnGangBurst() {
  Image ring(220, 220);
  fillEllipse(ring, 110, 110, 110, 110, Px{255, 210, 80, 200});
  fillEllipse(ring, 110, 110, 90, 90, Px{255, 240, 180, 90});
  fillEllipse(ring, 110, 110, 70, 70, Px{0, 0, 0, 0});
  const std::string image = "image/table/fonts/node_table_angang_burst.png";
  ring.savePng((gRes / image).string());
  Table layout = wordLayout(image);
  Table& timeline = layout["timeline"];
  timeline["duration"] = 40;
  timeline["animations"][0]["to"] = 40;
  timeline["tracks"] = Table::array(
      {Table{{"node", "word"}, {"property", "scale"}, {"frames", Table::array({Table{{"frame", 0}, {"value", 0.3}}, Table{{"frame", 40}, {"value", 1.6}}})}},
       Table{{"node", "word"}, {"property", "opacity"}, {"frames", Table::array({Table{{"frame", 0}, {"value", 255}}, Table{{"frame", 40}, {"value", 0}}})}}});
  writeLayout(gRes / "ccs/app/anims/node_table_angang.json", layout);
}


// ---------------------------------------------------------------- result banners

// The pictures of the win, tie and lose banners: outlined result words, a wing banner, a tile, the
// glows, the sparks' streak; the front glow is an image file of its own (PNG data under the name
// the table reads). And the ready mark's word.
void writeResultArt() {
  const Px gold{255, 214, 80, 255}, ink{110, 40, 0, 255}, grey{200, 205, 215, 255};
  auto glow = [](int side, Px colour) { return glowBar(side, side, colour); };
  auto banner = [](int w, int h, Px colour) {
    Image img(w, h);
    fillRound(img, 0, 0, w, h, h / 2, Px{colour.r, colour.g, colour.b, 120});
    fillRound(img, 8, 8, w - 16, h - 16, h / 2 - 8, colour);
    return img;
  };
  Image tile(60, 80);
  fillRound(tile, 0, 0, 60, 80, 8, Px{30, 110, 70, 255});
  fillRound(tile, 3, 3, 54, 64, 6, Px{250, 246, 230, 255});
  drawText(tile, "中", 36, Px{200, 40, 30, 255}, 30, 35);
  writeAtlas(gRes / "anims/win_anim.plist",
             {{"jiesuan_sl_back_grow.png", glow(420, Px{255, 220, 120, 200})},
              {"jiesuan_sl_chib.png", banner(620, 150, Px{200, 60, 30, 235})},
              {"jiesuan_majiang.png", tile},
              {"jiesuan_sl_fonts_sheng.png", outlinedWord("胜", 110, gold, 6, ink)},
              {"jiesuan_sl_fonts_li.png", outlinedWord("利", 110, gold, 6, ink)}});
  Image half = banner(300, 150, Px{40, 120, 160, 235});
  writeAtlas(gRes / "anims/draw_anim.plist",
             {{"jiesuan_pj_back_grow.png", glow(420, Px{150, 220, 255, 200})},
              {"jiesuan_pj_top_grow.png", glow(260, Px{220, 245, 255, 160})},
              {"jiesuan_pj_chib_left.png", half},
              {"jiesuan_pj_chib_right.png", mirrored(half)},
              {"jiesuan_pj_fonts_ping.png", outlinedWord("平", 110, Px{220, 245, 255, 255}, 6, Px{20, 60, 90, 255})},
              {"jiesuan_pj_fonts_ju.png", outlinedWord("局", 110, Px{220, 245, 255, 255}, 6, Px{20, 60, 90, 255})}});
  writeAtlas(gRes / "anims/lost_anim.plist",
             {{"jiesuan_sb_grow.png", glow(400, Px{160, 170, 200, 180})},
              {"jiesuan_sb_chib.png", banner(600, 150, Px{70, 75, 90, 235})},
              {"jiesuan_sb_fonts.png", outlinedWord("失败", 110, grey, 6, Px{30, 30, 40, 255})}});
  fs::create_directories(gRes / "image/fonts");
  glow(260, Px{255, 230, 160, 150}).savePng((gRes / "image/fonts/fonts_grow.jpg").string());

  // The sparks' streak, stretched by each burst.
  fs::create_directories(gRes / "particle");
  glowBar(10, 40, Px{255, 236, 150, 255}).savePng((gRes / "particle/gain_lizi.png").string());

  // The ready mark beside a head.
  writeAtlas(gRes / "texture/table_ready.plist",
             {{"table_word_zhunbei.png", outlinedWord("准备", 30, Px{255, 230, 120, 255}, 3, Px{90, 40, 0, 255})}});
}

// ---------------------------------------------------------------- the settlement screen

// The arena standings' pieces: the versus mark, the team totals' yellow and red plates, the
// table-won flag, the row's expand arrow (pointing up; turned for down) and the panel's two titles.
void addStandingsArt(std::vector<std::pair<std::string, Image>>& frames) {
  const Px gold{255, 214, 90, 255}, ink{60, 20, 10, 255};
  Image pk = outlinedWord("VS", 34, Px{255, 120, 60, 255}, 3, Px{80, 10, 0, 255});
  frames.emplace_back("table_settle_icon_pk.png", pk);
  const auto totalPlate = [](Px rim, Px fill) {
    Image img(180, 40);
    fillRound(img, 0, 0, 180, 40, 18, rim);
    fillRound(img, 2, 2, 176, 36, 16, fill);
    return img;
  };
  frames.emplace_back("table_settle_yellow.png", totalPlate(Px{214, 160, 60, 255}, Px{132, 84, 20, 255}));
  frames.emplace_back("table_settle_red.png", totalPlate(Px{110, 20, 10, 255}, Px{200, 50, 36, 255}));
  Image flag(44, 36);
  fillRound(flag, 0, 0, 44, 36, 8, Px{120, 20, 10, 255});
  fillRound(flag, 2, 2, 40, 32, 7, Px{220, 50, 40, 255});
  drawText(flag, "胜", 24, gold, 22, 18);
  frames.emplace_back("table_settle_jb_sl.png", flag);
  Image arrow(44, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 44; ++x) {
      const double half = (y + 0.5) * 0.75;  // a wedge widening downwards: the tip at the top
      const double dx = std::abs(x + 0.5 - 22);
      if (dx <= half && dx >= half - 9) arrow.setPixel(x, y, y > 26 ? Px{150, 96, 20, 255} : gold);
    }
  frames.emplace_back("btn_jt_shang.png", arrow);
  frames.emplace_back("alert_title_f_jk.png", outlinedWord("实时战况", 40, gold, 3, ink));
  frames.emplace_back("alert_title_f_js.png", outlinedWord("最终战况", 40, gold, 3, ink));
}

// The card face, the result bands and words, the head frame and glow, the hold hint, the streak
// flag's word and the words of the detail's totals.
void writeSettleArt() {
  const Px gold{255, 214, 90, 255}, ink{60, 20, 10, 255};
  std::vector<std::pair<std::string, Image>> frames;
  Image card(270, 420);
  fillRound(card, 0, 0, 270, 420, 18, Px{232, 196, 120, 255});
  fillRound(card, 3, 3, 264, 414, 16, Px{28, 62, 66, 240});
  frames.emplace_back("table_settle_cell_bg.png", card);
  auto band = [](Px colour) {
    Image img(250, 64);
    fillRound(img, 0, 0, 250, 64, 14, Px{255, 240, 200, 255});
    fillRound(img, 2, 2, 246, 60, 13, colour);
    return img;
  };
  frames.emplace_back("table_settle_win_red.png", band(Px{196, 52, 40, 255}));
  frames.emplace_back("table_settle_lost_blue.png", band(Px{44, 92, 170, 255}));
  frames.emplace_back("table_settle_pj_green.png", band(Px{46, 140, 80, 255}));
  frames.emplace_back("table_settle_win_fonts.png", outlinedWord("胜利", 40, gold, 3, ink));
  frames.emplace_back("table_settle_lost_fonts.png", outlinedWord("失败", 40, Px{170, 210, 255, 255}, 3, Px{10, 30, 70, 255}));
  frames.emplace_back("table_settle_pj_fonts.png", outlinedWord("平局", 40, Px{190, 255, 190, 255}, 3, Px{10, 50, 20, 255}));
  Image head(134, 134);
  fillRound(head, 0, 0, 134, 134, 16, Px{240, 200, 110, 255});
  fillRound(head, 5, 5, 124, 124, 12, Px{0, 0, 0, 0});
  frames.emplace_back("table_settle_head.png", head);
  Image glow(138, 138);
  fillRound(glow, 0, 0, 138, 138, 18, Px{255, 236, 120, 200});
  fillRound(glow, 6, 6, 126, 126, 14, Px{0, 0, 0, 0});
  frames.emplace_back("table_settle_head_grow.png", glow);
  // A fingertip pressing down, drawn under the hint's text.
  Image finger(44, 28);
  fillEllipse(finger, 22, 14, 22, 14, Px{109, 255, 242, 90});
  fillEllipse(finger, 22, 14, 10, 8, Px{109, 255, 242, 230});
  frames.emplace_back("table_settle_dw_zw.png", finger);
  frames.emplace_back("table_settle_shengli_text.png", outlinedWord("连胜", 24, gold, 2, ink));
  const std::pair<const char*, const char*> words[] = {{"bjmhp", "本局没胡牌"}, {"hj", "合  计"}, {"gong", "共  计"},
                                                       {"fan", "番"},        {"jb", "加倍"},     {"pjrw", "牌局任务"},
                                                       {"ghl", "共胡了"},    {"zm", "自摸"},     {"dp", "点炮"}};
  for (const auto& [name, word] : words)
    frames.emplace_back(std::string("table_settle_fonts_") + name + ".png", outlinedWord(word, 30, gold, 2, ink));
  Image box(275, 70);
  fillRound(box, 0, 0, 275, 70, 16, Px{12, 34, 36, 220});
  frames.emplace_back("table_settle_02.png", box);
  addStandingsArt(frames);
  writeAtlas(gRes / "texture/table_settle.plist", frames);
}

// The number images: each digit, the unit words, the signs and the times sign, in one colour per
// atlas, named prefix + character as the number markup asks.
void writeNumberAtlas(const std::string& atlas, const std::string& prefix, int size, Px fill, Px outline,
                      bool withLetters = false) {
  std::vector<std::pair<std::string, Image>> frames;
  for (int d = 0; d <= 9; ++d) frames.emplace_back(prefix + std::to_string(d) + ".png", outlinedWord(std::to_string(d), size, fill, 3, outline));
  const std::pair<const char*, const char*> signs[] = {{"qian", "千"}, {"wan", "万"}, {"yi", "亿"}, {"jiahao", "+"}, {"jianhao", "-"}, {"X", "x"}};
  for (const auto& [name, text] : signs) frames.emplace_back(prefix + name + ".png", outlinedWord(text, size, fill, 3, outline));
  // The letters of the heads' VIP badge ("VIP" and the level).
  if (withLetters) {
    for (const char* letter : {"v", "i", "p"}) {
      std::string upper(letter);
      upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
      frames.emplace_back(prefix + letter + ".png", outlinedWord(upper, size, fill, 3, outline));
    }
  }
  writeAtlas(gRes / ("texture/" + atlas + ".plist"), frames);
}

// The three VIP crowns (silver, gold, diamond) with the line drawn under each, and the ray of the
// level-up effect.
void addVipCrowns(std::vector<std::pair<std::string, Image>>& frames) {
  const Px bodies[] = {{200, 210, 224, 255}, {250, 196, 60, 255}, {120, 210, 255, 255}};
  const Px stones[] = {{150, 90, 220, 255}, {220, 40, 40, 255}, {255, 255, 255, 255}};
  for (int i = 0; i < 3; ++i) {
    Image crown(96, 80);
    for (int y = 14; y < 66; ++y)
      for (int x = 8; x < 88; ++x) {
        const double t = (x - 8) / 80.0;
        const double top = 14 + 24 * std::abs(std::sin(t * M_PI * 2));
        if (y >= top) crown.setPixel(x, y, y > 58 ? Px{140, 90, 30, 255} : bodies[i]);
      }
    for (int k = 0; k < 3; ++k) fillEllipse(crown, 8 + k * 40, 14, 7, 7, stones[i]);
    fillRound(crown, 10, 60, 76, 12, 5, Px{255, 226, 130, 255});
    const std::string n = "0" + std::to_string(i + 1);
    frames.emplace_back("vip_icon_" + n + ".png", crown);
    Image line(100, 12);
    fillRound(line, 0, 0, 100, 12, 6, bodies[i]);
    frames.emplace_back("vip_icon_line_" + n + ".png", line);
  }
  Image ray(480, 110);
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 480; ++x) {
      // The effect turns the rays about their lower right corner: widest and faintest far from it.
      const double out = (480 - x) / 480.0;
      if (109 - y < 110 * out) ray.setPixel(x, y, Px{255, 236, 150, static_cast<unsigned char>(190 * (1 - out) + 60)});
    }
  frames.emplace_back("vip_grow.png", ray);
}

// The plate behind the heads' VIP badge: a dark red ribbon with a gold rim.
void writeVipBadge() {
  std::vector<std::pair<std::string, Image>> frames;
  Image badge(150, 56);
  fillRound(badge, 0, 0, 150, 56, 20, Px{255, 214, 90, 255});
  fillRound(badge, 4, 4, 142, 48, 17, Px{150, 30, 30, 255});
  frames.emplace_back("vip_head_bg.png", badge);
  addVipCrowns(frames);
  writeAtlas(gRes / "texture/vip.plist", frames);
}

void writeSettleDigits() {
  const Px yellow{255, 222, 70, 255}, brown{90, 40, 0, 255}, blue{120, 200, 255, 255}, navy{10, 30, 80, 255};
  writeNumberAtlas("fonts_yellow", "fonts_yellow_", 30, yellow, brown);
  writeNumberAtlas("fonts_blue", "fonts_blue_", 30, blue, navy);
  writeNumberAtlas("jiesuan_num_yellow", "jiesuan_num_yellow_", 34, yellow, brown, true);
}

// ---------------------------------------------------------------- the settlement detail

// The detail panel's frame, the plates behind its pattern cells and totals and the words its
// totals add (its close button is the common one of the button atlas); each picture at the size the panel shows it, so no stretching blurs it.
void writeSettleDetailArt() {
  const Px gold{255, 214, 90, 255}, ink{60, 20, 10, 255}, rim{232, 196, 120, 255};
  std::vector<std::pair<std::string, Image>> frames;
  Image frame(750, 410);
  fillRound(frame, 0, 0, 750, 410, 20, rim);
  fillRound(frame, 4, 4, 742, 402, 17, Px{24, 56, 60, 245});
  frames.emplace_back("table_settle_frame_02.png", frame);
  Image plate(656, 140);
  fillRound(plate, 0, 0, 656, 140, 8, Px{10, 30, 32, 230});
  frames.emplace_back("table_settle_04.png", plate);
  frames.emplace_back("table_settle_fonts_ci.png", outlinedWord("次", 30, gold, 2, ink));
  frames.emplace_back("fonts_yellow_chenghao.png", outlinedWord("×", 60, Px{255, 222, 70, 255}, 3, Px{90, 40, 0, 255}));
  writeAtlas(gRes / "texture/table_settle_detail.plist", frames);

  fs::create_directories(gRes / "image/alert");
  Image band(722, 163);
  fillRound(band, 0, 0, 722, 163, 14, Px{120, 84, 40, 255});
  fillRound(band, 3, 3, 716, 157, 12, Px{40, 28, 16, 240});
  band.savePng((gRes / "image/alert/alert_frame_03.png").string());
  Image cell(244, 30);
  fillRound(cell, 0, 0, 244, 30, 12, Px{200, 160, 100, 255});
  fillRound(cell, 2, 2, 240, 26, 11, Px{246, 228, 190, 255});
  cell.savePng((gRes / "image/alert/alert_public_l_02.png").string());
}

// The blood-battle head flame: tongues of fire around a head, flickering over 13 frames; the
// frame is larger than a head so the fire shows around the avatar it sits behind.
void writeXueZhanFlame() {
  std::vector<std::pair<std::string, Image>> frames;
  const Px red{220, 50, 20, 200}, orange{255, 140, 30, 220}, yellow{255, 225, 90, 230};
  for (int i = 1; i <= 13; ++i) {
    Image flame(130, 150);
    const double phase = 2 * 3.14159265358979 * (i - 1) / 13.0;
    fillEllipse(flame, 65, 82, 60, 62, red);
    for (int t = 0; t < 7; ++t) {
      // Each tongue rises and falls on its own beat around the top half of the ring.
      const double x = 12 + t * 17.7;
      const double lift = 18 + 14 * std::sin(phase + t * 1.7);
      const double centre = 63 - std::abs(t - 3) * 5 - lift / 2;
      fillEllipse(flame, x, centre, 11, 16 + lift / 2, orange);
      fillEllipse(flame, x, centre + 8, 6, 8 + lift / 4, yellow);
    }
    fillEllipse(flame, 65, 84, 54, 56, orange);
    fillEllipse(flame, 65, 86, 48, 50, yellow);
    char name[64];
    std::snprintf(name, sizeof name, "anims_xuezhan_flame_%02d.png", i);
    frames.emplace_back(name, flame);
  }
  fs::create_directories(gRes / "anims");
  writeAtlas(gRes / "anims/anims_xuezhan_flame.plist", frames);
}

// ---------------------------------------------------------------- two-player task and void-suit glow

// The picker's glow: a ring that grows over frames 1 to 10 and shimmers over 11 to 17, and the
// soft disc that pulses above it.
void writeLackGlow() {
  std::vector<std::pair<std::string, Image>> frames;
  for (int i = 1; i <= 17; ++i) {
    const double grow = i <= 10 ? i / 10.0 : 1.0 - 0.04 * ((i - 11) % 3);
    Image glow(150, 150);
    const double r = 70 * grow;
    fillEllipse(glow, 75, 75, r, r, Px{255, 220, 90, 150});
    fillEllipse(glow, 75, 75, std::max(0.0, r - 10), std::max(0.0, r - 10), Px{0, 0, 0, 0});
    char name[64];
    std::snprintf(name, sizeof name, "anims_table_action_grow_%02d.png", i);
    frames.emplace_back(name, glow);
  }
  Image disc(140, 140);
  fillEllipse(disc, 70, 70, 66, 66, Px{255, 250, 200, 160});
  frames.emplace_back("anims_table_action_grow2.png", disc);
  fs::create_directories(gRes / "anims");
  writeAtlas(gRes / "anims/anims_table_action_grow.plist", frames);
}

// The hand-task panel: its board and title, the chow/peng/kong/win icons, the done flag, the help
// button and the tip's frame; the multiple's digits; the doubling mark's words and digits.
void writeTaskArt() {
  const Px teal{90, 220, 213, 255}, ink{10, 40, 40, 255}, gold{255, 214, 90, 255}, white{255, 255, 255, 255};
  fs::create_directories(gRes / "image/table");
  fs::create_directories(gRes / "image/renwu");
  Image board(250, 230);
  fillRound(board, 0, 0, 250, 230, 18, Px{232, 196, 120, 255});
  fillRound(board, 4, 4, 242, 222, 15, Px{16, 44, 50, 235});
  board.savePng((gRes / "image/table/table_renwulan.png").string());
  outlinedWord("牌局任务", 28, gold, 3, ink).savePng((gRes / "image/table/table_task_paijurenwu.png").string());
  const std::pair<const char*, const char*> icons[] = {{"chi", "吃"}, {"peng", "碰"}, {"gang", "杠"}, {"hu", "胡"}};
  for (const auto& [name, word] : icons) {
    Image icon(56, 56);
    fillEllipse(icon, 28, 28, 27, 27, gold);
    fillEllipse(icon, 28, 28, 23, 23, Px{150, 50, 30, 255});
    icon.blendFrom(outlinedWord(word, 32, white, 1, ink), 10, 6);
    icon.savePng((gRes / (std::string("image/renwu/renwu_") + name + ".png")).string());
  }
  std::vector<std::pair<std::string, Image>> frames;
  Image reach(56, 56);
  fillEllipse(reach, 28, 28, 27, 27, Px{60, 170, 80, 255});
  reach.blendFrom(outlinedWord("达成", 20, white, 1, ink), 7, 14);
  frames.emplace_back("table_renwulan_reach.png", reach);
  Image help(44, 44);
  fillEllipse(help, 22, 22, 21, 21, teal);
  help.blendFrom(outlinedWord("?", 30, white, 2, ink), 12, 2);
  frames.emplace_back("table_renwulan_wenhao.png", help);
  Image tip(62, 22);
  fillRound(tip, 0, 0, 62, 22, 8, Px{232, 196, 120, 255});
  fillRound(tip, 2, 2, 58, 18, 7, Px{20, 30, 34, 240});
  frames.emplace_back("table_wenhao_frame.png", tip);
  writeAtlas(gRes / "texture/table_task.plist", frames);
  writeNumberAtlas("renwu_num_font", "renwu_num_", 30, gold, ink);

  std::vector<std::pair<std::string, Image>> words;
  for (const auto& [prefix, fill] : {std::pair{"table_word_num_y_", gold}, std::pair{"table_word_num_b_", teal}}) {
    for (int d = 0; d <= 9; ++d) {
      words.emplace_back(prefix + std::to_string(d) + ".png", outlinedWord(std::to_string(d), 26, fill, 2, ink));
    }
    words.emplace_back(std::string(prefix) + "jiahao.png", outlinedWord("+", 26, fill, 2, ink));
    words.emplace_back(std::string(prefix) + "jianhao.png", outlinedWord("-", 26, fill, 2, ink));
  }
  // The units of large gold amounts (awards and the treasure chest's counts).
  for (const auto& [unit, word] : {std::pair{"wan", "万"}, std::pair{"yi", "亿"}, std::pair{"qian", "千"}})
    words.emplace_back(std::string("table_word_num_y_") + unit + ".png", outlinedWord(word, 22, gold, 2, ink));
  words.emplace_back("table_word_jiabei.png", outlinedWord("加倍", 24, gold, 2, ink));
  words.emplace_back("table_word_ci.png", outlinedWord("次", 24, gold, 2, ink));
  writeAtlas(gRes / "texture/table_word_num.plist", words);
}


// ---------------------------------------------------------------- Sichuan marks and effects

// The top-up, give-up and win-end words, the amount backgrounds, the check words, and the pictures
// of the wind, rain, ripple and blood-battle effects.
void writeSiChuanArt() {
  const Px ink{60, 20, 10, 255};
  std::vector<std::pair<std::string, Image>> frames;
  frames.emplace_back("table_word_czz.png", outlinedWord("充值中", 36, Px{255, 230, 120, 255}, 2, ink));
  frames.emplace_back("table_word_renshu.png", outlinedWord("认输", 40, Px{200, 200, 200, 255}, 2, ink));
  frames.emplace_back("table_word_hupai.png", outlinedWord("胡牌", 40, Px{255, 210, 60, 255}, 2, ink));
  frames.emplace_back("table_word_chz.png", outlinedWord("查花猪", 56, Px{255, 200, 60, 255}, 3, ink));
  frames.emplace_back("table_word_cdj.png", outlinedWord("查大叫", 56, Px{255, 200, 60, 255}, 3, ink));
  for (const auto& [name, fill] : {std::pair{"table_fonts_num_bg.png", Px{150, 60, 20, 200}},
                                   std::pair{"table_fonts_num_bg_2.png", Px{20, 60, 90, 200}}}) {
    Image bg(161, 41);
    fillRound(bg, 0, 0, 161, 41, 18, fill);
    frames.emplace_back(name, bg);
  }
  writeAtlas(gRes / "texture/table_sichuan.plist", frames);

  fs::create_directories(gRes / "image/table/anims");
  Image wind(420, 200);
  for (int i = 0; i < 5; ++i) fillRound(wind, 20 + i * 12, 30 + i * 30, 380 - i * 24, 14, 7, Px{210, 240, 255, 170});
  wind.blendFrom(outlinedWord("刮风", 64, Px{230, 250, 255, 255}, 3, Px{30, 80, 120, 255}), 130, 50);
  wind.savePng((gRes / "image/table/anims/xuezhan_gfeng.png").string());
  Image rain(762, 340);
  for (int i = 0; i < 60; ++i) fillRound(rain, (i * 131) % 750, (i * 71) % 300, 3, 36, 1, Px{180, 220, 255, 150});
  rain.blendFrom(outlinedWord("下雨", 64, Px{220, 240, 255, 255}, 3, Px{30, 60, 120, 255}), 316, 130);
  rain.savePng((gRes / "image/table/anims/xuezhan_xiayu.png").string());
  Image ripple(80, 40);
  fillEllipse(ripple, 40, 20, 39, 19, Px{200, 230, 255, 180});
  fillEllipse(ripple, 40, 20, 33, 14, Px{0, 0, 0, 0});
  ripple.savePng((gRes / "image/table/anims/xuezhan_shuiwen.png").string());
  outlinedWord("血战到底", 80, Px{255, 80, 60, 255}, 4, Px{60, 0, 0, 255})
      .savePng((gRes / "image/table/anims/xuezhan_xzdd.png").string());
}

}  // namespace

// ---------------------------------------------------------------- Sichuan and Guiyang settlement words

// The words the Sichuan-family and Guiyang totals spell in pictures: won (gold) and lost (blue)
// with their currency units, and the darker strip of a line the seat paid.
void writeVariantSettleWords() {
  const Px gold{255, 214, 90, 255}, ink{60, 20, 10, 255}, blue{150, 205, 255, 255}, navy{10, 30, 80, 255};
  std::vector<std::pair<std::string, Image>> frames;
  const std::pair<const char*, const char*> won[] = {{"yin", "赢"}, {"jinb", "金币"}, {"jind", "金豆"}};
  for (const auto& [name, word] : won)
    frames.emplace_back(std::string("table_settle_fonts_") + name + ".png", outlinedWord(word, 30, gold, 2, ink));
  const std::pair<const char*, const char*> lost[] = {{"gong2", "共"}, {"shu", "输"}, {"jinb2", "金币"}, {"jind2", "金豆"}};
  for (const auto& [name, word] : lost)
    frames.emplace_back(std::string("table_settle_fonts_") + name + ".png", outlinedWord(word, 30, blue, 2, navy));
  writeAtlas(gRes / "texture/table_settle_words.plist", frames);
  Image strip(244, 30);
  fillRound(strip, 0, 0, 244, 30, 12, Px{90, 110, 118, 255});
  fillRound(strip, 2, 2, 240, 26, 11, Px{168, 186, 192, 255});
  strip.savePng((gRes / "image/alert/alert_public_l_03.png").string());
}

// The Guiyang settlement's turned chicken tile: a glow behind it and the large tile frame; the
// faces "majiang_1_<rank><suit>.png" it shows are the table's own, of the tile-face atlas.
void writeChickenTileArt() {
  std::vector<std::pair<std::string, Image>> frames;
  Image glow(170, 170);
  for (int ring = 0; ring < 8; ++ring) {
    const double r = 85 - ring * 6;
    fillEllipse(glow, 85, 85, r, r, Px{255, 236, 120, static_cast<unsigned char>(20 + ring * 14)});
  }
  frames.emplace_back("anims_chicken_zj_grow1.png", glow);
  // The chicken dialog's side seats show their tiles lying, wider than high.
  Image sideGlow(150, 124);
  for (int ring = 0; ring < 8; ++ring) {
    const double rx = 75 - ring * 5.5, ry = 62 - ring * 4.5;
    fillEllipse(sideGlow, 75, 62, rx, ry, Px{255, 236, 120, static_cast<unsigned char>(20 + ring * 14)});
  }
  frames.emplace_back("anims_chicken_zj_grow2.png", sideGlow);
  Image frame(36, 46);
  fillRound(frame, 0, 0, 36, 46, 6, Px{46, 120, 84, 255});
  fillRound(frame, 2, 1, 32, 40, 5, Px{250, 246, 232, 255});
  frames.emplace_back("table_settle_mj.png", frame);
  writeAtlas(gRes / "anims/anims_chicken_zj.plist", frames);
}

// ---------------------------------------------------------------- tutorial hand

// The glowing ring that pulses round the button the hand points at, drawn additively: eight frames
// of a ring that widens and fades.
std::vector<std::pair<std::string, Image>> tutorialRingFrames() {
  std::vector<std::pair<std::string, Image>> frames;
  constexpr int side = 140;
  for (int k = 0; k < 8; ++k) {
    const double radius = 50 + k * 2.5, strength = 230.0 * (1 - k / 9.0);
    Image img(side, side);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const double d = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0);
        const double a = strength * std::max(0.0, 1 - std::abs(d - radius) / 7);
        if (a > 0) img.setPixel(x, y, Px{255, 232, 130, static_cast<unsigned char>(a)});
      }
    char name[32];
    std::snprintf(name, sizeof name, "table_btn_a_grow_%02d.png", k + 1);
    frames.emplace_back(name, img);
  }
  return frames;
}

void writeTutorialHandArt() {
  fs::create_directories(gRes / "image/guide");
  pointingHand(false).savePng((gRes / "image/guide/guide_zy_h_01.png").string());
  pointingHand(true).savePng((gRes / "image/guide/guide_zy_h_02.png").string());
  writeAtlas(gRes / "anims/table_btn_a_grow.plist", tutorialRingFrames());
}

// ---------------------------------------------------------------- lobby settings and text dialogs

// The settings and rule pages' panel, the feedback box's frame, the About page's logo and the
// settings window's title word.
void writeSystemDialogArt() {
  fs::create_directories(gRes / "image/alert");
  // The rule pages stretch the panel by its row 236 and column 29, so it is that tall and wide with
  // room for the lower and right corners beyond them; the settings pages stretch its middle thirds.
  Image panel(60, 256);
  fillRound(panel, 0, 0, 60, 256, 16, Px{214, 170, 110, 255});
  fillRound(panel, 3, 3, 54, 250, 14, Px{250, 236, 204, 255});
  panel.savePng((gRes / "image/alert/alert_frame_04.png").string());
  Image box(80, 80);
  fillRound(box, 0, 0, 80, 80, 10, Px{180, 130, 80, 255});
  fillRound(box, 2, 2, 76, 76, 9, Px{255, 252, 244, 255});
  box.savePng((gRes / "image/alert/alert_frame_10.png").string());

  fs::create_directories(gRes / "image/setting");
  const Px ink{90, 36, 8, 255};
  Image logo(240, 130);
  fillRound(logo, 0, 0, 240, 130, 24, Px{200, 60, 40, 255});
  fillRound(logo, 5, 5, 230, 120, 20, Px{236, 96, 56, 255});
  Image word = outlinedWord("雀悦麻将", 44, Px{255, 232, 120, 255}, 3, ink);
  logo.blendFrom(word, (240 - word.width()) / 2, (130 - word.height()) / 2);
  logo.savePng((gRes / "image/setting/setting_logo.png").string());

  fs::create_directories(gRes / "image/subpage");
  outlinedWord("设  置", 40, Px{255, 236, 150, 255}, 3, ink).savePng((gRes / "image/subpage/subpage_fonts_shezhi.png").string());
}

void sheets::writeTableSheet(const std::filesystem::path& sourceDir) {
  gRes = fs::path(sourceDir) / "res";
  writeClaimArt();
  writeActionWords();
  writeAnGangBurst();
  writeEquip();
  writeCompassDigits();
  writeCompassMarks();
  writeTingPanel();
  writeBacks();
  writeFaces();
  writeMarks();
  writeTingFlags();
  writeResultArt();
  writeSettleArt();
  writeSettleDigits();
  writeVipBadge();
  writeSettleDetailArt();
  writeLackGlow();
  writeXueZhanFlame();
  writeTaskArt();
  writeSiChuanArt();
  writeVariantSettleWords();
  writeChickenTileArt();
  writeSystemDialogArt();
  writeTutorialHandArt();
}
