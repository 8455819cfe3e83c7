/*
 * Checks the path from markup to laid-out text. Markup is split into runs of text with a size and
 * a colour, and the runs are then placed on lines that give the node its size. Sizes can be
 * compared exactly because the fixture installs fixed-advance metrics, under which a character is
 * as wide as its font size. Markup that does not parse is expected to come out as visible text.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/UiFixture.h"

namespace pf {
namespace {

using RichTextTest = testsupport::UiFixture;

TEST_F(RichTextTest, MarkupGivesRunsWithInheritedStyles) {
  struct Case {
    const char* name;
    std::string xml;
    std::vector<std::string> texts;
    std::vector<float> sizes;
    std::vector<Color3B> colors;
  };
  const Color3B white(255, 255, 255), red(255, 0, 0), blue(0, 0, 255);
  // Runs without a style are size 24 and white. The numeric entities give characters of one to
  // four UTF-8 bytes, and the last number lies above Unicode's highest code point, so it stays as
  // typed.
  const Case cases[] = {
      {"plain text", "你好", {"你好"}, {24}, {white}},
      {"font tag", "<font size='30' face='' color='#ff0000'>赢</font>了", {"赢", "了"}, {30, 24}, {red, white}},
      {"nested tags inherit", "<font size='20'>a<font color='#00f'>b</font>c</font>", {"a", "b", "c"},
       {20, 20, 20}, {white, blue, white}},
      {"double quotes and entities", "<font color=\"#f00\">&lt;1&amp;2&gt;</font>", {"<1&2>"}, {24}, {red}},
      {"numeric entities of every UTF-8 length", "&#65;&#xE9;&#20013;&#x1F004;&#99999999;", {"Aé中🀄&#99999999;"},
       {24}, {white}},
      {"a bad colour keeps the outer one", "<font color='red'>x</font>", {"x"}, {24}, {white}},
      {"unknown tags are text", "<b>x</b>", {"<b>x</b>"}, {24}, {white}},
      {"an unclosed tag is text", "a<font color='#f00'>b", {"a", "<font color='#f00'>b"}, {24, 24}, {white, white}},
      {"a stray close is text", "a</font>", {"a</font>"}, {24}, {white}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rich = RichText::createWithXML(c.xml);
    // Stops the test on a wrong count, as the loop below indexes the runs by the expected texts.
    ASSERT_EQ(rich->getRuns().size(), c.texts.size());
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(rich->getRuns()[i].text, c.texts[i]);
      EXPECT_EQ(rich->getRuns()[i].fontSize, c.sizes[i]);
      EXPECT_EQ(rich->getRuns()[i].color, c.colors[i]);
    }
  }
}

TEST_F(RichTextTest, NicknameWithMarkupShowsLiterally) {
  const std::string nickname = "<font color='#f00'>x</font>";
  const std::string xml = RichText::fontMarkup(nickname, "#111111", 24);
  // Holds as long as the tag fontMarkup itself writes does not begin with the colour attribute.
  EXPECT_EQ(xml.find("<font color"), std::string::npos) << xml;
  auto rich = RichText::createWithXML(xml);
  ASSERT_EQ(rich->getRuns().size(), 1u);
  EXPECT_EQ(rich->getPlainText(), nickname);
  EXPECT_EQ(rich->getRuns()[0].color, Color3B(0x11, 0x11, 0x11)) << "the nickname's own colour is not applied";
  EXPECT_EQ(rich->getContentSize().width, 24.0f * 27) << "every character of the nickname is laid out";

  // The face and colour are outside text too.
  const std::string sneaky = RichText::fontMarkup("a", "#fff' size='90", 24, "x'><font size='90");
  auto other = RichText::createWithXML(sneaky);
  ASSERT_EQ(other->getRuns().size(), 1u);
  EXPECT_EQ(other->getRuns()[0].fontSize, 24);
  EXPECT_EQ(other->getPlainText(), "a");
}

TEST_F(RichTextTest, LayoutWrapsByCharacterAndBreaksAtBr) {
  struct Case {
    const char* name;
    std::string xml;
    float wrap;
    int lines;
    Size size;
  };
  // A wrap width of 0 means no wrapping. At 50, two characters of 24 fit and a third does not, so
  // five need three lines, and the node takes the wrap width of 50 rather than the 48 used. In the
  // last case the lines are 24 and 40 high, 64 together.
  const Case cases[] = {
      {"one line", "一二三", 0, 1, Size(72, 24)},
      {"wraps at the width", "一二三四五", 50, 3, Size(50, 72)},
      {"a larger font makes its line taller", "a<br/><font size='40'>b</font>", 0, 2, Size(40, 64)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rich = RichText::create();
    rich->setWrapWidth(c.wrap);
    rich->setXML(c.xml);
    EXPECT_EQ(rich->getLineCount(), c.lines);
    EXPECT_EQ(rich->getContentSize(), c.size);
  }
}

}  // namespace
}  // namespace pf
