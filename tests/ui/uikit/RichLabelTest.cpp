/*
 * Checks how markup becomes elements, how these wrap into lines and what size results. make() puts
 * a label in the scene, setString() parses and lays out the text, and the tests then read elements
 * by index, by line or by walking them. Under the default type a character is an element of its
 * own, while DEFAULT_TYPE_DIV1 keeps a run whole. Exact sizes rely on the fixture's metrics, where
 * a character at the default size is 24 by 24; the last test uses the installed face instead.
 */
#include "ui/uikit/RichLabel.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/render/LayerColor.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Text.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

class RichLabelTest : public testsupport::KitFixture {
 protected:
  // The one atlas frame the markup below names, a small picture of the package.
  void SetUp() override {
    KitFixture::SetUp();
    auto texture = pf::TextureCache::getInstance().addImage("image/icon/icon_small_exp.png");
    // Stops here if the picture did not load, since a placeholder in the frame would let the image
    // tests pass without it.
    ASSERT_FALSE(texture->isPlaceholder());
    // The frame is stored without the "#" that the markup puts before its name; in src the mark
    // chooses an atlas frame over a picture file.
    pf::SpriteFrameCache::getInstance().addSpriteFrame(pf::SpriteFrame::createWithTexture(texture),
                                                       "public_icon_triangle.png");
  }
  RichLabelPtr make(const pf::Table& params = pf::Table::object()) {
    auto label = RichLabel::create(params);
    scene_->addChild(label);
    return label;
  }
  static pf::Color4B colourOf(const pf::NodePtr& element) {
    // The cast to a reference throws for an element that is not text, so an image in the wrong
    // place fails the test.
    return dynamic_cast<pf::Text&>(*element).getTextColor();
  }
  static int lineOf(const RichLabel& label, const pf::NodePtr& element) {
    // Lines count from 0, and -1 means the element was not found on any line.
    int found = -1;
    label.walkLineElements([&](pf::Node& e, int line, int) {
      if (&e == element.get()) found = line;
      return found >= 0;
    });
    return found;
  }
};

TEST_F(RichLabelTest, WrapsByCharacterUnderType1AndMovesWholeRunsUnderType2) {
  // Four characters take 96 of the 100 points and a fifth would need 120, so six of them wrap as
  // four and two, 96 wide and 48 high.
  auto label = make({{"maxWidth", 100}});
  label->setString("一二三四五六");
  ASSERT_EQ(label->getElementCount(), 6u);
  EXPECT_EQ(lineOf(*label, label->getElementWithIndex(3)), 0);
  EXPECT_EQ(lineOf(*label, label->getElementWithIndex(4)), 1) << "the fifth 24-wide character starts line 2";
  EXPECT_EQ(label->getSize(), pf::Size(96, 48));
  EXPECT_EQ(label->getLinesCount(), 2);

  auto runs = make({{"maxWidth", 100}});
  runs->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV1);
  runs->setString("<div1>一二</div1><div1>三四五</div1>");
  ASSERT_EQ(runs->getElementCount(), 2u);
  // The first run takes 48, and 48 + 72 = 120 is over the limit. The label's width is that of its
  // widest line, here 72.
  EXPECT_EQ(lineOf(*runs, runs->getElementWithIndex(1)), 1) << "a 72-wide run that does not fit moves whole";
  EXPECT_EQ(runs->getSize(), pf::Size(72, 48));

  // A closing mark that does not fit starts no line: the character before it goes down with it.
  auto marked = make({{"maxWidth", 100}});
  marked->setString("一二三四。五");
  ASSERT_EQ(marked->getElementCount(), 6u);
  EXPECT_EQ(lineOf(*marked, marked->getElementWithIndex(2)), 0);
  EXPECT_EQ(lineOf(*marked, marked->getElementWithIndex(3)), 1);
  EXPECT_EQ(lineOf(*marked, marked->getElementWithIndex(4)), 1);
  EXPECT_EQ(lineOf(*marked, marked->getElementWithIndex(5)), 1);
  EXPECT_EQ(marked->getLinesCount(), 2);

  // A relayout at a new width places the same elements again.
  label->setMaxWidth(0);
  // A width of 0 means no limit: six characters stand on one line, 6 * 24 = 144 wide.
  EXPECT_EQ(label->getSize(), pf::Size(144, 24));
  EXPECT_EQ(label->getLinesCount(), 1);
}

TEST_F(RichLabelTest, ReadsColoursAsTheMarkupTypesThem) {
  const pf::Color4B white(255, 255, 255, 255);
  struct Case {
    const char* markup;
    pf::Color4B colour;
  } cases[] = {
      {"<div fontColor=00FF00>a</div><div>b</div>", pf::Color4B(0, 255, 0, 255)},
      {"<div fontcolor=000000>a</div><div>b</div>", white},  // read as the number 0: no colour
      // Read as the number 12345: the pairs count from the end, so one leading zero keeps its colour.
      {"<div fontcolor=012345>a</div><div>b</div>", pf::Color4B(0x01, 0x23, 0x45, 255)},
      {"<div fontcolor=001234>a</div><div>b</div>", white},  // 1234: two digits short
      {"<div fontcolor=#000000>a</div><div>b</div>", pf::Color4B(0, 0, 0, 255)},
      {"<div fontcolor='0x12ab34'>a</div><div>b</div>", pf::Color4B(0x12, 0xab, 0x34, 255)},
  };
  for (const Case& c : cases) {
    auto label = make();
    label->setString(c.markup);
    ASSERT_EQ(label->getElementCount(), 2u) << c.markup;
    EXPECT_EQ(colourOf(label->getElementWithIndex(0)), c.colour) << c.markup;
    // The second run has no colour of its own and must come out white, so a colour ends with its
    // run.
    EXPECT_EQ(colourOf(label->getElementWithIndex(1)), white) << c.markup;
  }
}

TEST_F(RichLabelTest, ARedAmountFollowedByPlainTextStaysOnOneLine) {
  auto label = make();
  label->setString("<div fontcolor=#d40000>5元</div>购买");
  ASSERT_EQ(label->getElementCount(), 4u);
  const pf::Color4B red(0xd4, 0, 0, 255), white(255, 255, 255, 255);
  EXPECT_EQ(colourOf(label->getElementWithIndex(0)), red);
  EXPECT_EQ(colourOf(label->getElementWithIndex(1)), red);
  EXPECT_EQ(colourOf(label->getElementWithIndex(2)), white);
  EXPECT_EQ(colourOf(label->getElementWithIndex(3)), white);
  EXPECT_EQ(label->getLinesCount(), 1);
  EXPECT_EQ(label->getElementWithIndex(0)->getPositionY(), label->getElementWithIndex(3)->getPositionY());
  EXPECT_LT(label->getElementWithIndex(1)->getPositionX(), label->getElementWithIndex(2)->getPositionX());
}

TEST_F(RichLabelTest, AnUnsupportedTagShowsNothingAndMeasuresAsAnEmptyText) {
  // In the second text the valid run in front is dropped as well: one unsupported tag leaves the
  // whole label without elements.
  for (const char* markup : {"<b>x</b>", "<div>ab</div><b>x</b>"}) {
    auto label = make({{"lineSpace", 5}});
    testing::internal::CaptureStdout();
    label->setString(markup);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("RichLabel# not support label b"), std::string::npos) << markup;
    EXPECT_EQ(label->getElementCount(), 0u) << markup;
    EXPECT_EQ(label->getChildren().front()->getChildrenCount(), 0u) << "no element is left unplaced: " << markup;
    // An empty text is two line spaces high, 2 * 5 = 10.
    EXPECT_EQ(label->getSize(), pf::Size(0, 10)) << markup;
  }
}

TEST_F(RichLabelTest, ParsesImagesNestedRunsAndMismatchedTags) {
  auto label = make();
  label->setString("<div fontSize=26>  <img src='#public_icon_triangle.png' scale=0.5 />a\nb</div>");
  ASSERT_EQ(label->getElementCount(), 6u);  // two spaces, the image, a, newline, b
  EXPECT_NE(dynamic_cast<pf::Sprite*>(label->getElementWithIndex(2).get()), nullptr);
  EXPECT_FLOAT_EQ(label->getElementWithIndex(2)->getScale(), 0.5f);
  // The image ends the first run of text, so the part after it forms group 2: a, the newline and
  // b. The newline counts as an element.
  EXPECT_EQ(label->getElementsWithGroup(2).size(), 3u);
  EXPECT_EQ(label->getLinesCount(), 2) << "the newline ends its line";

  testing::internal::CaptureStdout();
  auto mismatch = make();
  mismatch->setString("x<div1>a</div>y");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("labelparser # error: label can not match(div1, div)"),
            std::string::npos);
  std::string shown;
  mismatch->walkElements([&](pf::Node& e, int) {
    shown += dynamic_cast<pf::Text&>(e).getString();
    return false;
  });
  // The x parsed before the error stays, and the whole source follows it as plain text, which is
  // why x appears twice.
  EXPECT_EQ(shown, "xx<div1>a</div>y") << "the text before the mismatch and the raw markup show again";
}

TEST_F(RichLabelTest, AMissingPictureIsLeftOutWithItsLogLine) {
  for (const char* src : {"#no_such_frame.png", "image/no_such_picture.png"}) {
    SCOPED_TRACE(src);
    auto label = make();
    testing::internal::CaptureStdout();
    label->setString(std::string("a<img src='") + src + "'/>b");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("RichLabel# <img> - create sprite failde"), std::string::npos);
    ASSERT_EQ(label->getElementCount(), 2u) << "a and b only";
    for (int i = 0; i < 2; ++i) EXPECT_EQ(dynamic_cast<pf::Sprite*>(label->getElementWithIndex(i).get()), nullptr);
  }
}

TEST_F(RichLabelTest, AnOverlongTextIsCutAtACharacterWithALogLine) {
  std::string han;
  for (int i = 0; i < 20000; ++i) han += "中";
  // The limit is 8192 bytes, not characters. At three bytes each, 2730 Han characters take 8190,
  // and the 2 bytes left can't hold another, so the cut falls back to 8190.
  const struct {
    const char* what;
    int type;
    std::string text;
    std::size_t elements;
    std::size_t firstBytes;  // of the first element's text
  } cases[] = {
      {"plain letters, one element each", RichLabel::DEFAULT_TYPE_DIV, std::string(20000, 'a'), 8192, 1},
      {"Han characters, cut between two", RichLabel::DEFAULT_TYPE_DIV, han, 2730, 3},
      {"one run of Han characters", RichLabel::DEFAULT_TYPE_DIV1, han, 1, 8190},
      {"a marquee of unbalanced marks", RichLabel::DEFAULT_TYPE_DIV1, std::string(60000, '<'), 1, 8192},
  };
  for (const auto& c : cases) {
    testsupport::LogCapture log;
    auto label = make();
    label->setDefaultLabelType(c.type);
    label->setString(c.text);
    ASSERT_EQ(label->getElementCount(), c.elements) << c.what;
    EXPECT_EQ(dynamic_cast<pf::Text&>(*label->getElementWithIndex(0)).getString().size(), c.firstBytes) << c.what;
    // All elements of a case are the same size, so count times size gives the bytes kept: 2730 * 3
    // = 8190.
    const std::string cut = std::to_string(c.elements * c.firstBytes);
    EXPECT_EQ(log.lines, std::vector<std::string>{"labelparser # a text of " + std::to_string(c.text.size()) +
                                                  " bytes cut to " + cut})
        << c.what;
    label->removeFromParent();
  }
}

TEST_F(RichLabelTest, TheTypingAnimationStartsElementKAtKOverSpeed) {
  auto label = make();
  label->setString(std::string(30, 'a'));
  std::vector<double> started;
  label->playAnimation(15, [&](pf::Node&, int, int) { started.push_back(now()); });
  const double t0 = now();
  // Had this second call been taken up, its -1 entries would show in the list and spoil its count
  // or its last time.
  label->playAnimation(15, [&](pf::Node&, int, int) { started.push_back(-1); });  // ignored while playing
  EXPECT_TRUE(label->isAnimationPlaying());
  step(1.99f);
  // The last of 30 elements starts at 30 / 15 = 2.0 seconds, as k counts from 1, so at 1.99 it is
  // still invisible.
  EXPECT_EQ(label->getElementWithIndex(29)->getOpacity(), 0);
  step(0.05f);
  ASSERT_EQ(started.size(), 30u);
  // Callbacks run on frames, so the start may be off by one frame of 1/60 second.
  EXPECT_NEAR(started.back() - t0, 2.0, 1.0 / 60 + 1e-6);
  // All elements have started, but the last one is still fading in, and the animation counts as
  // playing until that ends.
  EXPECT_TRUE(label->isAnimationPlaying());
  step(0.3f);
  EXPECT_FALSE(label->isAnimationPlaying());
  EXPECT_EQ(label->getElementWithIndex(29)->getOpacity(), 255);
}

TEST_F(RichLabelTest, PlayerTextThroughTheEscapeShowsAsText) {
  const std::string nickname = "<img src='#a.png'/>";
  EXPECT_EQ(RichLabel::escape(nickname), "＜img src='#a.png'/＞");
  auto label = make();
  label->setString("<div fontcolor=#ffcc00>" + RichLabel::escape(nickname) + "</div>");
  // One element for each character of the escaped text shows that none of the nickname was taken
  // as markup.
  ASSERT_EQ(label->getElementCount(), RichLabel::stringToChars(RichLabel::escape(nickname)).size());
  label->walkElements([](pf::Node& e, int) {
    EXPECT_NE(dynamic_cast<pf::Text*>(&e), nullptr) << "no image was made";
    return false;
  });
  EXPECT_EQ(label->getElementsWithLetter("＜").size(), 1u);
}

TEST_F(RichLabelTest, SameTextTwiceDoesNothingAndAnEmptyTextIsTwoLineSpacesHigh) {
  auto label = make({{"lineSpace", 4}});
  label->setString("");
  EXPECT_EQ(label->getSize(), pf::Size(0, 8));
  label->setString("ab");
  const pf::NodePtr first = label->getElementWithIndex(0);
  label->setString("ab");
  // The same pointer shows that the elements were kept, not rebuilt alike.
  EXPECT_EQ(label->getElementWithIndex(0), first);
  EXPECT_EQ(label->getSize(), pf::Size(48, 24 + 8)) << "one line with line space 4 is 8 taller";
  // A single element wider than the limit leaves an empty first line.
  auto wide = make({{"maxWidth", 20}});
  wide->setString("一");
  // The count leaves out the empty line, so the element's line index of 1 is not below the count
  // of 1.
  EXPECT_EQ(wide->getLinesCount(), 1);
  EXPECT_EQ(lineOf(*wide, wide->getElementWithIndex(0)), 1);
}

// Clearing the current text forces the next text to be built, so an empty text after a clear
// does not leave the old elements on screen.
TEST_F(RichLabelTest, AnEmptyTextAfterAClearRemovesTheOldElements) {
  auto label = make();
  label->setString("ab");
  label->clearCurrentText();
  label->setString("");
  EXPECT_EQ(label->getElementWithIndex(0), nullptr);
  EXPECT_EQ(label->getChildren().front()->getChildrenCount(), 0u);
  label->setString("ab");
  // Without this the second "ab" would count as the same text and be skipped, and the rebuild
  // would go untested.
  label->clearCurrentText();
  label->setString("ab");
  EXPECT_EQ(label->getChildren().front()->getChildrenCount(), 2u) << "rebuilt once, not added twice";
}

TEST_F(RichLabelTest, DebugDrawingReplacesAnEarlierOne) {
  auto label = make();
  label->setString("ab");
  // Counts direct children only, so the drawings on the label and those on its inner container are
  // checked apart.
  auto named = [](const pf::Node& parent) {
    return std::count_if(parent.getChildren().begin(), parent.getChildren().end(),
                         [](const pf::NodePtr& c) { return c->getName() == RichLabel::kDebugDrawName; });
  };
  const pf::Node& container = *label->getElementWithIndex(0)->getParent();
  label->debugDraw();
  label->debugDraw();
  EXPECT_EQ(named(*label), 2) << "the label's rectangle and origin";
  EXPECT_EQ(named(container), 4) << "a box and a dot per element";
  // With 1 the label's own two drawings are made again, while those around the elements are
  // removed and not replaced.
  label->debugDraw(1);
  EXPECT_EQ(named(*label), 2);
  EXPECT_EQ(named(container), 0);
}

TEST_F(RichLabelTest, ScreenshotOfRunsWithEffectsImagesAndAlignment) {
  pf::FontMetrics::use(nullptr);  // the installed face, as on a phone
  scene_->addChild(pf::LayerColor::create(pf::Color4B(30, 40, 60, 255)));
  auto effects = make({{"fontSize", 40}});
  effects->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV1);
  effects->setString(
      "<div1 shadow=4,-4,2,#000000>影子</div1><div1 outline=3,#d40000>描边</div1>"
      "<div1 glow=#ffcc00 fontcolor=#402000>发光</div1><img src='#public_icon_triangle.png' scale=0.5 />");
  effects->setPosition(60, 580);
  auto centred = make({{"fontSize", 28}, {"maxWidth", 500}, {"align", "居中"}, {"lineSpace", 6}});
  // The newline alone gives two lines. The second has 21 characters at size 28, about 588 points
  // if they are square, so it has to wrap at 500 and bring the count above two.
  centred->setString("<div fontcolor=#d40000>5元</div>购买\n第二行居中的文字，比较长一些会自动换行显示");
  centred->setPosition(60, 420);
  step(0);
  const pf::Image shot = testsupport::screenshot("uikit_rich_label");
  ASSERT_EQ(shot.width(), 1138);
  EXPECT_EQ(effects->getElementCount(), 4u);
  EXPECT_GT(centred->getLinesCount(), 2) << "the newline and the wrap both break";
  EXPECT_LE(centred->getSize().width, 500);
}

}  // namespace
}  // namespace mj
