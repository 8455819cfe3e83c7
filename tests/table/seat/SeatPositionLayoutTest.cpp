/*
 * Checks how position numbers become places on the screen. resolvePositions fills in zero or
 * negative positions, counting from 1, and directionOf maps a position, seen from the own one,
 * onto a direction list whose length sets the table size.
 */
#include "table/seat/SeatPositionLayout.h"

#include <gtest/gtest.h>

#include "services/configs/IdConfig.h"

namespace mj {
namespace {

// The order matters: the entry at index k belongs to the seat k places after the own one, so own 3
// and position 2 give (2 - 3 + 4) % 4 = 3, the left.
const std::vector<int> kFour = {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
const std::vector<int> kTwo = {kBottomIndex, kTopIndex};

TEST(SeatPositionLayout, AbsentPositionsTakeTheirPlaceInTheList) {
  struct Case {
    std::vector<int> given;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, {1, 2, 3, 4}},
      {{-1, 0, -5, 0}, {1, 2, 3, 4}},
      {{2, 0, 4, 1}, {2, 2, 4, 1}},  // an explicit position stays even when it repeats a place
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SeatPositionLayout::resolvePositions(c.given), c.expected);
}

TEST(SeatPositionLayout, OwnSeatIsAlwaysAtTheBottom) {
  struct Case {
    int own;
    int position;
    const std::vector<int>* directions;
    int expected;
  };
  const Case cases[] = {
      {3, 3, &kFour, kBottomIndex}, {3, 4, &kFour, kRightIndex}, {3, 1, &kFour, kTopIndex},
      {3, 2, &kFour, kLeftIndex},   {1, 1, &kFour, kBottomIndex}, {1, 4, &kFour, kLeftIndex},
      {4, 1, &kFour, kRightIndex},  {1, 2, &kTwo, kTopIndex},     {2, 1, &kTwo, kTopIndex},
      {2, 2, &kTwo, kBottomIndex},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SeatPositionLayout::directionOf(c.position, c.own, *c.directions), c.expected)
        << "own " << c.own << " position " << c.position;
  }
}

// Position 3 exists with kFour but not with kTwo, and with an empty list even the own position has
// no direction.
TEST(SeatPositionLayout, PositionOutsideTheTableHasNoDirection) {
  EXPECT_EQ(SeatPositionLayout::directionOf(5, 1, kFour), std::nullopt);
  EXPECT_EQ(SeatPositionLayout::directionOf(3, 1, kTwo), std::nullopt);
  EXPECT_EQ(SeatPositionLayout::directionOf(1, 1, {}), std::nullopt);
}

}  // namespace
}  // namespace mj
