/*
 * Checks how text is broken into lines, measured and rendered. Wrap widths are measured with the
 * font itself, so the expected breaks need no pixel figures. Sizes are compared between measure,
 * render and the picture, and positions are judged by counting the columns that carry ink.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Font.h"

namespace pf {
namespace {

// Counts the columns from x0 up to but not including x1 that hold at least one pixel not fully
// transparent. The break leaves a column at its first such pixel, so none is counted twice.
// Callers keep x1 within the picture's width.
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
  // The size must equal style.fontSize, or the widths measured here would not be those the layout
  // wraps by.
  FontPtr font = FontCache::getInstance().get("", 20);
  ASSERT_TRUE(font) << "fonts-wqy-microhei must be installed";
  const int charW = font->measureWidth("东");
  // Room for three and a half characters: the fourth does not fit, so seven characters break as 3,
  // 3 and 1.
  style.wrapWidth = charW * 3 + charW / 2;
  EXPECT_EQ(TextLayout::breakLines("东南西北中发白", style), (std::vector<std::string>{"东南西", "北中发", "白"}));
  // A closing mark that does not fit starts no line: the character before it goes down with it.
  EXPECT_EQ(TextLayout::breakLines("东南西。北", style), (std::vector<std::string>{"东南", "西。北"}));
  // Here the comma is the third character and fits, so it ends the first line and nothing moves
  // down.
  EXPECT_EQ(TextLayout::breakLines("东南，西北中发", style), (std::vector<std::string>{"东南，", "西北中", "发"}));

  // Too narrow for the last two letters, so the line breaks at the space, which ends up in neither
  // line.
  style.wrapWidth = font->measureWidth("hello wor");
  EXPECT_EQ(TextLayout::breakLines("hello world", style), (std::vector<std::string>{"hello", "world"}));
  // With a default style the breaks come from the newlines, and two in a row give an empty line
  // between.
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
  // An outline of 2 pixels is added on both sides of the text: 2 + 2 = 4 in width and in height.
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
    // Left-aligned ink must show in the first 100 of the 300 columns and right-aligned ink in the
    // last 100; the opposite third must be empty.
    EXPECT_EQ(inkColumns(r.image, 0, 100) > 0, c.inkLeft);
    EXPECT_EQ(inkColumns(r.image, 200, 300) > 0, c.inkRight);
  }
}

// A box given only its width (height 0) wraps at that width and is as tall as its lines.
TEST(TextLayoutTest, ABoxOfWidthOnlyWrapsAndTakesTheTextsHeight) {
  FontPtr font = FontCache::getInstance().get("", 20);
  ASSERT_TRUE(font);
  TextStyle style;
  style.fontSize = 20;
  // Three and a half characters again, this time as the box's width with no wrapWidth set.
  style.boxWidth = font->measureWidth("东") * 3 + font->measureWidth("东") / 2;
  style.hAlign = TextHAlignment::Center;
  const auto r = TextLayout::render("东南西北中发白", style);
  EXPECT_EQ(r.lines, (std::vector<std::string>{"东南西", "北中发", "白"}));
  EXPECT_EQ(r.width, style.boxWidth);
  EXPECT_EQ(r.height, 3 * font->lineHeight());

  // A line shorter than the box is aligned within the box's width.
  style.boxWidth = 300;
  const auto one = TextLayout::render("白", style);
  EXPECT_EQ(one.image.width(), 300);
  EXPECT_EQ(one.image.height(), font->lineHeight());
  // The glyph is centred near column 150, so the first hundred columns are empty and the middle
  // hundred hold its ink.
  EXPECT_EQ(inkColumns(one.image, 0, 100), 0);
  EXPECT_GT(inkColumns(one.image, 100, 200), 0);
}

TEST(TextLayoutTest, MissingFontFileFallsBackToTheDefaultFace) {
  TextStyle named;
  named.fontFile = "no/such/font.ttf";
  EXPECT_EQ(TextLayout::measure("中文", named).width, TextLayout::measure("中文", TextStyle{}).width);
}

std::string repeated(const std::string& unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

// Whatever the text, box or size, the picture stays within the largest side, measure and render
// agree, and a text that does not fit is drawn from its start.
TEST(TextLayoutTest, HugeTextsDrawIntoABoundedPictureFromTheirStart) {
  constexpr int kSide = TextLayout::kMaxPictureSide;
  struct Case {
    const char* what;
    std::string text;
    int fontSize, wrapWidth, boxWidth, boxHeight;
    bool cut;
  };
  // The last value tells whether something was cut to fit the largest side. A wrap of 1,000,000 is
  // no cut, as the text goes on over further lines. The font size of a million is none either, yet
  // its picture must keep within the limit.
  const Case cases[] = {
      {"a short text", "东南西北", 24, 0, 0, 0, false},
      {"100,000 Latin characters on one line", std::string(100000, 'a'), 24, 0, 0, 0, true},
      {"100,000 CJK characters on one line", repeated("中", 100000), 24, 0, 0, 0, true},
      {"100,000 lines", repeated("a\n", 100000), 24, 0, 0, 0, true},
      {"100,000 characters wrapped at 500 pixels", std::string(100000, 'a'), 24, 500, 0, 0, true},
      {"a wrap wider than any picture wraps at its side", std::string(20000, 'a'), 24, 1000000, 0, 0, false},
      {"a box of 100,000 pixels each way", "中", 24, 0, 100000, 100000, true},
      {"a font size of a million", "a", 1000000, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextStyle style;
    style.fontSize = c.fontSize;
    style.wrapWidth = c.wrapWidth;
    style.boxWidth = c.boxWidth;
    style.boxHeight = c.boxHeight;
    const TextLayout::Result measured = TextLayout::measure(c.text, style);
    const TextLayout::Result drawn = TextLayout::render(c.text, style);
    EXPECT_EQ(drawn.cut, c.cut);
    EXPECT_EQ(measured.cut, c.cut);
    EXPECT_EQ(drawn.image.width(), measured.width);
    EXPECT_EQ(drawn.image.height(), measured.height);
    EXPECT_GT(drawn.image.width(), 0);
    EXPECT_LE(drawn.image.width(), kSide);
    EXPECT_LE(drawn.image.height(), kSide);
    // The smaller of 40 and the width keeps the counted columns inside a picture narrower than 40.
    EXPECT_GT(inkColumns(drawn.image, 0, std::min(drawn.image.width(), 40)), 0) << "drawn from the start";
  }
}

}  // namespace
}  // namespace pf
