/*
 * Checks the rows of draw weights, doubling chances and deal weights that are looked up by table
 * name and a K value. The tests fetch rows through the fixture's tables, as a base row or as a
 * player row, and compare the fields with the shipped numbers. Where a row makes a random choice,
 * the draw is pinned first with fixRandom, so that the edges of each weight band can be hit
 * exactly. Lookups that find no row must still give a usable neutral row, and several cases pin
 * its values.
 */
#include "table/ai/KParamsData.h"

#include <gtest/gtest.h>

#include <numeric>

#include "table/ai/PlayerKParamsData.h"
#include "table/ai/AiFixture.h"

namespace mj::aitest {
namespace {

using KTablesTest = AiTablesTest;

// Adds the five weights that getDrawLevel chooses between. It takes the base class, so robot and
// player tables can go through the same check.
int weightSum(const KParamsData& row) {
  return row.getBestDrawWeight() + row.getGoodDrawWeight() + row.getNormalDrawWeight() + row.getBadDrawWeight() +
         row.getRandomDrawWeight();
}

// Guards the data rather than the code: a row lost or a weight mistyped in a shipped table fails
// here with its table name and K.
TEST_F(KTablesTest, ShippedTablesHoldEveryRowWithWeightsOfOneHundred) {
  struct Case {
    const char* name;
    std::size_t rows;
  };
  const std::vector<Case> cases = {
      {"RobotAiKConfig20", 23},      {"RobotAiKConfig205", 23},     {"RobotAiKConfig206", 23},
      {"RobotAiKConfig31", 23},      {"RobotAiKConfig30", 23},      {"RobotAiKTingConfig20", 23},
      {"RobotAiKTingConfig206", 23}, {"RobotAiKTingConfig31", 23},  {"RobotAiKTingConfig30", 23},
      {"RobotAiKTingConfig205", 23}, {"PlayerAiKTingConfig20", 23}, {"PlayerAiKTingConfig205", 23},
      {"PlayerAiKTingConfig206", 23}, {"PlayerAiKTingConfig30", 23}, {"PlayerAiKTingConfig31", 23},
      {"PlayerAiKConfig20", 23},     {"PlayerAiKConfig205", 23},    {"PlayerAiKConfig206", 23},
      {"PlayerAiKConfig30", 23},     {"PlayerAiKConfig31", 23},
  };
  for (const Case& c : cases) {
    const auto& rows = tables().getKTable(c.name);
    EXPECT_EQ(rows.size(), c.rows) << c.name;
    for (const auto& [k, table] : rows) {
      // Draws for the level run from 1 to 100, so a sum of 100 gives every draw a band: 39 + 26 +
      // 0 + 0 + 35 = 100. A smaller sum would leave the highest draws without one.
      EXPECT_EQ(weightSum(*KParamsData::create(table)), 100) << c.name << " K " << k;
      // Rows without this map are passed over, because the ready tables of the player have none.
      // The map is weighed out of 10000, not 100, which allows shares such as 3.75 % (375).
      if (table.contains("dealIdWeight")) {
        long long sum = 0;
        for (const auto& [id, w] : table["dealIdWeight"].items()) sum += w.get<long long>();
        EXPECT_EQ(sum, 10000) << c.name << " K " << k;
      }
    }
  }
}

TEST_F(KTablesTest, RowsReadAsGiven) {
  struct Case {
    const char* name;
    int k;
    std::vector<int> weights;  // best, good, normal, bad, random
    int notBeChowWin;
    int doublePro;
  };
  const std::vector<Case> cases = {
      {"RobotAiKConfig20", 6, {39, 26, 0, 0, 35}, 1, 50},
      {"RobotAiKConfig20", -9, {0, 0, 18, 12, 70}, 0, 68},
      {"RobotAiKTingConfig20", 3, {19, 21, 0, 0, 60}, 0, 25},
      {"RobotAiKTingConfig20", 6, {39, 26, 0, 0, 35}, 1, 0},
      {"RobotAiKConfig205", 10, {60, 40, 0, 0, 0}, 1, 0},
      {"RobotAiKConfig206", 6, {54, 36, 0, 0, 10}, 0, 0},
      {"RobotAiKTingConfig206", 6, {54, 36, 0, 0, 10}, 1, 0},
      {"RobotAiKTingConfig31", -9, {8, 12, 26, 19, 35}, 0, 0},
      {"RobotAiKTingConfig31", -2, {11, 19, 3, 2, 65}, 0, 0},
      {"RobotAiKTingConfig31", 7, {50, 30, 0, 0, 20}, 1, 0},
      {"PlayerAiKTingConfig205", -11, {53, 47, 0, 0, 0}, 0, 0},
      {"PlayerAiKConfig30", -8, {43, 37, 0, 0, 20}, 0, 0},
      {"PlayerAiKConfig31", -6, {29, 31, 0, 0, 40}, 0, 0},
  };
  for (const Case& c : cases) {
    // Player tables are read through getRobotRow here as well, which works because just the base
    // fields are compared. Their cases expect 0 for notBeChowWin and doublePro.
    const auto row = tables().getRobotRow(c.name, c.k);
    EXPECT_EQ(row->getK(), c.k) << c.name;
    EXPECT_EQ((std::vector<int>{row->getBestDrawWeight(), row->getGoodDrawWeight(), row->getNormalDrawWeight(),
                                row->getBadDrawWeight(), row->getRandomDrawWeight()}),
              c.weights)
        << c.name << " K " << c.k;
    EXPECT_EQ(row->getNotBeChowWin(), c.notBeChowWin) << c.name << " K " << c.k;
    EXPECT_EQ(row->getDoublePro(), c.doublePro) << c.name << " K " << c.k;
  }
  // The fields that a base row lacks need getPlayerRow, so one player row is checked apart from
  // the list above.
  const auto player = tables().getPlayerRow("PlayerAiKConfig206", -8);
  EXPECT_EQ(player->getBestDealCount(), 9);
  EXPECT_EQ(player->getPlayerDealCount(), 9);
  EXPECT_EQ(player->getBestDrawPro(), 80);
  EXPECT_EQ(player->getBestDrawWinPro(), 20);
  EXPECT_EQ((std::vector<int>{player->getGoodAiWeight(), player->getNormalAiWeight(), player->getBadAiWeight()}),
            (std::vector<int>{5, 80, 15}));
  EXPECT_EQ(player->getDealIdWeight(), (pf::Table{{"21", 375}, {"22", 750}, {"23", 1375}, {"0", 7500}}));
}

TEST_F(KTablesTest, AKWithoutARowTakesTheNeutralRow) {
  struct Case {
    const char* name;
    // A double, since K may be fractional. Half up means floor(K + 0.5): 11.4 gives 11, which has
    // a row, and 11.5 gives 12, which has none. On the negative side -11.5 gives -11 and is found,
    // while -11.6 gives -12 and is not.
    double k;
    bool neutral;
  };
  // K is rounded half up to its row.
  const std::vector<Case> cases = {
      {"RobotAiKConfig20", 11.4, false}, {"RobotAiKConfig20", 11.5, true},  {"RobotAiKConfig20", -11.5, false},
      {"RobotAiKConfig20", -11.6, true}, {"PlayerAiKConfig20", 11.4, false}, {"PlayerAiKConfig20", 11.5, true},
      {"NoSuchTable", 0, true},
  };
  for (const Case& c : cases) {
    const auto robot = tables().getRobotRow(c.name, c.k);
    // The neutral row is known by two values together: all weight on the random draw and a
    // doubling limit of 60. An unknown table name ends in the same row, not in a null pointer or
    // an error.
    EXPECT_EQ(robot->getRandomDrawWeight() == 100 && robot->getMaxPointDouble() == 60, c.neutral) << c.name << c.k;
  }
  const auto player = tables().getPlayerRow("PlayerAiKConfig20", 12);
  EXPECT_EQ(player->getNormalAiWeight(), 100);
  EXPECT_EQ(player->getRandomDrawWeight(), 100);
  EXPECT_EQ(player->getControlRobotCount(), 3);
  EXPECT_EQ(player->getDealIdWeight(), pf::Table::object());
  // The neutral row reports K 0, not the 12 that was asked for, so getK cannot tell a caller that
  // the lookup missed.
  EXPECT_EQ(player->getK(), 0);
}

TEST_F(KTablesTest, DrawLevelFollowsTheWeights) {
  struct Case {
    const char* what;
    // Held as a base pointer, so robot, player and neutral rows share one list.
    KParamsDataPtr row;
    int draw;
    int level;
  };
  const auto robot6 = tables().getRobotRow("RobotAiKConfig20", 6);  // 39 26 0 0 35
  const std::vector<Case> cases = {
      {"neutral robot, lowest draw", KParamsData::neutral(), 1, 5},
      {"neutral robot, highest draw", KParamsData::neutral(), 100, 5},
      {"player ready row K 0", tables().getPlayerRow("PlayerAiKTingConfig20", 0), 1, 5},
      {"five zero weights", KParamsData::create(pf::Table::object()), 1, 1},
      {"best band", robot6, 39, 1},
      {"good band starts", robot6, 40, 2},
      {"good band ends", robot6, 65, 2},
      {"bands of weight 0 are skipped", robot6, 66, 5},
  };
  for (const Case& c : cases) {
    // The draw must be fixed before the call that uses it. For the row 39 26 0 0 35 the running
    // sums are 39, 65, 65, 65 and 100, so draw 40 is the first of level 2 and draw 66 passes over
    // levels 3 and 4 to reach 5.
    fixRandom(c.draw);
    EXPECT_EQ(c.row->getDrawLevel(), c.level) << c.what;
  }
}

// Points decide first at the two ends: below maxPointDouble the robot doubles whatever the draw,
// above minPointWin it does not double. In between, both limits included, it doubles when the draw
// is at most doublePro. Player rows refuse even at -5 points.
TEST_F(KTablesTest, DoublingByPointsAndChance) {
  struct Case {
    const char* what;
    KParamsDataPtr row;
    double points;
    int draw;
    bool doubles;
  };
  const auto robot6 = tables().getRobotRow("RobotAiKConfig20", 6);  // 50 %, win above 120, double below 0
  const std::vector<Case> cases = {
      {"120 points, draw within 50", robot6, 120, 50, true},
      {"120 points, draw above 50", robot6, 120, 51, false},
      {"121 points win at once", robot6, 121, 1, false},
      {"ready row K 6 never doubles by chance", tables().getRobotRow("RobotAiKTingConfig20", 6), 120, 1, false},
      {"neutral below 60 always doubles", KParamsData::neutral(), 59, 100, true},
      {"neutral at 60", KParamsData::neutral(), 60, 1, false},
      {"neutral at 100", KParamsData::neutral(), 100, 1, false},
      {"neutral above 100", KParamsData::neutral(), 101, 1, false},
      {"Guiyang robots never double", tables().getRobotRow("RobotAiKConfig205", 6), 1, 1, false},
      {"Sichuan robots never double", tables().getRobotRow("RobotAiKTingConfig31", -3), 50, 1, false},
      {"a player row never doubles", tables().getPlayerRow("PlayerAiKConfig20", -11), -5, 1, false},
      {"a neutral player row never doubles", PlayerKParamsData::neutral(), 0, 1, false},
  };
  for (const Case& c : cases) {
    fixRandom(c.draw);
    EXPECT_EQ(c.row->getDoubleRandom(c.points), c.doubles) << c.what;
  }
}

TEST_F(KTablesTest, RobotLevelsAndPlayerDealIds) {
  const auto row = tables().getPlayerRow("PlayerAiKConfig20", -11);  // AI 0 80 20; deals {0, 21, 22}
  // Runs through every draw, so both sides of the edge at 80 are covered. The leading weight of 0
  // must take no draw at all, not even draw 1.
  for (int draw = 1; draw <= 100; ++draw) {
    fixRandom(draw);
    EXPECT_EQ(row->getRandomAiLevel(), draw <= 80 ? 3 : 4) << draw;
  }
  fixRandom(1);
  EXPECT_EQ(PlayerKParamsData::create(pf::Table::object())->getRandomAiLevel(), 1) << "no weights: level 1";
  // Id 0 is the answer for an empty map and also a normal key in filled maps, so the result alone
  // does not show which of the two happened.
  EXPECT_EQ(PlayerKParamsData::neutral()->getRandomDealId(), 0) << "empty deal map";
  EXPECT_EQ(tables().getPlayerRow("PlayerAiKTingConfig20", -11)->getRandomDealId(), 0) << "ready rows have no map";

  struct Case {
    int draw;
    int dealId;
  };
  // The map is walked in key order "0", "21", "22": 7000, 900, 2100.
  for (const Case& c : std::vector<Case>{{1, 0}, {7000, 0}, {7001, 21}, {7900, 21}, {7901, 22}, {10000, 22}}) {
    // The running sums are 7000, 7900 and 10000, and a draw equal to a sum still belongs to that
    // band: 7900 gives 21 and 7901 gives 22.
    fixRandom(c.draw);
    EXPECT_EQ(row->getRandomDealId(), c.dealId) << c.draw;
  }
}

TEST_F(KTablesTest, TableFormsAndCopies) {
  const auto player = tables().getPlayerRow("PlayerAiKConfig20", -7);
  // The player form leaves out the robot-only fields instead of writing them as 0, so a reader has
  // to cope with missing keys.
  const pf::Table form = player->toTable();
  EXPECT_EQ(form.size(), 16u);
  for (const char* dropped : {"notBeChowWin", "doublePro", "minPointWin", "maxPointDouble"}) {
    EXPECT_FALSE(form.contains(dropped)) << dropped;
  }
  // A base row built from a player row's form reads 0 in the robot-only fields.
  const auto seatRow = KParamsData::create(form);
  EXPECT_EQ(seatRow->getMaxPointDouble(), 0);
  EXPECT_EQ(seatRow->getBestDrawWeight(), 34);

  const auto copy = player->clone();
  EXPECT_EQ(copy->toTable(), form);
  // The clone comes back through a base pointer. If it were built as a base row, the player's own
  // fields, such as the deal weights, would be lost.
  ASSERT_NE(std::dynamic_pointer_cast<PlayerKParamsData>(copy), nullptr) << "a copy keeps the row's class";
  const auto robot = tables().getRobotRow("RobotAiKConfig20", 2);
  EXPECT_EQ(robot->toTable().size(), 13u);
  EXPECT_EQ(robot->clone()->toTable(), robot->toTable());
}

// Each table gives four weights in a fixed order, and each list adds up to 100, for example 10 +
// 20 + 50 + 20.
TEST_F(KTablesTest, CardLevelBands) {
  struct Case {
    const char* name;
    std::vector<int> weights;
  };
  const std::vector<Case> cases = {{"CardLevelConfig20", {20, 30, 30, 20}},
                                   {"CardLevelConfig205", {10, 20, 50, 20}},
                                   {"CardLevelConfig206", {15, 25, 35, 25}},
                                   {"CardLevelConfig30", {25, 25, 25, 25}},
                                   {"CardLevelConfig31", {25, 25, 25, 25}}};
  for (const Case& c : cases) EXPECT_EQ(tables().getCardLevelWeights(c.name), c.weights) << c.name;
}

}  // namespace
}  // namespace mj::aitest
