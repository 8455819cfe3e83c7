/*
 * Checks pictures drawn from a tile number or a file name. They are judged by counting dark or
 * light pixels, and the tile faces are also compared byte by byte to see that no two are alike.
 * The parsing of names is tested apart, through tables of names and expected results.
 */
#include "platform/render/TileFace.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/render/PlaceholderImage.h"
#include "support/TempDir.h"

namespace pf {
namespace {

// Pixels that are clearly ink, not ivory face nor rim.
int inkPixels(const Image& img) {
  int n = 0;
  for (int y = 4; y < img.height() - 4; ++y)
    for (int x = 4; x < img.width() - 4; ++x) {
      const auto p = img.pixel(x, y);
      // The sum of the channels measures darkness: a strong red, 255 + 0 + 0, is under 450 and
      // counts, while a light ivory near 750 does not.
      if (p.a == 255 && p.r + p.g + p.b < 450) ++n;
    }
  return n;
}

TEST(TileFaceTest, EveryTileHasItsOwnReadableFace) {
  std::set<std::vector<std::uint8_t>> distinct;
  // Room for 42 tiles in 3 rows of 14, each in a cell of 64 by 88 pixels.
  Image sheet(14 * 64, 3 * 88, {40, 110, 70, 255});
  for (int id = 1; id <= 42; ++id) {
    const Image face = TileFace::create(id);
    ASSERT_EQ(face.width(), TileFace::kDefaultWidth);
    ASSERT_EQ(face.height(), TileFace::kDefaultHeight);
    EXPECT_GT(inkPixels(face), 40) << "tile " << id << " shows no characters";
    // The key is the whole picture at four bytes a pixel, so two equal faces fall into one entry
    // and the count below misses 42.
    distinct.insert(std::vector<std::uint8_t>(face.data(), face.data() + face.width() * face.height() * 4));
    // Numbers start at 1, so id - 1 gives the cell: tile 15 goes to column 0 of row 1, at (2, 90).
    sheet.blendFrom(face, ((id - 1) % 14) * 64 + 2, ((id - 1) / 14) * 88 + 2);
  }
  EXPECT_EQ(distinct.size(), 42u);
  EXPECT_EQ(inkPixels(TileFace::create(0)), 0);  // no tile: a blank face
  sheet.savePng((testsupport::testOutputDir() / "tile_faces.png").string());
}

TEST(TileFaceTest, FrameNamesOfTileFacesGiveTheirTile) {
  // The suits follow one another in runs of nine: 5tiao is 9 + 5 = 14, 9tong is 18 + 9 = 27, and
  // dong comes next at 28. Names that do not match give 0, the number that draws a blank face.
  const std::pair<const char*, int> cases[] = {
      {"majiang_1_1wan.png", 1},    {"majiang_2_9wan.png", 9},     {"majiang_1_5tiao.png", 14},
      {"#majiang_12_9tong.png", 27}, {"majiang_1_dong.png", 28},    {"majiang_1_baiban.png", 34},
      {"majiang_3_juhua.png", 42},  {"majiang_1_.png", 0},         {"majiang_x_1wan.png", 0},
      {"majiang_1_0wan.png", 0},    {"majiang_1_10wan.png", 0},    {"majiang_1_1wan.jpg", 0},
      {"btn_ok.png", 0},            {"majiang_1_hong.png", 0},
  };
  for (const auto& [name, id] : cases) EXPECT_EQ(TileFace::tileIdForFrameName(name), id) << name;
}

TEST(PlaceholderImageTest, StemIsWrittenOnATintedBox) {
  // The stem drops directories with either slash, a leading # and the extension. A dot at the very
  // start begins no extension, and an empty name gives a question mark.
  const std::pair<const char*, const char*> stems[] = {
      {"res/image/bg_hall.png", "bg_hall"}, {"#btn_ok.png", "btn_ok"}, {"a\\b\\c.jpg", "c"},
      {"noext", "noext"},                   {".hidden", ".hidden"},    {"", "?"},
  };
  for (const auto& [name, stem] : stems) EXPECT_EQ(PlaceholderImage::stemOf(name), stem) << name;

  const Image a = PlaceholderImage::create("res/image/bg_hall.png");
  const Image b = PlaceholderImage::create("res/image/icon_gold.png");
  EXPECT_GE(a.width(), 64);
  EXPECT_EQ(a.height(), 64);
  EXPECT_NE(a.pixel(5, 5), b.pixel(5, 5));  // tinted by name
  int light = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y).r > 240 && a.pixel(x, y).g > 240) ++light;
  EXPECT_GT(light, 30) << "the stem's white letters are missing";
  a.savePng((testsupport::testOutputDir() / "placeholder_bg_hall.png").string());
}

}  // namespace
}  // namespace pf
