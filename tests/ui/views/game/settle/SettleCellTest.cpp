/*
 * Builds settlement cards from small made-up rows and checks their parts: the named nodes, the
 * result art, the streak digits, the glow and the nickname strip. Most checks read a card right
 * after it is created, with no frames run. The glow and the scrolling name are actions over time,
 * so those nodes go into the scene first and are then stepped to known moments.
 */
#include <gtest/gtest.h>

#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/settle/SettleCellHeadNode.h"
#include "ui/views/game/settle/SettleFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/LayoutReader.h"

namespace mj {
namespace {

class SettleCellTest : public testsupport::SettleFixture {
 protected:
  void SetUp() override {
    SettleFixture::SetUp();
    // The atlas has to be loaded before frame() can find any of the settlement art by name.
    KitAtlas::addPlist("texture/table_settle.plist");
  }
  // Looks up a frame by a name in the "#" form: the first character is cut, so
  // "#table_settle_win_red.png" is found as "table_settle_win_red.png". The name must not be
  // empty, or substr throws.
  static pf::SpriteFramePtr frame(const std::string& name) {
    return pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name.substr(1));
  }
};

TEST_F(SettleCellTest, LayoutHoldsEveryNamedNodeAndFourCardsFitTheTable) {
  auto cell = SettleCell::create(row(1, 1), 1);
  for (const auto& node : {cell->getSettleCellPanel(), cell->getSettleResultBg(), cell->getSettleResultStr(),
                           cell->getShengLiFlagNode(), cell->getOtherAddPanel(), cell->getGameTypePanel(),
                           cell->getSpecialPanel(), cell->getWinActionPanel(), cell->getAchievementNode()})
    EXPECT_NE(node, nullptr);
  EXPECT_NE(cell->getShengLiFlagNode(), cell->getSettleCellPanel()) << "the flag is the panel's own child";
  EXPECT_NE(pf::LayoutReader::findChild(*cell->getShengLiFlagNode(), "shengliTextImg"), nullptr);
  EXPECT_NE(pf::LayoutReader::findChild(*cell->getSettleCellPanel(), "headNode"), nullptr);
  const float width = cell->getContentSize().width;
  EXPECT_EQ(cell->getContentSize(), cell->getSettleCellPanel()->getContentSize());
  // With the next check this bounds the card width: four cards and the margins need at most 271.5
  // points a card, and filling the table needs more than 261.5.
  EXPECT_LE(26 + 4 * width, 1138 - 26) << "four cards side by side with the margin on both sides";
  EXPECT_GT(4 * width, 1138 - 26 * 2 - 40) << "and they fill the table";
}

// Status 1 is a win and -1 a loss. Both 0 and 2 show the third pair of images, so a value outside
// the three known ones still gets art.
TEST_F(SettleCellTest, ResultImagesFollowTheWinStatus) {
  struct Case {
    int status;
    const char *word, *bg;
  } cases[] = {{1, "#table_settle_win_fonts.png", "#table_settle_win_red.png"},
               {-1, "#table_settle_lost_fonts.png", "#table_settle_lost_blue.png"},
               {0, "#table_settle_pj_fonts.png", "#table_settle_pj_green.png"},
               {2, "#table_settle_pj_fonts.png", "#table_settle_pj_green.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    auto cell = SettleCell::create(row(1, c.status), 2);
    auto bg = std::dynamic_pointer_cast<pf::Sprite>(cell->getSettleResultBg());
    auto word = std::dynamic_pointer_cast<pf::Sprite>(cell->getSettleResultStr());
    ASSERT_TRUE(bg && word);
    EXPECT_EQ(bg->getSpriteFrame(), frame(c.bg));
    EXPECT_EQ(word->getSpriteFrame(), frame(c.word));
    // Two null frames would compare equal, so this check keeps the background comparison above
    // from passing on missing art.
    EXPECT_NE(frame(c.bg), nullptr) << "the art is in the atlas";
    EXPECT_TRUE(bg->isVisible() && word->isVisible());
  }
}

TEST_F(SettleCellTest, StreakDrawsItsDigitsInFrontOfTheFlagText) {
  // A streak of 0 hides the flag, and 1 shows the flag without digits. From 12 on digits appear,
  // the last at full size and each one to its left 0.1 smaller, so 305 gives 0.8, 0.9 and 1.
  struct Case {
    int wins;
    bool flagShown;
    std::vector<float> scales;
  } cases[] = {{0, false, {}}, {1, true, {}}, {12, true, {0.9f, 1.f}}, {305, true, {0.8f, 0.9f, 1.f}}};
  // The place of the text on a card without a streak, where nothing has pushed it aside.
  const float textX = pf::LayoutReader::findChild(*SettleCell::create(row(1, 1), 2)->getShengLiFlagNode(), "shengliTextImg")->getPositionX();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wins);
    auto cell = SettleCell::create(row(1, 1, c.wins), 2);
    EXPECT_EQ(cell->getShengLiFlagNode()->isVisible(), c.flagShown);
    auto text = pf::LayoutReader::findChild(*cell->getShengLiFlagNode(), "shengliTextImg");
    auto label = std::dynamic_pointer_cast<RichLabel>(cell->getWinsLabel());
    if (c.scales.empty()) {
      EXPECT_EQ(label, nullptr);
      EXPECT_FLOAT_EQ(text->getPositionX(), textX);
      continue;
    }
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getElementCount(), c.scales.size());
    for (std::size_t i = 0; i < c.scales.size(); ++i) EXPECT_FLOAT_EQ(label->getElementWithIndex(int(i))->getScale(), c.scales[i]);
    // The digits take over the text's old place, and the text moves right by their width plus 10.
    EXPECT_EQ(label->getPosition(), pf::Vec2(textX, text->getPositionY()));
    EXPECT_FLOAT_EQ(text->getPositionX(), textX + label->getContentSize().width + 10);
  }
}

TEST_F(SettleCellTest, OnlyTheFirstCardGlowsAndItsGlowBreathes) {
  auto own = SettleCell::create(row(1, 1), 1);
  ASSERT_NE(own->getHeadGlow(), nullptr);
  // Index 1 alone gets the glow; the neighbours 2 and 0 are both checked, so neither a later card
  // nor a zero index may have it.
  EXPECT_EQ(SettleCell::create(row(2, -1), 2)->getHeadGlow(), nullptr);
  EXPECT_EQ(SettleCell::create(row(2, -1), 0)->getHeadGlow(), nullptr);
  scene_->addChild(own);
  // The glow is dark after 1.2 seconds, bright after 2.4 and dark again after 3.6, a full breath
  // of 2.4 seconds.
  step(1.2f);
  EXPECT_LE(own->getHeadGlow()->getOpacity(), 5);
  step(1.2f);
  EXPECT_GE(own->getHeadGlow()->getOpacity(), 250);
  step(1.2f);
  EXPECT_LE(own->getHeadGlow()->getOpacity(), 5) << "and again";
}

TEST_F(SettleCellTest, ANameThatFitsIsCentredALongerOneScrollsWithPauses) {
  // Text is 18 points a character here: 5 characters fit in 104 points, 10 need 180.
  auto head = SettleCellHeadNode::create();
  scene_->addChild(head);
  EXPECT_FALSE(head->getNickNameStrip()->isVisible()) << "no name, no strip";
  head->setNickName("一二三四五");
  auto label = head->getNickNameLabel();
  EXPECT_TRUE(head->getNickNameStrip()->isVisible());
  EXPECT_EQ(label->getAnchorPoint(), pf::Vec2(0.5f, 0));
  // The window starts at 15 and is 104 wide, so its middle is 15 + 52 = 67.
  EXPECT_EQ(label->getPosition(), pf::Vec2(67, 3));
  step(3);
  EXPECT_EQ(label->getPosition(), pf::Vec2(67, 3)) << "a name that fits stays";

  head->setNickName("一二三四五六七八九十");
  // The time comes from the whole width, not from the distance moved: a name 180 wide travels 76
  // points, to x = -61, in 180 / 50 = 3.6 seconds.
  const float width = label->getContentSize().width, travel = width - 104, time = width / 50;
  EXPECT_EQ(label->getAnchorPoint(), pf::Vec2(0, 0));
  step(1);
  EXPECT_NEAR(label->getPositionX(), 15, 0.1) << "it pauses first";
  step(time);
  EXPECT_NEAR(label->getPositionX(), 15 - travel, 0.5);
  step(1);
  EXPECT_NEAR(label->getPositionX(), 15 - travel, 0.1) << "and pauses at the end";
  step(time);
  EXPECT_NEAR(label->getPositionX(), 15, 0.5) << "and comes back";
  head->setNickName(std::nullopt);
  EXPECT_FALSE(head->getNickNameStrip()->isVisible());
}

}  // namespace
}  // namespace mj
