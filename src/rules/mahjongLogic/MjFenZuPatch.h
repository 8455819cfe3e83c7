#pragma once
#include <cstddef>
#include <cstdint>

#include "rules/mahjongLogic/MjFenZuTable.h"

namespace mj {

// A patch: a maximal stretch of a sorted id list in which each id equals the one before it or, in
// one suit, follows it. Its table key is that of the patch moved down to start at number 1.
struct MjFenZuPatch {
  static constexpr int kMaxHandSize = 14;
  static constexpr int kMaxSameTiles = 4;
  static constexpr int kLastSuitedId = 27;

  std::size_t begin;
  std::size_t length;
  int shift;          // first id - 1: subtracted to move the patch down to start at 1
  std::uint32_t key;  // 0 when an id repeats more than four times (no pattern has that)

  // Whether id, after prev in a sorted list, stays in prev's patch: equal ids always, the next
  // number only inside one suit (honours and flowers join only equal ids).
  static bool joins(int prev, int id) {
    return id == prev || (id == prev + 1 && prev >= 1 && id <= kLastSuitedId && prev % 9 != 0);
  }

  static bool isWinSize(std::size_t count) {
    return count <= static_cast<std::size_t>(kMaxHandSize) && count % 3 == 2;
  }

  // Cuts sorted ids into patches and hands each to visit, which answers whether to go on.
  template <class Visit>
  static bool forEach(const int* ids, std::size_t count, Visit&& visit) {
    std::size_t i = 0;
    while (i < count) {
      const int first = ids[i];
      std::uint32_t key = 0;
      int same = 0;
      bool tooMany = false;
      std::size_t j = i;
      for (; j < count; ++j) {
        const int id = ids[j];
        if (j > i) {
          if (!joins(ids[j - 1], id)) break;
          same = id == ids[j - 1] ? same + 1 : 1;
        } else {
          same = 1;
        }
        tooMany = tooMany || same > kMaxSameTiles;
        key += MjFenZuTable::keyOfNumber(id - first + 1);
      }
      if (!visit(MjFenZuPatch{i, j - i, first - 1, tooMany ? 0 : key})) return false;
      i = j;
    }
    return true;
  }
};

}  // namespace mj
