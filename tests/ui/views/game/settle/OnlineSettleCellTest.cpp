/*
 * Checks a player's row on the settlement screen: the gold that counts up to the change, the bonus
 * lines, the cleared-out stamp, the winning-streak flag and the title icon. Most tests build a
 * single row from a table of fields, start the count by hand and step the clock. The last two
 * build the whole settlement layer, let it run and search its tree for the rows. Tests that depend
 * on the count's timing install a fixed random source before the row is made, and teardown removes
 * it again. Labels are checked through their markup, where digits and signs appear as image names.
 */
#include <gtest/gtest.h>

#include "platform/render/ScreenCapture.h"

#include "services/utils/ImageUrlFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/title/TitleManager.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/settle/OnlineSettleCell.h"
#include "ui/views/game/settle/SettleFixture.h"
#include "platform/base/Random.h"
#include "platform/render/Label.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "support/Screenshot.h"
#include "support/ScreenBox.h"

namespace mj {
namespace {

class OnlineSettleCellTest : public testsupport::SettleFixture {
 protected:
  // The base fixture goes first, since it prepares the environment. The atlas must be loaded
  // before a test creates a row.
  void SetUp() override {
    SettleFixture::SetUp();
    KitAtlas::addPlist("texture/table_settle.plist");
  }
  void TearDown() override {
    // The random source is global. Left in place, one test's fixed jitter would carry over into
    // the tests that run after it.
    pf::setRandom(nullptr);
    SettleFixture::TearDown();
  }
  // Makes one row and leaves it in the scene. The uid is always overwritten with 7. A missing win
  // status follows the sign of the gold, so -3000 gives -1 and a missing or zero change gives 0; a
  // status passed in is kept. The result is null if the class name did not produce this kind of
  // row.
  std::shared_ptr<OnlineSettleCell> cell(pf::Table fields) {
    fields["uid"] = 7;
    if (!fields.contains("winStatus")) {
      const long long delta = fields.value("deltaGold", 0LL);
      fields["winStatus"] = delta > 0 ? 1 : delta < 0 ? -1 : 0;
    }
    auto made = SettleCell::createWithName(OnlineSettleCell::kClassName, SeatLocalSettlePlayerData::create(fields), 1);
    scene_->addChild(made);
    return std::dynamic_pointer_cast<OnlineSettleCell>(made);
  }
  static std::vector<std::string> images(const std::string& markup, const std::string& prefix) {
    return testsupport::imageNames(markup, prefix);
  }
  // Joins the single-digit names and drops the rest, so jiahao, 4, 2, 0, 0 gives 4200. Units are
  // dropped as well: 2, 5, 0, wan gives 250, not 2500000. With no digits the result is 0.
  static long long digitsValue(const std::vector<std::string>& names) {
    std::string digits;
    for (const auto& n : names)
      if (n.size() == 1 && std::isdigit(static_cast<unsigned char>(n[0]))) digits += n;
    return digits.empty() ? 0 : std::stoll(digits);
  }
  // Runs the count tick by tick and gives every text it showed.
  std::vector<std::string> runCount(OnlineSettleCell& row) {
    // Equal texts in a row are kept once, so the size of the list counts changes, not ticks. The
    // loop gives up after 60 ticks, two seconds, and callers must check for themselves that the
    // count has ended.
    std::vector<std::string> shown;
    row.playGoldAnim();
    for (int tick = 0; tick < 60 && row.getIsCounting(); ++tick) {
      step(1.0f / 30);
      const auto& text = row.getGoldLabel()->getString();
      if (text && (shown.empty() || shown.back() != *text)) shown.push_back(*text);
    }
    return shown;
  }
};

TEST_F(OnlineSettleCellTest, CountEndsOnTheChangeInItsOwnColourNeverPastIt) {
  // The last text is given as image names in order: the sign, the digits, then a unit if there is
  // one. Zero keeps the plus sign and the yellow digits and may show a single text. 2500000 is
  // shortened to 250 with the unit for ten thousand.
  struct Case {
    long long change;
    int jitter;
    const char* prefix;
    std::vector<std::string> last;
    std::size_t maxTexts;
  } cases[] = {
      {0, 0, "#fonts_yellow_", {"jiahao", "0"}, 1},
      {-3000, 100, "#fonts_blue_", {"jianhao", "3", "0", "0", "0"}, 16},
      {-3000, -100, "#fonts_blue_", {"jianhao", "3", "0", "0", "0"}, 17},
      {4200, 100, "#fonts_yellow_", {"jiahao", "4", "2", "0", "0"}, 16},
      {2500000, -100, "#fonts_yellow_", {"jiahao", "2", "5", "0", "wan"}, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Installed before the row exists, so the jitter is already fixed whether it is drawn at
    // creation or when the count starts.
    pf::setRandom(std::make_shared<testsupport::FixedJitter>(c.jitter));
    auto row = cell({{"deltaGold", c.change}});
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->getGoldLabel(), nullptr);
    const auto texts = runCount(*row);
    ASSERT_FALSE(texts.empty());
    EXPECT_FALSE(row->getIsCounting());
    // Half a second at 30 ticks per second is 15 texts. The limits of 16 and 17 leave a little
    // room for the two jitter extremes.
    EXPECT_LE(texts.size(), c.maxTexts) << "about half a second of ticks";
    EXPECT_EQ(images(texts.back(), c.prefix), c.last);
    for (const auto& text : texts) {
      EXPECT_NE(text.find("<img src='res/image/icon/icon_middle_gold.png' scale='0.92'/>"), std::string::npos);
      const auto names = images(text, c.prefix);
      ASSERT_FALSE(names.empty()) << text;
      EXPECT_EQ(names.front(), c.change < 0 ? "jianhao" : "jiahao");
      // Large amounts may be written with a unit, which the digit reader drops, so the comparison
      // is made only below 100000. There it proves that no intermediate text overshoots the
      // change.
      if (std::llabs(c.change) < 100000) {
        EXPECT_LE(digitsValue(names), std::llabs(c.change)) << text;
      }
    }
    // One more second shows that nothing keeps changing the label after the count reports its end.
    step(1);
    EXPECT_EQ(*row->getGoldLabel()->getString(), texts.back()) << "the count has stopped";
  }
}

TEST_F(OnlineSettleCellTest, GoldBonusShowsOnlyOnAWinWithABonus) {
  // A bonus on a loss or on a draw stays hidden, and so does a zero bonus on a win. In the last
  // case 120000000 is written as one hundred million plus twenty million, with zero parts left
  // out.
  struct Case {
    long long deltaGold, addGold;
    bool line;
  } cases[] = {{5000, 0, false}, {-5000, 300, false}, {0, 300, false}, {5000, 120000000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deltaGold);
    auto row = cell({{"deltaGold", c.deltaGold}, {"addGold", c.addGold}});
    ASSERT_EQ(row->getGoldAddLabel() != nullptr, c.line);
    // Rows without the line have no label at all, so the checks below would dereference null.
    if (!c.line) continue;
    auto label = std::dynamic_pointer_cast<RichLabel>(row->getGoldAddLabel());
    EXPECT_EQ(*label->getString(), "金币加成+1亿2千万");
    EXPECT_EQ(label->getParent(), row->getSettleResultBg().get());
  }
}

TEST_F(OnlineSettleCellTest, ExperienceBonusMovesTheExperienceLineLeft) {
  // No bonus field is given here, so the bonus label must not exist and the experience line has
  // the panel to itself.
  auto plain = cell({{"deltaGold", 100}, {"deltaExp", 120000000}});
  auto exp = std::dynamic_pointer_cast<RichLabel>(plain->getExpLabel());
  ASSERT_NE(exp, nullptr);
  EXPECT_EQ(*exp->getString(), "<img src='res/image/icon/icon_small_exp.png' scale='1.0'/>+1亿2千万");
  EXPECT_EQ(plain->getExpAddLabel(), nullptr);
  const float panelWidth = plain->getOtherAddPanel()->getContentSize().width;
  EXPECT_FLOAT_EQ(exp->getPositionX(), panelWidth / 2) << "centred without a bonus";
  EXPECT_FLOAT_EQ(exp->getAnchorPoint().x, 0.5f);

  // With a bonus both labels are anchored at their left edge and stand at fixed places, which
  // holds as long as the experience text is short.
  auto boosted = cell({{"deltaGold", 100}, {"deltaExp", 40}, {"addExp", 15}});
  auto bonus = std::dynamic_pointer_cast<pf::Label>(boosted->getExpAddLabel());
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->getString(), "装备加成+15");
  EXPECT_FLOAT_EQ(bonus->getPositionX(), OnlineSettleCell::kExpBonusLeft);
  EXPECT_FLOAT_EQ(bonus->getAnchorPoint().x, 0);
  EXPECT_FLOAT_EQ(boosted->getExpLabel()->getPositionX(), OnlineSettleCell::kExpLeft);
  EXPECT_FLOAT_EQ(boosted->getExpLabel()->getAnchorPoint().x, 0);

  // A long experience line would run under the bonus at its usual place: the bonus follows it.
  auto longLine = cell({{"deltaGold", 100}, {"deltaExp", 120000000}, {"addExp", 3000}});
  const auto& line = longLine->getExpLabel();
  // The anchor is at the left, so position plus scaled width gives the right edge. The unscaled
  // width would be wrong for a label that has been shrunk.
  const float lineRight = line->getPositionX() + line->getContentSize().width * line->getScaleX();
  // Guards the test itself: if the text became short enough to fit, the checks below would pass
  // without exercising the shift.
  EXPECT_GT(lineRight, OnlineSettleCell::kExpBonusLeft) << "the case must be one that would overlap";
  const auto& bonusLine = longLine->getExpAddLabel();
  EXPECT_GE(bonusLine->getPositionX(), lineRight);
  EXPECT_LE(bonusLine->getPositionX() + bonusLine->getContentSize().width * bonusLine->getScaleX(),
            longLine->getOtherAddPanel()->getContentSize().width)
      << "both lines stay inside the panel";
}

TEST_F(OnlineSettleCellTest, ClearedOutFlagSlidesInOnceTheLossIsCounted) {
  pf::setRandom(std::make_shared<testsupport::FixedJitter>(0));
  auto kept = cell({{"deltaGold", -100}});
  EXPECT_EQ(kept->getClearFlag(), nullptr) << "no flag while gold is left";

  auto row = cell({{"deltaGold", -8000}, {"beClear", true}});
  ASSERT_TRUE(row->getClearFlag() && row->getClearFlagBg());
  // A copy, taken before the animation moves the flag. The end places below are measured from it.
  const pf::Vec2 start = row->getClearFlag()->getPosition();
  EXPECT_EQ(row->getClearFlag()->getOpacity(), 0);
  row->playGoldAnim();
  // The first step stops inside the count and the second brings the total to 0.7 seconds, enough
  // for the count and the slide that follows it.
  step(0.2f);
  EXPECT_EQ(row->getClearFlag()->getOpacity(), 0) << "still hidden while counting";
  step(0.5f);
  ASSERT_FALSE(row->getIsCounting());
  // Both nodes are measured from the flag's start, so flag and background must end on the same
  // spot, 140 points left and 22 down.
  for (const auto& node : {row->getClearFlag(), row->getClearFlagBg()}) {
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_NEAR(node->getPositionX(), start.x - 140, 0.01);
    EXPECT_NEAR(node->getPositionY(), start.y - 22, 0.01);
  }
}

TEST_F(OnlineSettleCellTest, StreakFlagBurstsInOnlyOnARowThatHasIt) {
  pf::setRandom(std::make_shared<testsupport::FixedJitter>(0));
  // The flag node exists in each case, even with no wins, and only its visibility differs. One win
  // is already enough, and 12 covers a number of two digits.
  struct Case {
    int wins;
    long long change;
    bool flag;
  } cases[] = {{0, -500, false}, {1, 500, true}, {12, 500, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wins);
    auto row = cell({{"deltaGold", c.change}, {"currentWins", c.wins}});
    const auto& flag = row->getShengLiFlagNode();
    ASSERT_NE(flag, nullptr);
    std::vector<float> scales;
    // The resting scales are read before the animation, because the burst enlarges the children
    // and must return them to exactly these values.
    for (const auto& child : flag->getChildren()) scales.push_back(child->getScale());
    row->playGoldAnim();
    step(0.6f);
    ASSERT_FALSE(row->getIsCounting());
    if (c.flag) {
      ASSERT_FALSE(flag->getChildren().empty());
      // At 0.6 seconds the count is over and the burst has begun, so the first child is still well
      // above its resting size.
      EXPECT_GT(flag->getChildren().front()->getScale(), scales.front() * 1.5f) << "the burst is under way";
    }
    step(1.0f);
    EXPECT_EQ(flag->isVisible(), c.flag);
    // This runs for the hidden flag too: its children must keep their scale and opacity. It relies
    // on the children staying in the same order.
    for (std::size_t i = 0; i < scales.size(); ++i) {
      EXPECT_FLOAT_EQ(flag->getChildren()[i]->getScale(), scales[i]);
      EXPECT_EQ(flag->getChildren()[i]->getOpacity(), 255);
    }
    // The rows share one scene, so each is taken out before the next case adds its own.
    row->removeFromParent();
  }
}

TEST_F(OnlineSettleCellTest, TitleIconComesFromTheTitleList) {
  auto worn = cell({{"deltaGold", 1}, {"newtitle", 301}});
  auto icon = std::dynamic_pointer_cast<NetImage>(worn->getTitleIcon());
  ASSERT_NE(icon, nullptr);
  // The icon node exists with or without a title. Only its address tells the cases apart: a known
  // title gives the image's address, an unknown one an empty string.
  EXPECT_EQ(icon->getUrl(), std::optional<std::string>(NetImageUrl("icon_chenhao_301.png")));
  EXPECT_FLOAT_EQ(icon->getScale(), 0.45f);
  auto none = cell({{"deltaGold", 1}});
  EXPECT_EQ(std::dynamic_pointer_cast<NetImage>(none->getTitleIcon())->getUrl(), std::optional<std::string>(""))
      << "an absent title counts as 0, which the list lacks";
}

TEST_F(OnlineSettleCellTest, FourRowsCountTogetherOnTheSettlementScreen) {
  pf::setRandom(std::make_shared<testsupport::FixedJitter>(0));
  SeatLocalSettleData::RowArr rows;
  // These rows do not go through the cell helper, so their win status has to be written out. The
  // set covers a win with both bonuses, a loss that clears the player out, a plain loss and a
  // draw.
  const pf::Table fields[] = {
      {{"uid", -1}, {"nickname", "自己"}, {"winStatus", 1}, {"currentWins", 3}, {"deltaGold", 2500000},
       {"addGold", 12000}, {"deltaExp", 120000000}, {"addExp", 30}},
      {{"uid", -2}, {"nickname", "玩家2"}, {"winStatus", -1}, {"deltaGold", -800000}, {"deltaExp", 20}, {"beClear", true}},
      {{"uid", -3}, {"nickname", "玩家3"}, {"winStatus", -1}, {"deltaGold", -1200000}, {"deltaExp", 20}},
      {{"uid", -4}, {"nickname", "玩家4"}, {"winStatus", 0}, {"deltaGold", 0}, {"deltaExp", 10}},
  };
  for (const auto& f : fields) rows.push_back(SeatLocalSettlePlayerData::create(f));
  auto screen = SettleLayer::create(pf::Table{{"settleCellName", OnlineSettleCell::kClassName}},
                                    std::make_shared<SeatLocalSettleData>(-1, nullptr, 1, rows));
  scene_->addChild(screen);
  // The layer starts the counts itself, so nothing is played by hand here. The first picture is
  // taken at 1.5 seconds and the second at 4, when each row must have stopped.
  step(1.5f);
  testsupport::screenshot("online_settle_four_rows_counting");
  step(2.5f);
  const pf::Image shot = testsupport::screenshot("online_settle_four_rows_counted");
  EXPECT_EQ(shot.width(), 1138);
  std::size_t cells = 0;
  // Held in a std::function because the lambda has to call itself by name for each child.
  std::function<void(const pf::Node&)> visit = [&](const pf::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (auto row = std::dynamic_pointer_cast<OnlineSettleCell>(child)) {
        ++cells;
        EXPECT_FALSE(row->getIsCounting());
        // The draw falls on the winning side of this test, with yellow digits and a plus sign,
        // since 0 is not below 0.
        EXPECT_EQ(images(*row->getGoldLabel()->getString(), row->getData()->getDeltaGold() < 0 ? "#fonts_blue_" : "#fonts_yellow_").front(),
                  row->getData()->getDeltaGold() < 0 ? "jianhao" : "jiahao");
      }
      visit(*child);
    }
  };
  visit(*screen);
  // Without this count the checks inside the walk would pass silently if no row were found.
  EXPECT_EQ(cells, 4u);
}

// The cleared-out stamp of a row lies on its own card, clear of the counted gold, short or long.
TEST_F(OnlineSettleCellTest, TheClearedOutStampLiesOnItsCardClearOfTheCount) {
  using testsupport::screenBox;
  pf::setRandom(std::make_shared<testsupport::FixedJitter>(0));
  SeatLocalSettleData::RowArr rows;
  // One winner and three cleared-out losers, with amounts of different lengths, so the stamp is
  // tried beside both a narrow and a wide count.
  const long long changes[] = {11000, -3000, -800000, -7200};
  for (int i = 0; i < 4; ++i) {
    rows.push_back(SeatLocalSettlePlayerData::create({{"uid", -1 - i}, {"nickname", "玩家" + std::to_string(i + 1)},
                                                       {"winStatus", changes[i] > 0 ? 1 : -1}, {"deltaGold", changes[i]},
                                                       {"beClear", changes[i] < 0}}));
  }
  auto screen = SettleLayer::create(pf::Table{{"settleCellName", OnlineSettleCell::kClassName}},
                                    std::make_shared<SeatLocalSettleData>(-1, nullptr, 1, rows));
  scene_->addChild(screen);
  step(4.0f);
  const pf::Image shown = testsupport::screenshot("online_settle_cleared_out_stamps");
  std::vector<std::shared_ptr<OnlineSettleCell>> cleared;
  std::function<void(const pf::Node&)> visit = [&](const pf::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (auto row = std::dynamic_pointer_cast<OnlineSettleCell>(child); row && row->getClearFlag()) cleared.push_back(row);
      visit(*child);
    }
  };
  visit(*screen);
  // The winner has no stamp, so exactly three of the four rows are collected.
  ASSERT_EQ(cleared.size(), 3u);
  for (const auto& row : cleared) {
    SCOPED_TRACE(row->getData()->getDeltaGold());
    ASSERT_FALSE(row->getIsCounting());
    // No step is made between the pictures, so hiding these two nodes is the only change in the
    // scene. They are shown again right after the capture, or the next row's comparison would pick
    // up this stamp too.
    row->getClearFlag()->setVisible(false);
    row->getClearFlagBg()->setVisible(false);
    const pf::Image hidden = pf::ScreenCapture::captureRunningScene();
    row->getClearFlag()->setVisible(true);
    row->getClearFlagBg()->setVisible(true);
    // The stamp is where the two pictures differ.
    int minX = shown.width(), maxX = -1, minY = shown.height(), maxY = -1;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) == hidden.pixel(x, y)) continue;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, shown.height() - 1 - y), maxY = std::max(maxY, shown.height() - 1 - y);
      }
    ASSERT_GE(maxX, 0) << "the stamp shows";
    // Only the left and right edges are held against the card; the stamp's height is checked
    // against the count alone.
    const pf::Rect card = screenBox(*row);
    EXPECT_GE(minX, card.getMinX()) << "on its own card";
    EXPECT_LE(maxX, card.getMaxX()) << "not on the next card";
    const pf::Rect count = screenBox(*row->getGoldLabel());
    // Two boxes are apart as soon as a gap separates them on one axis, so the stamp may share the
    // count's columns if it lies above or below it.
    const bool apart = maxX < count.getMinX() || minX > count.getMaxX() || maxY < count.getMinY() || minY > count.getMaxY();
    EXPECT_TRUE(apart) << "the stamp (" << minX << "-" << maxX << ", " << minY << "-" << maxY << ") covers the count ("
                       << count.getMinX() << "-" << count.getMaxX() << ", " << count.getMinY() << "-" << count.getMaxY() << ")";
  }
}

}  // namespace
}  // namespace mj
