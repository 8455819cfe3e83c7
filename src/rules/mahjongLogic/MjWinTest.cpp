#include "rules/mahjongLogic/MjWinTest.h"

#include "rules/mahjongLogic/MjKnittedStraight.h"

namespace mj {

namespace {

constexpr int kSuitStarts[4] = {1, 10, 19, 28};

int total(const MjWinTest::Counts& counts) {
  int sum = 0;
  for (int id = 1; id <= 34; ++id) sum += counts[static_cast<std::size_t>(id)];
  return sum;
}

}  // namespace

bool MjWinTest::suitInSets(const int* counts, bool honours) {
  if (honours) {
    for (int i = 0; i < 7; ++i) {
      if (counts[i] % 3 != 0) return false;
    }
    return true;
  }
  // At the lowest tile, count % 3 chows and the rest as pungs loses no decomposition.
  int c[11] = {};
  for (int i = 0; i < 9; ++i) c[i] = counts[i];
  for (int i = 0; i < 9; ++i) {
    if (c[i] < 0) return false;
    int chows = c[i] % 3;
    c[i + 1] -= chows;
    c[i + 2] -= chows;
  }
  return c[9] == 0 && c[10] == 0;
}

bool MjWinTest::isStandard(const Counts& counts) {
  int pairSuit = -1;
  for (int s = 0; s < 4; ++s) {
    int size = s == 3 ? 7 : 9;
    int sum = 0;
    for (int i = 0; i < size; ++i) sum += counts[static_cast<std::size_t>(kSuitStarts[s] + i)];
    if (sum % 3 == 1) return false;
    if (sum % 3 == 2) {
      if (pairSuit >= 0) return false;
      pairSuit = s;
    }
  }
  if (pairSuit < 0) return false;
  for (int s = 0; s < 4; ++s) {
    if (s != pairSuit && !suitInSets(&counts[static_cast<std::size_t>(kSuitStarts[s])], s == 3)) return false;
  }
  int c[9] = {};
  const int size = pairSuit == 3 ? 7 : 9;
  for (int i = 0; i < size; ++i) c[i] = counts[static_cast<std::size_t>(kSuitStarts[pairSuit] + i)];
  for (int i = 0; i < size; ++i) {
    if (c[i] < 2) continue;
    c[i] -= 2;
    bool sets = suitInSets(c, pairSuit == 3);
    c[i] += 2;
    if (sets) return true;
  }
  return false;
}

bool MjWinTest::isSevenPairs(const Counts& counts, int sum) {
  if (sum != 14) return false;
  for (int id = 1; id <= 34; ++id) {
    if (counts[static_cast<std::size_t>(id)] % 2 != 0) return false;
  }
  return true;
}

bool MjWinTest::isThirteenOrphans(const Counts& counts, int sum) {
  if (sum != 14) return false;
  static constexpr int kOrphans[13] = {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34};
  for (int id : kOrphans) {
    if (counts[static_cast<std::size_t>(id)] == 0) return false;
  }
  return true;
}

bool MjWinTest::isHonorsAndKnitted(const Counts& counts, int sum) {
  if (sum != 14) return false;
  for (int id = 1; id <= 34; ++id) {
    if (counts[static_cast<std::size_t>(id)] > 1) return false;
  }
  int suited = 0;
  for (int id = 1; id <= 27; ++id) suited += counts[static_cast<std::size_t>(id)];
  for (const auto& arrangement : MjKnittedStraight::getArrangements()) {
    int inside = 0;
    for (int id : arrangement) inside += counts[static_cast<std::size_t>(id)];
    if (inside == suited) return true;
  }
  return false;
}

bool MjWinTest::isKnittedStraight(const Counts& counts, int sum) {
  if (sum != 14 && sum != 11) return false;
  for (const auto& arrangement : MjKnittedStraight::getArrangements()) {
    bool held = true;
    for (int id : arrangement) held = held && counts[static_cast<std::size_t>(id)] > 0;
    if (!held) continue;
    Counts rest = counts;
    for (int id : arrangement) --rest[static_cast<std::size_t>(id)];
    if (isStandard(rest)) return true;
  }
  return false;
}

bool MjWinTest::isAnyForm(const Counts& counts) {
  if (isStandard(counts)) return true;
  const int sum = total(counts);
  return isSevenPairs(counts, sum) || isThirteenOrphans(counts, sum) || isHonorsAndKnitted(counts, sum) ||
         isKnittedStraight(counts, sum);
}

int MjWinTest::countWaits(Counts& counts, const Counts& held, int limit) {
  // A standard or seven-pairs wait is a held tile or a suit neighbour of one; the other shapes
  // hold many different tiles, and only then is every tile tried.
  bool near[36] = {};
  int distinct = 0;
  int odd = 0;
  int sum = 0;
  for (int id = 1; id <= 34; ++id) {
    const int count = counts[static_cast<std::size_t>(id)];
    sum += count;
    odd += count % 2;
    if (count == 0) continue;
    ++distinct;
    near[id] = true;
    if (id <= 27) {
      if ((id - 1) % 9 != 0) near[id - 1] = true;
      if (id % 9 != 0) near[id + 1] = true;
    }
  }
  // Seven pairs wait on the one odd tile; the shapes of many different tiles need eight of them.
  const bool pairs = sum == 13 && odd == 1;
  const bool every = distinct >= 8;
  int waits = 0;
  for (int id = 1; id <= 34 && waits < limit; ++id) {
    auto i = static_cast<std::size_t>(id);
    if (held[i] >= 4 || !(every || near[id])) continue;
    ++counts[i];
    const bool wins = isStandard(counts) || (pairs && isSevenPairs(counts, sum + 1)) ||
                      (every && (isThirteenOrphans(counts, sum + 1) || isHonorsAndKnitted(counts, sum + 1) ||
                                 isKnittedStraight(counts, sum + 1)));
    if (wins) ++waits;
    --counts[i];
  }
  return waits;
}

}  // namespace mj
