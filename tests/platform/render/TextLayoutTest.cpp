#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/render/Font.h"

namespace pf {
namespace {

int inkColumns(const Image& img, int x0, int x1) {
  int n = 0;
  for (int x = x0; x < x1; ++x)
    for (int y = 0; y < img.height(); ++y)
      if (img.pixel(x, y).a > 0) {
        ++n;
        break;
      }
  return n;
}

TEST(TextLayoutTest, CjkTextWrapsByCharacterAndLatinByWord) {
  TextStyle style;
  style.fontSize = 20;
  FontPtr font = FontCache::getInstance().get("", 20);
  ASSERT_TRUE(font) << "fonts-wqy-microhei must be installed";
  const int charW = font->measureWidth("东");
  style.wrapWidth = charW * 3 + charW / 2;
  EXPECT_EQ(TextLayout::breakLines("东南西北中发白", style), (std::vector<std::string>{"东南西", "北中发", "白"}));

  style.wrapWidth = font->measureWidth("hello wor");
  EXPECT_EQ(TextLayout::breakLines("hello world", style), (std::vector<std::string>{"hello", "world"}));
  EXPECT_EQ(TextLayout::breakLines("a\n\nb", TextStyle{}), (std::vector<std::string>{"a", "", "b"}));
}

TEST(TextLayoutTest, MeasureMatchesRenderAndOutlineWidens) {
  TextStyle style;
  style.fontSize = 24;
  const auto m = TextLayout::measure("东南西北", style);
  const auto r = TextLayout::render("东南西北", style);
  EXPECT_GT(m.width, 0);
  EXPECT_EQ(m.width, r.width);
  EXPECT_EQ(m.height, r.height);
  EXPECT_EQ(r.image.width(), r.width);

  style.outlineSize = 2;
  const auto outlined = TextLayout::render("东南西北", style);
  EXPECT_EQ(outlined.width, m.width + 4);
  EXPECT_EQ(outlined.height, m.height + 4);

  EXPECT_EQ(TextLayout::measure("", TextStyle{}).width, 0);
  EXPECT_EQ(TextLayout::measure("", TextStyle{}).height, 0);
}

TEST(TextLayoutTest, BoxFixesSizeAndAlignmentMovesTheInk) {
  struct Case {
    TextHAlignment align;
    bool inkLeft, inkRight;
  } cases[] = {{TextHAlignment::Left, true, false}, {TextHAlignment::Right, false, true}};
  for (const auto& c : cases) {
    TextStyle style;
    style.boxWidth = 300;
    style.boxHeight = 100;
    style.hAlign = c.align;
    style.vAlign = TextVAlignment::Center;
    const auto r = TextLayout::render("中", style);
    EXPECT_EQ(r.image.width(), 300);
    EXPECT_EQ(r.image.height(), 100);
    EXPECT_EQ(inkColumns(r.image, 0, 100) > 0, c.inkLeft);
    EXPECT_EQ(inkColumns(r.image, 200, 300) > 0, c.inkRight);
  }
}

TEST(TextLayoutTest, MissingFontFileFallsBackToTheDefaultFace) {
  TextStyle named;
  named.fontFile = "no/such/font.ttf";
  EXPECT_EQ(TextLayout::measure("中文", named).width, TextLayout::measure("中文", TextStyle{}).width);
}

}  // namespace
}  // namespace pf
