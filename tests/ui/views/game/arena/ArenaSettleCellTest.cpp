/*
 * Checks the arena row of the settlement: its title picture, the gold count, the stamp of a
 * cleared player and the digits of a winning streak. Rows are made by class name through the
 * SettleCell factory, and the tests move the clock by step() and turn the label's image markup
 * back into numbers. The count starts with playGoldAnim(), and the stamp and streak effects follow
 * its end, so their tests step until getIsCounting() turns false before looking at them. Tests
 * that count first fix the random source, which the base fixture resets on tear-down.
 */
#include "ui/views/game/arena/ArenaSettleCell.h"

#include "services/ManagerRegistry.h"
#include "table/games/gameArena/GameArenaManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/DrawnScreen.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/game/arena/ArenaTableViewFixture.h"
#include "ui/views/game/settle/SettleFixture.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "table/seat/SeatLocalSettleData.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"

namespace mj {
namespace {

class ArenaSettleCellTest : public testsupport::ArenaTableViewFixture {
 protected:
  void SetUp() override {
    ArenaTableViewFixture::SetUp();
  }
  // The cast gives null when the name makes another kind of cell, which is how a test notices a
  // wrong registration. settleRow adds uid 7 and a winStatus taken from the sign of deltaGold
  // where the fields leave them out.
  std::shared_ptr<ArenaSettleCell> cell(const pf::Table& fields) {
    auto made = SettleCell::createWithName(ArenaSettleCell::kClassName, settleRow(fields), 1);
    addToScene(made);
    made->setPosition(400, 200);
    return std::dynamic_pointer_cast<ArenaSettleCell>(made);
  }
  static std::string shown(const ArenaSettleCell& row) { return row.getGoldLabel()->getString().value_or(""); }
  // The signed value the digit images of a count markup show (the unit images of large amounts
  // are not needed by these cases).
  static long long valueOf(const std::string& markup, const std::string& prefix) {
    // For -3000 in the right colour the names are "jianhao", "3", "0", "0", "0": the single digits
    // join to 3000 and the leading minus image turns it negative. Markup without digit images of
    // this prefix gives 0, so an amount in the other colour reads as 0 too.
    const auto names = testsupport::imageNames(markup, prefix);
    std::string digits;
    for (const auto& n : names)
      if (n.size() == 1 && std::isdigit(static_cast<unsigned char>(n[0]))) digits += n;
    const long long v = digits.empty() ? 0 : std::stoll(digits);
    return !names.empty() && names.front() == "jianhao" ? -v : v;
  }
  // Every text the count shows, tick by tick, until it stops.
  std::vector<std::string> runCount(ArenaSettleCell& row) {
    std::vector<std::string> texts;
    row.playGoldAnim();
    // The limit of 60 ticks, two seconds of clock, stops a count that would never end from hanging
    // the test; callers check getIsCounting() afterwards to tell the two endings apart.
    for (int tick = 0; tick < 60 && row.getIsCounting(); ++tick) {
      step(1.0f / 30);
      // A text that stays the same over several ticks is kept once, so the size of the result is
      // not the number of ticks.
      if (texts.empty() || texts.back() != shown(row)) texts.push_back(shown(row));
    }
    return texts;
  }
};

TEST_F(ArenaSettleCellTest, RegisteredByNameWithTheArenaTitleOfTheRowsLevel) {
  // Levels 0 and 42 expect the same frame: a level without a title of its own still shows a
  // picture.
  struct Case {
    int arenaLv;
    const char* frame;
  } cases[] = {{3, "icon_arena_mjcxz_03.png"}, {6, "icon_arena_mjwz_03.png"},
               {0, "icon_arena_mjxs_03.png"}, {42, "icon_arena_mjxs_03.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arenaLv);
    auto row = cell({{"deltaGold", 100}, {"arenaLv", c.arenaLv}});
    ASSERT_NE(row, nullptr) << "the name makes an arena card";
    auto title = std::dynamic_pointer_cast<pf::Sprite>(row->getTitleImage());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getParent(), row->getAchievementNode().get());
    EXPECT_FLOAT_EQ(title->getScale(), 0.7f);
    ASSERT_TRUE(title->getSpriteFrame());
    // Without this check the comparison below would also hold if both sides were the same
    // placeholder.
    EXPECT_FALSE(title->getSpriteFrame()->isPlaceholder());
    EXPECT_EQ(title->getSpriteFrame(), pf::SpriteFrameCache::getInstance().getSpriteFrameByName(c.frame));
    EXPECT_EQ(shown(*row), "") << "the gold label is empty until the count starts";
    EXPECT_FLOAT_EQ(row->getGoldLabel()->getScale(), 0.62f);
  }
}

// The settle push names no level; a player of the match wears the title of his points' level.
TEST_F(ArenaSettleCellTest, AMatchPlayersRowWearsTheTitleOfHisPointsLevel) {
  // The rows below carry a uid but no arenaLv, so the title has to come from these players. 1150
  // points give the frame that level 3 has in the test above, 1700 points that of level 6, and 0
  // points the fallback frame.
  gMgr().getGameArenaManager()->setGroupPlayers(pf::Table::array(
      {{{"uid", 71}, {"arenaPoint", 1150}}, {{"uid", 72}, {"arenaPoint", 1700}}, {{"uid", 73}, {"arenaPoint", 0}}}));
  struct Case {
    int uid;
    const char* frame;
  } cases[] = {{71, "icon_arena_mjcxz_03.png"}, {72, "icon_arena_mjwz_03.png"}, {73, "icon_arena_mjxs_03.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uid);
    auto row = cell({{"uid", c.uid}, {"deltaGold", 100}});
    auto title = std::dynamic_pointer_cast<pf::Sprite>(row->getTitleImage());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getSpriteFrame(), pf::SpriteFrameCache::getInstance().getSpriteFrameByName(c.frame));
  }
}

TEST_F(ArenaSettleCellTest, CountKeepsToItsColourAndNeverPassesTheChange) {
  // Jitter is tried in both directions. The changes -7 and 1 leave the least room before the end,
  // so a tick that is not held back would pass them at once.
  struct Case {
    long long change;
    int jitter;
    const char* prefix;
  } cases[] = {
      {-3000, 100, "#fonts_blue_"}, {-3000, -100, "#fonts_blue_"}, {-7, 100, "#fonts_blue_"},
      {4200, 100, "#fonts_yellow_"}, {4200, -100, "#fonts_yellow_"}, {1, 0, "#fonts_yellow_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.change << " jitter " << c.jitter);
    pf::setRandom(std::make_shared<testsupport::FixedJitter>(c.jitter));
    auto row = cell({{"deltaGold", c.change}});
    const auto texts = runCount(*row);
    ASSERT_FALSE(texts.empty());
    EXPECT_FALSE(row->getIsCounting());
    // Reading with the prefix of the case checks the colour as well, since a last text in the
    // other colour would give 0 instead of the change.
    EXPECT_EQ(valueOf(texts.back(), c.prefix), c.change) << "it ends on the change itself";
    for (const auto& text : texts) {
      // rfind with position 0 can match only at the very start, so this asks that every text
      // begins with the gold icon.
      EXPECT_EQ(text.rfind("<img src='res/image/icon/icon_middle_gold.png' scale='0.92'/>", 0), 0u) << text;
      const long long v = valueOf(text, c.prefix);
      if (v == 0) continue;  // a zero tick is yellow whatever the sign
      ASSERT_FALSE(testsupport::imageNames(text, c.prefix).empty()) << text;
      // A loss counts downwards, so its bound is the lower one: for -3000 a tick at -2900 passes
      // and one at -3100 fails.
      if (c.change < 0) EXPECT_GE(v, c.change) << text;
      else EXPECT_LE(v, c.change) << text;
    }
  }
}

TEST_F(ArenaSettleCellTest, ZeroChangeShowsYellowPlusZeroAndEndsAtTheFirstTick) {
  pf::setRandom(std::make_shared<testsupport::FixedJitter>(0));
  // The cleared flag and the streak are set although no gold moves, to show that a count which
  // ends at once still starts both effects.
  auto row = cell({{"deltaGold", 0}, {"beClear", true}, {"currentWins", 3}});
  ASSERT_TRUE(row->getClearFlag() && row->getWinsLabel());
  // Taken before the play, because the slide moves the flag away from this place by kFlagShiftX.
  const pf::Vec2 flagStart = row->getClearFlag()->getPosition();
  row->playGoldAnim();
  step(1.0f / 30);
  EXPECT_FALSE(row->getIsCounting()) << "nothing to count";
  EXPECT_EQ(testsupport::imageNames(shown(*row), "#fonts_yellow_"), (std::vector<std::string>{"jiahao", "0"}));
  step(0.05f);
  EXPECT_EQ(row->getClearFlag()->getOpacity(), 255) << "the stamp came with the first tick";
  EXPECT_NEAR(row->getClearFlag()->getPositionX(), flagStart.x - SettleCountCell::kFlagShiftX, 0.01);
  EXPECT_GT(row->getShengLiFlagNode()->getChildren().front()->getNumberOfRunningActions(), 0u)
      << "the streak flag is bursting in";
}

TEST_F(ArenaSettleCellTest, StampSlidesInWhenTheCountEndsOnlyOnAClearedRow) {
  pf::setRandom(std::make_shared<testsupport::FixedJitter>(0));
  EXPECT_EQ(cell({{"deltaGold", -8000}})->getClearFlag(), nullptr) << "gold left: no stamp";

  auto row = cell({{"deltaGold", -8000}, {"beClear", true}});
  const auto& stamp = row->getClearFlag();
  const auto& backing = row->getClearFlagBg();
  ASSERT_TRUE(stamp && backing);
  EXPECT_EQ(stamp->getParent(), row->getSettleResultBg().get());
  EXPECT_GT(stamp->getLocalZOrder(), backing->getLocalZOrder()) << "the stamp lies over its backing";
  const pf::Vec2 start = stamp->getPosition();
  row->playGoldAnim();
  step(0.3f);
  // The count must still be running here, otherwise the opacity below would say nothing about
  // hiding the stamp during it.
  ASSERT_TRUE(row->getIsCounting());
  EXPECT_EQ(stamp->getOpacity(), 0) << "hidden while counting";
  while (row->getIsCounting()) step(1.0f / 30);
  step(0.05f);
  // The backing is measured from the stamp's start as well, so both have to come to rest on the
  // same spot.
  for (const auto& node : {stamp, backing}) {
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_NEAR(node->getPositionX(), start.x - SettleCountCell::kFlagShiftX, 0.01);
    EXPECT_NEAR(node->getPositionY(), start.y - SettleCountCell::kFlagShiftY, 0.01);
  }
}

TEST_F(ArenaSettleCellTest, StreakDigitsPopOnlyWithAStreak) {
  pf::setRandom(std::make_shared<testsupport::FixedJitter>(0));
  auto plain = cell({{"deltaGold", 500}, {"currentWins", 0}});
  plain->playGoldAnim();
  while (plain->getIsCounting()) step(1.0f / 30);
  EXPECT_EQ(plain->getWinsLabel(), nullptr);
  EXPECT_FALSE(plain->getShengLiFlagNode()->isVisible());
  // The flag node is invisible here, so its children are asked directly whether an action was
  // started on them.
  for (const auto& child : plain->getShengLiFlagNode()->getChildren())
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u) << "no pop without a streak";

  auto streak = cell({{"deltaGold", 500}, {"currentWins", 12}});
  auto label = std::dynamic_pointer_cast<RichLabel>(streak->getWinsLabel());
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->getElementCount(), 2u) << "one image per digit of 12";
  const std::vector<pf::NodePtr> digits = {label->getElementWithIndex(0), label->getElementWithIndex(1)};
  // The resting scales are noted before the play, so the checks compare growth and do not depend
  // on the size the label gives its digits.
  std::vector<float> rest;
  for (const auto& d : digits) rest.push_back(d->getScale());
  streak->playGoldAnim();
  while (streak->getIsCounting()) step(1.0f / 30);
  // Times run from the end of the count: 0.49 s is just short of the wait, 0.54 s falls inside the
  // pop, and at 1.54 s both digits are back at their resting scale.
  step(0.49f);
  EXPECT_FLOAT_EQ(digits[0]->getScale(), rest[0]) << "the pop waits half a second";
  step(0.05f);
  EXPECT_GT(digits[0]->getScale(), rest[0]) << "the first digit pops";
  EXPECT_GT(digits[1]->getScale(), rest[1]) << "the second grows more slowly alongside";
  EXPECT_LT(digits[1]->getScale() - rest[1], digits[0]->getScale() - rest[0]);
  step(1.0f);
  for (std::size_t i = 0; i < digits.size(); ++i) EXPECT_FLOAT_EQ(digits[i]->getScale(), rest[i]);
  EXPECT_TRUE(streak->getShengLiFlagNode()->isVisible());
}

TEST_F(ArenaSettleCellTest, FourArenaRowsOnTheSettlementScreen) {
  pf::setRandom(std::make_shared<testsupport::FixedJitter>(0));
  SeatLocalSettleData::RowArr rows;
  // The changes add up to zero: 2500000 - 800000 - 1700000 + 0. Between them the rows cover a win
  // with a streak, a cleared loser, a plain loss and no change.
  const pf::Table fields[] = {
      {{"uid", -1}, {"nickname", "自己"}, {"currentWins", 3}, {"deltaGold", 2500000}, {"arenaLv", 4}},
      {{"uid", -2}, {"nickname", "对家"}, {"deltaGold", -800000}, {"beClear", true}, {"arenaLv", 1}},
      {{"uid", -3}, {"nickname", "上家"}, {"deltaGold", -1700000}, {"arenaLv", 6}},
      {{"uid", -4}, {"nickname", "下家"}, {"deltaGold", 0}, {"arenaLv", 2}},
  };
  for (const auto& f : fields) rows.push_back(settleRow(f));
  auto screen = SettleLayer::create(pf::Table{{"settleCellName", ArenaSettleCell::kClassName}},
                                    std::make_shared<SeatLocalSettleData>(-1, nullptr, 1, rows));
  addToScene(screen);
  // Four seconds let every row finish its count, which the visit below relies on.
  run(4);
  testsupport::screenshotWithAllArt("arena_settle_four_rows");
  std::size_t counted = 0;
  // The walk goes through the whole tree, so it does not depend on how deep the screen puts its
  // rows. It is a named std::function because the lambda calls itself.
  std::function<void(const pf::Node&)> visit = [&](const pf::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (auto row = std::dynamic_pointer_cast<ArenaSettleCell>(child)) {
        ++counted;
        EXPECT_FALSE(row->getIsCounting());
        const long long change = row->getData()->getDeltaGold();
        // A change of zero belongs to the yellow side, as in the test of a single row.
        EXPECT_FALSE(testsupport::imageNames(shown(*row), change < 0 ? "#fonts_blue_" : "#fonts_yellow_").empty());
        EXPECT_EQ(row->getClearFlag() != nullptr, row->getData()->getBeClear());
      }
      visit(*child);
    }
  };
  visit(*screen);
  // The checks above run only for rows that were found, so without this count a screen with no
  // arena rows would pass.
  EXPECT_EQ(counted, 4u);
}

}  // namespace
}  // namespace mj
