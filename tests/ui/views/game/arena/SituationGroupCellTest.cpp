#include <gtest/gtest.h>

#include <string>

#include "ui/views/game/arena/SituationGroupCell.h"
#include "ui/views/game/arena/StandingsFixture.h"

namespace mj {
namespace {

class SituationGroupCellTest : public testsupport::StandingsFixture {
 protected:
  SituationGroupCellPtr cell(const pf::Table& data) {
    auto c = SituationGroupCell::create();
    addToScene(c);
    c->reloadView(data);
    return c;
  }
  static int playingMarks(const SituationGroupCell& c) {
    int n = 0;
    for (const auto& m : c.getMembers()) n += m->getPlayingLabel()->isVisible() ? 1 : 0;
    return n;
  }
};

// What stands at a row's left end, and whether its members still fight, by the state of its table,
// the player's own table and the watched team-mate.
TEST_F(SituationGroupCellTest, TheRowsLeftEndFollowsTheTables) {
  struct Case {
    const char* name;
    Row row;
    bool arrow;
    bool watch;
    const char* watchText;  // when the watch button shows
    bool watchEnabled;
    int playing;
  };
  const Case cases[] = {
      {"own table settled", {true, true, true, false, players(100)}, true, false, "", false, 0},
      {"own table playing", {true, false, false, false, players(100)}, false, false, "", false, 4},
      {"another table playing, own settled", {false, false, true, false, players(200)}, false, true, "去\n围\n观", true, 4},
      {"the watched mate's table", {false, false, true, false, players(200), 201}, false, true, "围\n观\n中", false, 4},
      {"watching someone else", {false, false, true, false, players(200), 301}, false, true, "去\n围\n观", true, 4},
      {"another table playing, own playing", {false, false, false, false, players(200)}, false, false, "", false, 4},
      {"another table settled", {false, true, true, false, players(200)}, true, false, "", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto row = cell(this->row(c.row));
    EXPECT_EQ(row->getArrowButton()->isVisible(), c.arrow);
    EXPECT_EQ(row->getWatchButton()->isVisible(), c.watch);
    if (c.watch) {
      EXPECT_EQ(row->getWatchLabel()->getString(), c.watchText);
      EXPECT_EQ(row->getWatchButton()->getEnabled(), c.watchEnabled);
    }
    EXPECT_EQ(playingMarks(*row), c.playing);
    for (const auto& m : row->getMembers()) {
      EXPECT_EQ(m->getGoldLine()->isVisible(), c.playing == 0);
      EXPECT_FALSE(m->getPointsLine()->isVisible()) << "no points before the final result";
    }
  }
}

// A reload after the table settled takes the watch button away again.
TEST_F(SituationGroupCellTest, TheWatchButtonGoesWhenTheTableSettles) {
  auto row = cell(this->row({false, false, true, false, players(200)}));
  ASSERT_TRUE(row->getWatchButton()->isVisible());
  row->reloadView(this->row({false, true, true, false, players(200)}));
  EXPECT_FALSE(row->getWatchButton()->isVisible());
  EXPECT_TRUE(row->getArrowButton()->isVisible());
  EXPECT_EQ(playingMarks(*row), 0);
}

// The member's lines: signed gold, points only with the final result, the table-won flag for a gain
// whether or not the table settled.
TEST_F(SituationGroupCellTest, MemberLinesFollowTheResult) {
  struct Case {
    const char* name;
    long long gold, point, addPoint;
    bool done, allDone;
    const char* goldText;
    const char* pointsText;  // empty: the line hides
    bool flag;
  };
  const Case cases[] = {
      {"a gain, final", 500, 1230, 30, true, true, "+500", "1230(+30)", true},
      {"a loss, final", -300, 1190, -10, true, true, "-300", "1190(-10)", false},
      {"no change, final", 0, 1200, 0, true, true, "+0", "1200(0)", false},
      {"a gain, live", 500, 1230, 30, true, false, "+500", "", true},
      {"a gain while playing", 500, 1230, 0, false, false, "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::Table members = players(100);
    members[1] = member({102, c.gold, c.point, c.addPoint});
    auto row = cell(this->row({false, c.done, true, c.allDone, members}));
    const auto& m = *row->getMembers()[1];
    EXPECT_EQ(m.getGoldLine()->isVisible(), c.done);
    if (c.done) {
      EXPECT_EQ(m.getGoldLabel()->getString(), c.goldText);
    }
    EXPECT_EQ(m.getPointsLine()->isVisible(), std::string(c.pointsText) != "");
    if (m.getPointsLine()->isVisible()) {
      EXPECT_EQ(m.getPointsLabel()->getString(), c.pointsText);
    }
    EXPECT_EQ(m.getWonFlag()->isVisible(), c.flag);
    EXPECT_EQ(m.getPlayingLabel()->isVisible(), !c.done);
  }
}

// Expanding shows the bonus and the title of settled members below the collapsed edge; the parts
// keep their distance from the row's top.
TEST_F(SituationGroupCellTest, ExpandingShowsTheBonusBlockAndKeepsThePartsFromTheTop) {
  pf::Table members = players(100);
  members[0] = member({101, 900, 1230, 30, 150});
  auto row = cell(this->row({false, true, true, true, members}));
  const auto& m = *row->getMembers()[0];
  EXPECT_FLOAT_EQ(row->getContentSize().height, 124);
  EXPECT_FALSE(m.getBonusBlock()->isVisible());
  const float headFromTop = row->getContentSize().height - row->getMembers()[0]->convertToWorldSpace({}).y + row->convertToWorldSpace({}).y;
  row->arrowOnClicked();
  EXPECT_TRUE(row->getIsExpanded());
  EXPECT_FLOAT_EQ(row->getContentSize().height, 215);
  EXPECT_TRUE(m.getBonusBlock()->isVisible());
  EXPECT_EQ(m.getBonusLabel()->getString(), "+150");
  EXPECT_LT(m.getBonusBlock()->getPositionY(), -124) << "the bonus lies below the collapsed edge";
  EXPECT_GT(m.getTitleImage()->getPositionY(), -215) << "the title lies inside the expanded row";
  EXPECT_FLOAT_EQ(row->getContentSize().height - row->getMembers()[0]->convertToWorldSpace({}).y + row->convertToWorldSpace({}).y,
                  headFromTop);
  EXPECT_FLOAT_EQ(row->getArrowButton()->getNormalBackground()->getRotation(), 0) << "up while expanded";
  row->arrowOnClicked();
  EXPECT_FALSE(m.getBonusBlock()->isVisible());
  EXPECT_FLOAT_EQ(row->getArrowButton()->getNormalBackground()->getRotation(), 180) << "down while collapsed";
}

// Red envelopes stand beside the members of the winning teams, tagged by column, and stay once shown;
// a member missing from the row leaves its cell empty, envelope included.
TEST_F(SituationGroupCellTest, RedEnvelopesForWinnersAndEmptyCellsForMissingMembers) {
  pf::Table members = players(100);
  members[2] = pf::Table();
  auto row = cell(this->row({false, true, true, true, members, 0, {true, false, true, true}}));
  const auto& envelopes = row->getRedEnvelopes();
  EXPECT_TRUE(envelopes[0]->isVisible());
  EXPECT_FALSE(envelopes[1]->isVisible());
  EXPECT_FALSE(envelopes[2]->isVisible()) << "nobody's envelope in an empty cell";
  EXPECT_TRUE(envelopes[3]->isVisible());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(envelopes[i]->getTag(), i + 1);
  EXPECT_FALSE(row->getMembers()[2]->isVisible());
  EXPECT_EQ(row->getMembers()[2]->getData(), nullptr);
  EXPECT_TRUE(row->getMembers()[3]->isVisible());
  row->showRedEnvelopeBtn(pf::Table{false, false, false, false});
  EXPECT_TRUE(envelopes[0]->isVisible()) << "never hidden again";
}

}  // namespace
}  // namespace mj
