#pragma once
#include <array>

namespace mj {

// Whether tile counts (index = tile id 1-34, index 0 unused) win, in the standard shape (sets and
// one pair) or in any national-standard shape: also seven pairs, thirteen orphans, honours and
// knitted tiles, and a knitted straight beside a standard rest. Works on counts alone, so a
// wait can be tried by adding one tile and taking it back.
class MjWinTest {
 public:
  using Counts = std::array<int, 35>;

  // 3k + 2 tiles in sets and exactly one pair.
  static bool isStandard(const Counts& counts);
  static bool isAnyForm(const Counts& counts);
  // The number of tiles (counted up to limit) that make the 3k + 1 counts win in any form, skipping
  // the ids of which held already has four.
  static int countWaits(Counts& counts, const Counts& held, int limit);
  // Of 14 tiles, every kind held an even number of times.
  static bool isSevenPairs(const Counts& counts, int total);
  // A knitted straight held, and the rest of the 14 or 11 tiles standard.
  static bool isKnittedStraight(const Counts& counts, int total);

 private:
  // Whether the nine counts of a suit (or seven of the honours) split into sets alone; small: no
  // count is over four.
  static bool suitInSets(const int* counts, bool honours, bool small);
  // Whether they split into sets and one pair.
  static bool pairSuitInSets(const int* counts, bool honours, bool small);
  static bool isThirteenOrphans(const Counts& counts, int total);
  static bool isHonorsAndKnitted(const Counts& counts, int total);
};

}  // namespace mj
