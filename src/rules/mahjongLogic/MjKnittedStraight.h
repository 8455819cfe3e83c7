#pragma once
#include <array>
#include <vector>

namespace mj {

// The knitted straight: 1-4-7 of one suit, 2-5-8 of a second and 3-6-9 of the
// third, nine tiles that a hand may hold beside one set and a pair (or beside a
// pair alone when one set is melded).
class MjKnittedStraight {
 public:
  // The nine tile ids of each of the six ways to share the three runs among the
  // suits.
  static const std::array<std::array<int, 9>, 6>& getArrangements();
  // For every arrangement whose nine tiles the sorted ids hold, the ids left
  // after taking one of each; the caller reads the rest as a standard hand.
  static std::vector<std::vector<int>> splitSortedIds(const std::vector<int>& sortedIds);
  // Whether the sorted ids hold the nine tiles of some arrangement.
  static bool holdsOne(const std::vector<int>& sortedIds);
};

}  // namespace mj
