/*
 * Checks two kinds of label that draw text from pictures: one places glyphs by the metrics of a
 * font description, the other sets one named atlas frame per character. The tests that need art
 * write it into the fixture's folder first, then create the label and compare its content size,
 * and its pixels or children, with sums taken from the metrics. Missing art is tested too, by
 * counting the lines a log capture collects.
 */
#include <gtest/gtest.h>

#include "platform/base/LogCapture.h"
#include "platform/render/AtlasFixture.h"
#include "platform/render/BitmapFontLabel.h"
#include "platform/render/FrameLabel.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SpriteFrameCache.h"

namespace pf {
namespace {

class ImageLabelTest : public testsupport::RenderFixture {
 protected:
  // The font cache outlives a label, so it is emptied here; otherwise a font loaded by one test
  // could be found by the next.
  void TearDown() override {
    BitmapFontLabel::clearFontCache();
    RenderFixture::TearDown();
  }
  std::string png(const Image& img) { return testsupport::pngBytes(img, (dir_.path() / "scratch.png").string()); }
};

TEST_F(ImageLabelTest, BitmapFontPlacesGlyphsWithAdvanceAndKerning) {
  Image page(16, 10);
  page.fillRect(0, 0, 8, 10, {255, 0, 0, 255});
  page.fillRect(8, 0, 8, 10, {0, 0, 255, 255});
  writeFile("fonts/digits_0.png", png(page));
  writeFile("fonts/digits.fnt",
            "info face=\"digits\" size=10\r\n"
            "common lineHeight=12 base=10 scaleW=16 scaleH=10 pages=1\r\n"
            "page id=0 file=\"digits_0.png\"\r\n"
            "chars count=2\r\n"
            "char id=49 x=0 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9 page=0\r\n"
            "char id=50 x=8 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9 page=0\r\n"
            "kerning first=49 second=50 amount=-1\r\n");
  auto label = BitmapFontLabel::create("fonts/digits.fnt", "12");
  EXPECT_FALSE(label->usesFallbackFace());
  // The width adds advances and kerning: 9 - 1 + 9 = 17. The height is the lineHeight of 12, not
  // the 10 of the glyphs.
  EXPECT_EQ(label->getContentSize(), Size(17, 12));
  label->setAnchorPoint(Vec2());
  const Image img = ScreenCapture::captureNode(*label, 20, 12);
  EXPECT_EQ(img.pixel(3, 5), (Image::Pixel{255, 0, 0, 255}));
  EXPECT_EQ(img.pixel(12, 5), (Image::Pixel{0, 0, 255, 255}));  // second glyph starts at 8
  EXPECT_EQ(img.pixel(3, 1), (Image::Pixel{0, 0, 0, 255}));     // yoffset leaves the top row empty
  label->setString("1\n1");
  // The size is that of the widest line, 9, by two lines of 12.
  EXPECT_EQ(label->getContentSize(), Size(9, 24));
}

TEST_F(ImageLabelTest, MissingBitmapFontFallsBackToTheTrueTypeFaceOnce) {
  testsupport::LogCapture log;
  auto a = BitmapFontLabel::create("fonts/none.fnt", "1234");
  auto b = BitmapFontLabel::create("fonts/none.fnt", "56");
  EXPECT_TRUE(a->usesFallbackFace());
  EXPECT_GT(a->getContentSize().width, b->getContentSize().width);
  EXPECT_GT(a->getContentSize().height, 0);
  // Two labels ask for the same missing file, yet one line is logged.
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(ImageLabelTest, FrameLabelLaysDigitFramesSideBySide) {
  Image atlas(16, 8);
  atlas.fillRect(0, 0, 4, 6, {255, 0, 0, 255});
  atlas.fillRect(4, 0, 6, 8, {0, 255, 0, 255});
  writeFile("num.png", png(atlas));
  writeFile("num.plist", testsupport::atlasPlist(
                             "<key>fonts_yellow_1.png</key><dict><key>frame</key><string>{{0,0},{4,6}}</string></dict>"
                             "<key>fonts_yellow_wan.png</key><dict><key>frame</key><string>{{4,0},{6,8}}</string></dict>",
                             2, "num.png"));
  SpriteFrameCache::getInstance().addSpriteFramesWithFile("num.plist");
  auto names = [](char c) -> std::string {
    if (c == 'w') return "wan.png";
    if (c == '?') return "";
    return std::string(1, c) + ".png";
  };
  auto label = FrameLabel::create("#fonts_yellow_", "11?w", names);
  // The empty name for '?' adds neither width nor a child, so the widths are 4 + 4 + 6 = 14 and
  // the height is the taller frame's 8. The last child starts after the two ones, at 8.
  EXPECT_EQ(label->getContentSize(), Size(14, 8));
  ASSERT_EQ(label->getChildrenCount(), 3u);
  EXPECT_EQ(label->getChildren()[2]->getPosition(), Vec2(8, 0));

  testsupport::LogCapture log;
  label->setString("9");
  EXPECT_EQ(label->getChildrenCount(), 1u);
  EXPECT_EQ(log.lines.size(), 1u);  // fonts_yellow_9.png shows as a placeholder
}

}  // namespace
}  // namespace pf
