/*
 * Checks the thresholds for aiming at a full flush, seven pairs or all pungs, looked up by the
 * number of unseen tiles and the hall. The hall picks the column and the unseen count picks the
 * row. A stored 0 and a missing row are different answers, and the tests keep them apart.
 */
#include "table/ai/SpecialPointAiData.h"

#include <gtest/gtest.h>

#include "table/ai/AiFixture.h"

namespace mj::aitest {
namespace {

using SpecialPointTest = AiTablesTest;

TEST_F(SpecialPointTest, ThresholdsByHallAndUnseenTiles) {
  struct Case {
    const char* what;
    int hall;
    int unseen;
    int flush;        // full flush, suit tiles
    // Differs from the plain flush in the two-player cases: with 35 unseen it is 9 against 7, and
    // with 14 unseen it is 0 against 13.
    int honoursFlush;  // full flush when the suit is honours
    int pairs;        // seven pairs
    int pungs;        // all pungs: most tiles still needed
  };
  const std::vector<Case> cases = {
      {"four-player hall, first discard", 202, 83, 7, 7, 4, 5},
      {"four-player single hall, late", 102, 26, 13, 13, 6, 1},
      {"four-player hall, 25 unseen: nothing", 202, 25, 0, 0, 0, 0},
      {"two-player hall, 35 unseen", 101, 35, 7, 9, 4, 5},
      {"two-player hall, 14 unseen", 201, 14, 13, 0, 6, 1},
      {"two-player hall, 12 unseen", 201, 12, 0, 0, 6, 1},
      {"Guiyang hall reads the Sichuan column", 205, 55, 7, 7, 4, 5},
      {"a round without a room", 0, 31, 13, 13, 6, 1},
      {"private room", 402, 83, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tables().getQysCount(c.unseen, c.hall, false), c.flush) << c.what;
    EXPECT_EQ(tables().getQysCount(c.unseen, c.hall, true), c.honoursFlush) << c.what;
    EXPECT_EQ(tables().getQdzCount(c.unseen, c.hall), c.pairs) << c.what;
    EXPECT_EQ(tables().getPphCount(c.unseen, c.hall), c.pungs) << c.what;
  }
}

// A count without a row gives nullopt, whereas the private room above gets 0 from a row that
// exists. With 84 rows, 83 is still found and 84 is not.
TEST_F(SpecialPointTest, CountsOutsideTheTablesFindNoRow) {
  for (int unseen : {-1, 84, 136}) {
    EXPECT_EQ(tables().getQysCount(unseen, 202, false), std::nullopt) << unseen;
    EXPECT_EQ(tables().getQdzCount(unseen, 202), std::nullopt) << unseen;
    EXPECT_EQ(tables().getPphCount(unseen, 202), std::nullopt) << unseen;
  }
  EXPECT_EQ(tables().getQysDict().size(), 84u);
  EXPECT_EQ(tables().getQdzDict().size(), 84u);
  EXPECT_EQ(tables().getPphDict().size(), 84u);
}

// The two kinds are not complements: hall 103 and hall 0 are neither, so a false isTwo does not
// imply four players.
TEST(SpecialPointAiData, HallKinds) {
  struct Case {
    int hall;
    bool two;
    bool four;
  };
  for (const Case& c : std::vector<Case>{{101, true, false}, {201, true, false}, {102, false, true},
                                         {202, false, true}, {103, false, false}, {0, false, false}}) {
    EXPECT_EQ(SpecialPointAiData::isTwo(c.hall), c.two) << c.hall;
    EXPECT_EQ(SpecialPointAiData::isFour(c.hall), c.four) << c.hall;
  }
  EXPECT_EQ(SpecialPointAiData::create(pf::Table()), nullptr);
  const auto row = SpecialPointAiData::create({{"count", 3}, {"four", 2}, {"guiyang", 9}});
  EXPECT_EQ(row->getSichuan(), 0) << "the guiyang column is not read";
  // The honours flag leaves the four-player column unchanged, so the value 2 comes back.
  EXPECT_EQ(row->getCountWithHallId(202, true), 2);
}

}  // namespace
}  // namespace mj::aitest
