/*
 * Checks how award lines, the rows and columns made of them and the sign-in item lay themselves
 * out and draw their amounts. NumberWideFont makes an amount as wide as its value, so a test picks
 * a line's width through the amount, and the expected sizes and positions can be added up by hand.
 * The sign-in tests instead compare the markup that getCountStr builds, and register digit images
 * first so that a label can be filled from it.
 */
#include "ui/uikit/AwardInfoNode.h"

#include <gtest/gtest.h>

#include "services/configs/ImageResConfig.h"
#include "ui/uikit/AwardInfoItemCell.h"
#include "ui/uikit/AwardInfoItemMiddleCell.h"
#include "ui/uikit/AwardInfoMiddleNode.h"
#include "ui/uikit/ItemFixture.h"
#include "ui/uikit/NewAwardInfoNode.h"
#include "ui/uikit/SignItemNode.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/FixedAdvanceFont.h"

namespace {

// Text whose digits are as wide as the number they spell ("16" is 16 points), so a line's width
// can be chosen through its amount.
struct NumberWideFont : pf::FixedAdvanceFont {
  float measureWidth(const std::string& text, float size, const std::string& font) const override {
    // The empty check is needed: find_first_not_of also gives npos for an empty string, and stof
    // would throw on it. The font size has no effect on digits, while any other text is measured
    // by the base class.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) return std::stof(text);
    return FixedAdvanceFont::measureWidth(text, size, font);
  }
};

class AwardInfoNodeTest : public testsupport::ItemFixture {
 protected:
  void SetUp() override {
    ItemFixture::SetUp();
    // Installed before a test builds its nodes, so their labels are measured with it.
    pf::FontMetrics::use(std::make_shared<NumberWideFont>());
  }
  static mj::ItemDataArr items(std::initializer_list<long long> counts) {
    mj::ItemDataArr list;
    for (long long count : counts) list.push_back(item(1, count));
    return list;
  }
  template <class Node>
  std::shared_ptr<Node> add() {
    auto node = std::make_shared<Node>();
    scene_->addChild(node);
    return node;
  }
  // Positions in child order, relative to the root node that holds the lines.
  static std::vector<pf::Vec2> linePositions(const mj::AwardListBase& node) {
    std::vector<pf::Vec2> at;
    for (const auto& line : node.getRootNode()->getChildren()) at.push_back(line->getPosition());
    return at;
  }
};

TEST_F(AwardInfoNodeTest, ALineIsItsIconAndItsAmountInPlainDigits) {
  struct Case {
    const char* what;
    std::shared_ptr<mj::AwardLineBase> line;
    // The width before any data arrives. The label already reads "10000", which the test font
    // would measure as 10000 points, so this width does not come from the text.
    float widthBefore;
    pf::Vec2 icon, label;
    // Space to the right of the amount. A filled line is label.x + amount + trailing wide: for 40
    // that is 36 + 40 + 8 = 84 for the line and 32 + 40 + 4 = 76 for the middle line.
    float trailing;
  };
  const Case cases[] = {
      {"line", std::make_shared<mj::AwardInfoItemCell>(), 112, {18, 13}, {36, 13}, 8},
      {"middle line", std::make_shared<mj::AwardInfoItemMiddleCell>(pf::Color3B(1, 2, 3)), 94, {15, 15}, {32, 15}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scene_->addChild(c.line);
    EXPECT_EQ(c.line->getContentSize(), pf::Size(c.widthBefore, 30));
    EXPECT_EQ(c.line->getLabel()->getString(), "10000");
    EXPECT_EQ(c.line->getIconNode()->getPosition(), c.icon);
    EXPECT_EQ(c.line->getLabel()->getPosition(), c.label);
    c.line->resetData(item(1, 12000000));  // no 万 in a line
    EXPECT_EQ(c.line->getLabel()->getString(), "12000000");
    c.line->resetData(item(1, 40));
    EXPECT_EQ(c.line->getContentSize(), pf::Size(c.label.x + 40 + c.trailing, 30));
    EXPECT_EQ(*c.line->getIconNode()->getIconImage()->getUrl(), address("gold_m"));
    // Null data resets the line and does not keep the last item: the amount becomes 0, the address
    // is dropped and the default picture is set.
    c.line->resetData(nullptr);
    EXPECT_EQ(c.line->getLabel()->getString(), "0");
    EXPECT_FALSE(c.line->getIconNode()->getIconImage()->getUrl());
    EXPECT_EQ(c.line->getIconNode()->getIconImage()->getDefaultSpriteName(), mj::ImageResConfig::ICON_D_LOAD_PNG);
  }
}

TEST_F(AwardInfoNodeTest, RowsAddUpTheirLinesWithTheirOwnSlots) {
  auto row = add<mj::AwardInfoNode>();
  row->resetDataArr(items({6, 76, 16}));  // lines 50, 120 and 60 wide
  // One point lies between neighbours: the second line starts at 50 + 1 = 51, the third at 51 +
  // 120 + 1 = 172, and the row ends at 172 + 60 = 232.
  EXPECT_EQ(row->getContentSize(), pf::Size(232, 0));
  EXPECT_EQ(row->getRootNode()->getContentSize(), pf::Size(232, 0));
  EXPECT_EQ(linePositions(*row), (std::vector<pf::Vec2>{{0, 0}, {51, 0}, {172, 0}}));

  auto middle = add<mj::AwardInfoMiddleNode>();
  middle->resetDataArr(items({14, 84, 24}), pf::Color3B(255, 0, 0));  // lines 50, 120 and 60 wide
  // The first line is 50 wide but the next one starts at 94. The second takes its full 120, so the
  // third starts at 214, and that one adds its own 60 to give 274.
  EXPECT_EQ(middle->getContentSize(), pf::Size(274, 0));
  EXPECT_EQ(linePositions(*middle), (std::vector<pf::Vec2>{{0, 0}, {94, 0}, {214, 0}}));
  EXPECT_EQ(middle->getCountColor(), pf::Color3B(255, 0, 0));

  // An empty or absent list removes the lines and keeps the size.
  for (const auto& list : {std::optional<mj::ItemDataArr>(mj::ItemDataArr{}), std::optional<mj::ItemDataArr>()}) {
    row->resetDataArr(list);
    EXPECT_EQ(row->getRootNode()->getChildrenCount(), 0u);
    // The width is still that of the last filled list, so whether a row is empty shows in its
    // children and not in its size.
    EXPECT_EQ(row->getContentSize(), pf::Size(232, 0));
    EXPECT_EQ(row->getCountColor(), pf::Color3B(255, 255, 255));
  }
}

TEST_F(AwardInfoNodeTest, AColumnIsStackedAroundTheMiddleOfItsBox) {
  struct Case {
    int lines;
    // Upper edges from the top line down, since the lines are anchored at their top left corner.
    // Neighbours are 35 apart, and a single line sits where the middle one of three does.
    std::vector<float> tops;
  };
  const Case cases[] = {
      {1, {66.5f}},
      {2, {86.5f, 51.5f}},
      {3, {101.5f, 66.5f, 31.5f}},
  };
  auto column = add<mj::NewAwardInfoNode>();
  EXPECT_EQ(column->getContentSize(), pf::Size(112, 98));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    // The same column is filled again for each case, so this also shows that new data replaces the
    // old lines.
    column->resetDataArr(mj::ItemDataArr(c.lines, item(1, 7)));
    std::vector<float> tops;
    for (const auto& line : column->getRootNode()->getChildren()) {
      EXPECT_EQ(line->getAnchorPoint(), pf::Vec2(0, 1));
      EXPECT_FLOAT_EQ(line->getPositionX(), 3);
      tops.push_back(line->getPositionY());
    }
    // The expected values end in .5, which a float holds exactly, so plain equality is enough.
    EXPECT_EQ(tops, c.tops);
  }
}

// The white digit images the amounts are drawn in, as an atlas would give them.
class SignItemNodeTest : public testsupport::ItemFixture {
 protected:
  void SetUp() override {
    ItemFixture::SetUp();
    // One loaded picture serves for all ten digits, because the tests look at frame names and
    // element counts and not at pixels.
    auto texture = pf::TextureCache::getInstance().addImage("image/icon/icon_small_exp.png");
    ASSERT_FALSE(texture->isPlaceholder());
    // Only the digits are registered. The "tian" picture is not, and the cases that use it compare
    // the markup text without drawing it.
    for (int digit = 0; digit <= 9; ++digit) {
      pf::SpriteFrameCache::getInstance().addSpriteFrame(pf::SpriteFrame::createWithTexture(texture),
                                                         "white_num_s_" + std::to_string(digit) + ".png");
    }
  }
};

TEST_F(SignItemNodeTest, AmountsAreDrawnInWhiteDigitImages) {
  struct Case {
    long long count;
    // Puts the "tian" picture after the amount and turns 0 into the red-coloured expired text,
    // where an untimed 0 gives an empty string.
    bool timed;
    std::string text;
  };
  const std::string two = "<img src='#white_num_s_2.png'/>", five = "<img src='#white_num_s_5.png'/>";
  // Small amounts become one image per digit, large ones are shortened to plain text: 10000001 is
  // one above 1000万 and gets a plus sign, while 200000000 is exactly 2亿 and gets none.
  const Case cases[] = {
      {25, false, two + five},
      {3, true, "<img src='#white_num_s_3.png'/><img src='#white_num_s_tian.png'/>"},
      {0, true, "<div fontSize=20>过期</div>"},
      {0, false, ""},
      {10000001, false, "1000万+"},
      {200000000, true, "2亿<img src='#white_num_s_tian.png'/>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(mj::SignItemNode::getCountStr(c.count, c.timed), c.text);
  }
  EXPECT_EQ(mj::SignItemNode::getCountColor(0, true), pf::Color3B(255, 0, 0));
}

TEST_F(SignItemNodeTest, TheIconShowsItsAddressOrTheSignInPictureAndTheCountOnRequest) {
  auto icon = std::make_shared<mj::SignItemNode>(pf::Table{{"needCount", true}});
  scene_->addChild(icon);
  const auto& label = icon->getCountLabel();
  ASSERT_TRUE(label);
  // The label exists from the start but stays hidden until data arrives.
  EXPECT_FALSE(label->isVisible());
  EXPECT_EQ(label->getPosition(), pf::Vec2(84, 0));
  EXPECT_FLOAT_EQ(label->getScale(), 1.5f);

  icon->resetData(item(1, 25));
  EXPECT_EQ(*icon->getIconImage()->getUrl(), address("gold_sign"));
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->getElementCount(), 2u);  // the digit images of 2 and 5
  // The second argument replaces the item's own address. The amount of 0 turns the label red, the
  // colour getCountColor gives for a timed 0.
  icon->resetData(item(2, 0), address("card"));
  EXPECT_EQ(*icon->getIconImage()->getUrl(), address("card"));
  EXPECT_EQ(label->getDefaults().fontColor, pf::Color3B(255, 0, 0));
  icon->resetData(nullptr);
  EXPECT_FALSE(label->isVisible());

  // Without "needCount" no label is built at all, so a caller has to expect null from
  // getCountLabel even after data was set.
  auto plain = std::make_shared<mj::SignItemNode>();
  plain->resetData(item(1, 25));
  EXPECT_EQ(plain->getCountLabel(), nullptr);
}

}  // namespace
