#include "services/utils/MarkupFunctions.h"

#include <gtest/gtest.h>

#include "services/utils/LayoutFunctions.h"
#include "platform/ui/RichText.h"

namespace mj {
namespace {

TEST(MarkupFunctions, TagsHaveTheirExactForms) {
  EXPECT_EQ(getImageText("#a.png"), "<img src=#a.png scale=1 rotate=0  />");
  EXPECT_EQ(getImageText("b.png", 0.5, 90), "<img src=b.png scale=0.5 rotate=90  />");
  EXPECT_EQ(getColorText(), "<div fontcolor=#ff0000></div>");
  EXPECT_EQ(getColorText("#00ff00", "hi"), "<div fontcolor=#00ff00>hi</div>");
  EXPECT_EQ(getTextWithFontFromat(), "<font size='24' face='' color='#111111'></font>");
  EXPECT_EQ(getTextWithFontFromat("t", "#222222", 30, ""), "<font size='30' face='' color='#222222'>t</font>");
}

TEST(MarkupFunctions, FontTextFromOutsideNeverBecomesATag) {
  const std::string nickname = "<font color='#f00'>x</font>";
  const std::string markup = getTextWithFontFromat(nickname, "#222222", 20, "");
  EXPECT_EQ(markup,
            "<font size='20' face='' color='#222222'>&lt;font color=&apos;#f00&apos;&gt;x&lt;/font&gt;</font>");
  // The rich-text widget shows the nickname as it was typed, in the given colour.
  const auto rich = pf::RichText::createWithXML(markup);
  EXPECT_EQ(rich->getPlainText(), nickname);
  ASSERT_EQ(rich->getRuns().size(), 1u);
  EXPECT_EQ(rich->getRuns()[0].color, (pf::Color3B{0x22, 0x22, 0x22}));
  // A colour or face with a quote cannot break out of its attribute either.
  EXPECT_EQ(getTextWithFontFromat("t", "#111111' size='99", 24, ""),
            "<font size='24' face='' color='#111111&apos; size=&apos;99'>t</font>");
}

TEST(MarkupFunctions, ConvertColorReadsTheLastSixHexDigits) {
  struct Case {
    const char* text;
    std::optional<ConfigColor> expected;
  };
  const std::vector<Case> cases = {
      {"#ff0080", ConfigColor{255, 0, 128, 255}},
      {"0x0A0b0C", ConfigColor{10, 11, 12, 255}},
      {"123456", ConfigColor{0x12, 0x34, 0x56, 255}},
      {"#12345g", std::nullopt},
      {"#fff", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    auto got = convertColor(c.text);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text;
    if (!got) continue;
    EXPECT_EQ(got->r, c.expected->r) << c.text;
    EXPECT_EQ(got->g, c.expected->g) << c.text;
    EXPECT_EQ(got->b, c.expected->b) << c.text;
    EXPECT_EQ(got->a, 255) << c.text;
  }
}

TEST(LayoutFunctions, BestRowAndColumn) {
  struct Case {
    int m, n;
    RowsAndColumns expected;
  };
  const std::vector<Case> cases = {
      {20, 41, {2, 21}}, {4, 5, {2, 3}}, {4, 8, {2, 4}}, {4, 4, {1, 4}}, {4, 9, {3, 3}}, {5, 0, {1, 0}},
      {0, 3, {3, 1}},   {-2, 3, {3, 1}},  {0, 0, {1, 0}},  // no room per row: one item per row
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BestRowAndColumn(c.m, c.n), c.expected) << c.m << " per row, " << c.n << " items";
  }
}

TEST(LayoutFunctions, IndexToDirection) {
  EXPECT_EQ(indexToDirection(0, 2), 0);
  EXPECT_EQ(indexToDirection(1, 2), 2);
  EXPECT_EQ(indexToDirection(3, 2), 2);
  EXPECT_EQ(indexToDirection(3), 3);
  EXPECT_EQ(indexToDirection(5, 4), 1);
  EXPECT_EQ(indexToDirection(-1), -1);
  EXPECT_EQ(indexToDirection(std::nullopt), -1);
}

}  // namespace
}  // namespace mj
