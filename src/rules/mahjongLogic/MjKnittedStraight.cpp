/*
 * Builds the six tile layouts once and matches them against a hand by walking both lists in
 * ascending order. splitSortedIds and holdsOne rely on every layout being sorted and on the caller
 * passing sorted ids.
 */
#include "rules/mahjongLogic/MjKnittedStraight.h"

#include <algorithm>

namespace mj {

const std::array<std::array<int, 9>, 6>& MjKnittedStraight::getArrangements() {
  static const std::array<std::array<int, 9>, 6> arrangements = [] {
    std::array<std::array<int, 9>, 6> made{};
    std::array<int, 3> suits{0, 1, 2};
    std::size_t n = 0;
    do {
      std::array<int, 9> ids{};
      for (int run = 0; run < 3; ++run) {
        // With suits 0, 1, 2 this gives 1-4-7, 11-14-17 and 21-24-27.
        for (int step = 0; step < 3; ++step)
          ids[static_cast<std::size_t>(run * 3 + step)] = suits[run] * 9 + run + 1 + 3 * step;
      }
      std::sort(ids.begin(), ids.end());
      made[n++] = ids;
    } while (std::next_permutation(suits.begin(), suits.end()));
    return made;
  }();
  return arrangements;
}

std::vector<std::vector<int>> MjKnittedStraight::splitSortedIds(const std::vector<int>& sortedIds) {
  std::vector<std::vector<int>> rests;
  // Also keeps size() - 9 below from wrapping around.
  if (sortedIds.size() < 9) return rests;
  for (const auto& arrangement : getArrangements()) {
    std::vector<int> rest;
    rest.reserve(sortedIds.size() - 9);
    std::size_t next = 0;
    for (int id : sortedIds) {
      if (next < arrangement.size() && id == arrangement[next]) {
        ++next;
      } else {
        // A second copy lands here too: of 1, 1, 4 the first 1 is taken and the other kept, so the
        // rest stays sorted.
        rest.push_back(id);
      }
    }
    if (next == arrangement.size()) rests.push_back(std::move(rest));
  }
  return rests;
}

bool MjKnittedStraight::holdsOne(const std::vector<int>& sortedIds) {
  return std::any_of(getArrangements().begin(), getArrangements().end(), [&](const auto& arrangement) {
    return std::includes(sortedIds.begin(), sortedIds.end(), arrangement.begin(), arrangement.end());
  });
}

}  // namespace mj
