/*
 * Covers item amounts and item icons. The first test calls the static count functions directly;
 * the others put icons into a scene, feed them records through resetData and read back the label,
 * the strip behind it, the frame and the picture. The id in a record picks the catalogue row, and
 * the row decides how the amount reads and what is drawn. Several tests send a run of records
 * through one icon, so each result must replace what the record before it left behind.
 */
#include "ui/uikit/ItemNode.h"

#include <gtest/gtest.h>

#include "services/configs/ImageResConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "ui/uikit/ItemCountRule.h"
#include "ui/uikit/ItemMiddleNode.h"
#include "ui/uikit/ItemSmallNode.h"
#include "ui/uikit/ItemFixture.h"

namespace {

const pf::Color3B kRed(255, 0, 0);
const pf::Color3B kWhite(255, 255, 255);

TEST(ItemCountRuleTest, AmountsReadInTenThousandsHundredMillionsDaysAndYuan) {
  struct Case {
    long long count;
    const char* plain;
    const char* timed;
    const char* hongBao;
  };
  // From 10000000 up the plain text counts whole 万, from 100000000 whole 亿, cut and never rounded,
  // with + for a remainder: 99999900 / 10000 = 9999.99 reads 9999万+, and 250000000 reads 2亿+. The
  // red envelope text is count / 100 without trailing zeros, so 150 reads 1.5, and it keeps zero
  // and negative amounts, where the plain text is empty and the timed one says 过期.
  const Case cases[] = {
      {0, "", "<div fontSize=20>过期</div>", "0<div fontSize=20>元</div>"},
      {5, "5", "5<div fontSize=20>天</div>", "0.05<div fontSize=20>元</div>"},
      {150, "150", "150<div fontSize=20>天</div>", "1.5<div fontSize=20>元</div>"},
      {9999999, "9999999", "9999999<div fontSize=20>天</div>", "99999.99<div fontSize=20>元</div>"},
      {10000000, "1000万", "1000万<div fontSize=20>天</div>", "100000<div fontSize=20>元</div>"},
      {10000001, "1000万+", "1000万+<div fontSize=20>天</div>", "100000.01<div fontSize=20>元</div>"},
      {99999900, "9999万+", "9999万+<div fontSize=20>天</div>", "999999<div fontSize=20>元</div>"},
      {100000000, "1亿", "1亿<div fontSize=20>天</div>", "1000000<div fontSize=20>元</div>"},
      {250000000, "2亿+", "2亿+<div fontSize=20>天</div>", "2500000<div fontSize=20>元</div>"},
      {-3, "", "<div fontSize=20>过期</div>", "-0.03<div fontSize=20>元</div>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(mj::ItemNode::getCountStr(c.count, false, false), c.plain);
    EXPECT_EQ(mj::ItemNode::getCountStr(c.count, true, false), c.timed);
    EXPECT_EQ(mj::ItemNode::getCountStr(c.count, false, true), c.hongBao);
    // Red needs both the flag and an amount that is not positive, so 0 is already red; with the
    // flag off even -3 stays white.
    EXPECT_EQ(mj::ItemNode::getCountColor(c.count, true), c.count > 0 ? kWhite : kRed);
    EXPECT_EQ(mj::ItemNode::getCountColor(c.count, false), kWhite);
  }
  // A missing count reads like zero: no plain text, and red under the flag.
  EXPECT_EQ(mj::ItemNode::getCountStr(std::nullopt, false, false), "");
  EXPECT_EQ(mj::ItemNode::getCountColor(std::nullopt, true), kRed);
}

class ItemNodeTest : public testsupport::ItemFixture {
 protected:
  // The icon stands away from the scene's origin, while the positions expected below are small
  // offsets such as (54, -54), because they are relative to the icon's inside and not to the
  // screen.
  std::shared_ptr<mj::ItemNode> addIcon(bool needCount) {
    auto icon = std::make_shared<mj::ItemNode>(pf::Table{{"needCount", needCount}});
    icon->setPosition(pf::Vec2(200, 200));
    scene_->addChild(icon);
    return icon;
  }
  // Only for icons built with needCount true; without it getCountLabel() is null and this would
  // dereference it.
  static const std::string& text(const mj::ItemNode& icon) { return *icon.getCountLabel()->getString(); }
};

TEST_F(ItemNodeTest, TheCountFollowsTheCatalogueRowOfTheRecord) {
  struct Case {
    const char* what;
    int id;
    long long count;
    std::string text;
    pf::Color3B colour;
  };
  // Id 1 is a plain row, 2 a timed one, 4 a red envelope and 77 has no row. The envelope amount is
  // 250000000 / 100 = 2500000, where a plain row would read 2亿+.
  const Case cases[] = {
      {"plain", 1, 12000000, "1200万", kWhite},
      {"timed", 2, 3, "3<div fontSize=20>天</div>", kWhite},
      {"timed, run out", 2, -1, "<div fontSize=20>过期</div>", kRed},
      {"red envelope never in 万", 4, 250000000, "2500000<div fontSize=20>元</div>", kWhite},
      {"no catalogue row: a plain amount", 77, 5, "5", kWhite},
  };
  // One icon takes all the cases in turn, so the red of the run-out item has to go back to white
  // for the next record.
  auto icon = addIcon(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    icon->resetData(item(c.id, c.count));
    EXPECT_EQ(text(*icon), c.text);
    // The colour is the label's default font colour and not part of the text, whose markup carries
    // only a font size.
    EXPECT_EQ(icon->getCountLabel()->getDefaults().fontColor, c.colour);
    EXPECT_TRUE(icon->getCountLabel()->isVisible());
    EXPECT_TRUE(icon->getLabelBg()->isVisible());
  }
  // A null record hides the label and the strip but keeps both nodes, so a later record can show
  // them again.
  icon->resetData(nullptr);
  EXPECT_FALSE(icon->getCountLabel()->isVisible());
  EXPECT_FALSE(icon->getLabelBg()->isVisible());
  EXPECT_EQ(icon->getData(), nullptr);
}

TEST_F(ItemNodeTest, WithoutNeedCountThereIsNoCountWhateverTheRecordHolds) {
  auto icon = addIcon(false);
  icon->resetData(item(1, 99));
  EXPECT_EQ(icon->getCountLabel(), nullptr);
  EXPECT_EQ(icon->getLabelBg(), nullptr);
  EXPECT_EQ(icon->getContentSize(), pf::Size(120, 120));
  EXPECT_EQ(*icon->getIconImage()->getUrl(), address("gold"));
}

TEST_F(ItemNodeTest, TheStripCoversTheTextAndTwelvePointsBeyondIt) {
  auto icon = addIcon(true);
  icon->resetData(item(1, 0));  // an empty text: the strip is 12 points
  EXPECT_EQ(text(*icon), "");
  EXPECT_FLOAT_EQ(icon->getLabelBg()->getContentSize().width, 12);
  icon->resetData(item(1, 123));
  const auto& label = *icon->getCountLabel();
  const float width = label.getSize().width;
  // With a width of 0 the checks below would match the empty case and prove nothing about
  // following the text.
  ASSERT_GT(width, 0);
  EXPECT_EQ(label.getPosition(), pf::Vec2(54, -54));  // 6 points in from the clip's corner
  // Anchored at its bottom right, the label grows to the left as the amount gets longer, and its
  // right end stays at x 54.
  EXPECT_EQ(label.getAnchorPoint(), pf::Vec2(1, 0));
  EXPECT_EQ(icon->getLabelBg()->getContentSize(), pf::Size(width + 12, 30));
  // The strip is placed at the text's left end: a text 30 wide gives a strip of 42 by 30 at (24,
  // -54).
  EXPECT_EQ(icon->getLabelBg()->getPosition(), pf::Vec2(54 - width, -54));
}

TEST_F(ItemNodeTest, TheFrameShowsOnlyWithAWellFormedQualityColour) {
  struct Case {
    int id;
    bool shown;
  };
  // The row with a usable colour comes first, so the rows after it must hide a frame that is
  // already showing.
  const Case cases[] = {{1, true}, {2, false}, {4, false}, {77, false}};
  auto icon = addIcon(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    icon->resetData(item(c.id, 1));
    EXPECT_EQ(icon->getFrameSprite()->isVisible(), c.shown);
  }
  // Back to the first row after the hidden cases: the frame must return with its colour, not just
  // become visible.
  icon->resetData(item(1, 1));
  EXPECT_EQ(icon->getFrameSprite()->getColor(), pf::Color3B(0xff, 0xcc, 0x00));
  EXPECT_FLOAT_EQ(icon->getFrameSprite()->getScale(), 1.01f);
}

TEST_F(ItemNodeTest, AnUnknownIdShowsTheDefaultPicture) {
  auto icon = addIcon(true)->setDefaultImage(mj::ImageResConfig::ICON_D_LOAD_PNG);
  // A known item goes first so that there is an address for the unknown id to clear; otherwise the
  // empty address below would hold from the start.
  icon->resetData(item(1, 1));
  icon->resetData(item(77, 1));
  EXPECT_FALSE(icon->getIconImage()->getUrl());
  EXPECT_EQ(icon->getIconImage()->getDefaultSpriteName(), mj::ImageResConfig::ICON_D_LOAD_PNG);
  EXPECT_TRUE(icon->getIconImage()->getSprite()->isVisible());
  // A row naming no picture falls back to the catalogue's default icon.
  icon->resetData(item(5, 1));
  EXPECT_EQ(*icon->getIconImage()->getUrl(), kDefaultIcon);
}

TEST_F(ItemNodeTest, SmallIconsShowTheirOwnPictureOfTheRow) {
  auto middle = std::make_shared<mj::ItemMiddleNode>();
  auto small = std::make_shared<mj::ItemSmallNode>();
  scene_->addChild(middle);
  scene_->addChild(small);
  EXPECT_EQ(middle->getIconImage()->getDefaultSpriteName(), mj::ImageResConfig::ICON_D_LOAD_PNG);
  // Both icons get the same record, yet take different picture names from the row: gold_m and
  // gold_s, where the full-size icon uses gold.
  middle->resetData(item(1, 1));
  small->resetData(item(1, 1));
  EXPECT_EQ(*middle->getIconImage()->getUrl(), address("gold_m"));
  EXPECT_EQ(*small->getIconImage()->getUrl(), address("gold_s"));
  middle->resetData(item(77, 1));
  EXPECT_FALSE(middle->getIconImage()->getUrl());
  EXPECT_EQ(middle->getContentSize(), pf::Size(30, 30));
}

}  // namespace

namespace {

// Until their download is at hand gold and diamonds show the packaged pictures on every icon kind;
// a default chosen for the icon still wins, and other items keep the icon's own default.
TEST_F(ItemNodeTest, GoldAndDiamondsShowTheirPackagedPictureWhileTheirIconLoads) {
  const std::string gold = std::string("res/") + mj::ImageResConfig::ICON_MIDDLE_GOLD_PNG;
  const std::string diamond = std::string("res/") + mj::ImageResConfig::ICON_MIDDLE_DIAMOND_PNG;
  auto middle = std::make_shared<mj::ItemMiddleNode>();
  auto small = std::make_shared<mj::ItemSmallNode>();
  auto plain = addIcon(false);
  scene_->addChild(middle);
  scene_->addChild(small);
  struct Case {
    int id;
    std::optional<std::string> middleDefault, smallDefault, plainDefault;
  };
  // The item without a packaged picture comes last, so the diamond picture set just before must be
  // withdrawn: the middle icon returns to its own default, the other two to none.
  const Case cases[] = {
      {mj::ItemId::kGold, gold, gold, gold},
      {mj::ItemId::kDiamond, diamond, diamond, diamond},
      {77, mj::ImageResConfig::ICON_D_LOAD_PNG, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    middle->resetData(item(c.id, 1));
    small->resetData(item(c.id, 1));
    plain->resetData(item(c.id, 1));
    EXPECT_EQ(middle->getIconImage()->getDefaultSpriteName(), c.middleDefault);
    EXPECT_EQ(small->getIconImage()->getDefaultSpriteName(), c.smallDefault);
    EXPECT_EQ(plain->getIconImage()->getDefaultSpriteName(), c.plainDefault);
  }
  // The default is chosen after packaged pictures have already been shown on this icon, and the
  // next gold record must not overwrite it.
  plain->setDefaultImage(mj::ImageResConfig::ICON_D_LOAD_PNG);
  plain->resetData(item(mj::ItemId::kGold, 1));
  EXPECT_EQ(plain->getIconImage()->getDefaultSpriteName(), mj::ImageResConfig::ICON_D_LOAD_PNG) << "the chosen default";
}

}  // namespace
