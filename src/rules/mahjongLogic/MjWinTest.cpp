#include "rules/mahjongLogic/MjWinTest.h"

#include <cstddef>
#include <cstdint>

#include "rules/mahjongLogic/MjKnittedStraight.h"

namespace mj {

namespace {

constexpr int kSuitStarts[4] = {1, 10, 19, 28};

int total(const MjWinTest::Counts& counts) {
  int sum = 0;
  for (int id = 1; id <= 34; ++id) sum += counts[static_cast<std::size_t>(id)];
  return sum;
}

// At the lowest tile, count % 3 chows and the rest as pungs loses no decomposition; only the counts
// of the next two numbers are ever changed, so they travel along as a and b.
bool suitInSetsStepByStep(const int* counts) {
  int a = counts[0];
  int b = counts[1];
  if (a < 0 || b < 0) return false;
  for (int i = 2; i < 9; ++i) {
    const int chows = a % 3;
    if (b < chows || counts[i] < chows) return false;
    a = b - chows;
    b = counts[i] - chows;
  }
  return a % 3 == 0 && b % 3 == 0;
}

// The same reading as a machine that takes three numbers a step, for counts up to four. Its state
// is 3 * (chows begun at the number before) + (chows begun at the one before that); a number's
// count less the chows running through it leaves the chows begun at it (count % 3), or the dead
// state when it is short. A suit splits into sets when it ends in state 0: no chow begun at 8 or 9.
constexpr int kMaxSteppedCount = 4;
constexpr int kDeadState = 9;
using SuitSteps = std::array<std::array<std::uint8_t, 125>, kDeadState + 1>;

constexpr std::size_t stepIndex(const int* three) {
  return static_cast<std::size_t>(three[0] * 25 + three[1] * 5 + three[2]);
}

constexpr int moveOn(int state, int count) {
  if (state == kDeadState) return kDeadState;
  const int left = count - state / 3 - state % 3;
  return left < 0 ? kDeadState : left % 3 * 3 + state / 3;
}

constexpr SuitSteps makeSuitSteps() {
  SuitSteps table{};
  for (int state = 0; state <= kDeadState; ++state) {
    for (int c0 = 0; c0 <= kMaxSteppedCount; ++c0) {
      for (int c1 = 0; c1 <= kMaxSteppedCount; ++c1) {
        for (int c2 = 0; c2 <= kMaxSteppedCount; ++c2) {
          const int three[3] = {c0, c1, c2};
          table[static_cast<std::size_t>(state)][stepIndex(three)] =
              static_cast<std::uint8_t>(moveOn(moveOn(moveOn(state, c0), c1), c2));
        }
      }
    }
  }
  return table;
}

constexpr SuitSteps kSuitSteps = makeSuitSteps();

// Whether the nine counts of a suit (or seven of the honours) split into sets alone; small: no
// count is over four.
bool suitSplitsIntoSets(const int* counts, bool honours, bool small) {
  if (honours) {
    for (int i = 0; i < 7; ++i) {
      if (counts[i] % 3 != 0) return false;
    }
    return true;
  }
  if (!small) return suitInSetsStepByStep(counts);
  int state = 0;
  for (int i = 0; i < 9; i += 3) state = kSuitSteps[static_cast<std::size_t>(state)][stepIndex(counts + i)];
  return state == 0;
}

// Whether they split into sets and one pair.
bool suitSplitsIntoSetsAndPair(const int* counts, bool honours, bool small) {
  if (honours) {
    // Sets of honours are pungs: one kind is left with two over, every other with none.
    int pairs = 0;
    for (int i = 0; i < 7; ++i) {
      const int over = counts[i] % 3;
      if (over == 1) return false;
      pairs += over == 2;
    }
    return pairs == 1;
  }
  // Every set adds a multiple of 3 to the sum of number times count (numbers from 0), and a pair
  // at p adds 2p; so only the numbers p with p = 2 * sum (mod 3) can hold the pair.
  int weighted = 0;
  for (int i = 1; i < 9; ++i) weighted += i * counts[i];
  int c[9];
  for (int i = 0; i < 9; ++i) c[i] = counts[i];
  for (int p = 2 * weighted % 3; p < 9; p += 3) {
    if (c[p] < 2) continue;
    c[p] -= 2;
    const bool sets = suitSplitsIntoSets(c, false, small);
    c[p] += 2;
    if (sets) return true;
  }
  return false;
}

// One suit of counts (the honours the fourth): its sum, whether it splits as that sum asks (into
// sets, or sets and one pair), whether every count is within the stepping table, and whether the
// other suits leave the hand standard once this suit reads with one tile more.
struct SuitReading {
  int sum = 0;
  bool reads = false;
  bool small = true;
  bool open = false;
};
using SuitReadings = std::array<SuitReading, 4>;

// The reading a suit's sum asks for: none, sets, or sets and one pair.
bool readsAsItsSum(const int* counts, int suit, int sum, bool small) {
  if (sum == 0) return true;
  if (sum % 3 == 0) return suitSplitsIntoSets(counts, suit == 3, small);
  if (sum % 3 == 2) return suitSplitsIntoSetsAndPair(counts, suit == 3, small);
  return false;
}

// Adding a tile changes one suit only: each suit's own reading (in sets, or in sets and the pair) is
// found once, and a tried tile reads its suit alone. A hand is standard when each suit's sum leaves
// 0 or 2 over three, exactly one leaves 2, and every suit reads as its sum asks; so whether the
// other suits allow a win is known per suit before any tile is tried.
SuitReadings readSuits(const MjWinTest::Counts& counts) {
  SuitReadings suits{};
  for (int s = 0; s < 4; ++s) {
    SuitReading& suit = suits[static_cast<std::size_t>(s)];
    const int size = s == 3 ? 7 : 9;
    const int* first = &counts[static_cast<std::size_t>(kSuitStarts[s])];
    for (int i = 0; i < size; ++i) {
      suit.sum += first[i];
      suit.small &= static_cast<unsigned>(first[i]) <= kMaxSteppedCount;
    }
    suit.reads = readsAsItsSum(first, s, suit.sum, suit.small);
  }
  for (int t = 0; t < 4; ++t) {
    int pairs = 0;
    bool others = true;
    for (int s = 0; s < 4; ++s) {
      const int left = (suits[static_cast<std::size_t>(s)].sum + (s == t)) % 3;
      others &= left != 1 && (s == t || suits[static_cast<std::size_t>(s)].reads);
      pairs += left == 2;
    }
    suits[static_cast<std::size_t>(t)].open = others && pairs == 1;
  }
  return suits;
}

// isStandard(counts) for counts that are those read into `suits` with one tile of `id` added.
bool isStandardWith(const MjWinTest::Counts& counts, const SuitReadings& suits, int id) {
  const int changed = id <= 27 ? (id - 1) / 9 : 3;
  const SuitReading& suit = suits[static_cast<std::size_t>(changed)];
  if (!suit.open) return false;
  const int* first = &counts[static_cast<std::size_t>(kSuitStarts[changed])];
  const bool small = suit.small && counts[static_cast<std::size_t>(id)] <= kMaxSteppedCount;
  return readsAsItsSum(first, changed, suit.sum + 1, small);
}

}  // namespace

bool MjWinTest::suitInSets(const int* counts, bool honours, bool small) {
  return suitSplitsIntoSets(counts, honours, small);
}

bool MjWinTest::pairSuitInSets(const int* counts, bool honours, bool small) {
  return suitSplitsIntoSetsAndPair(counts, honours, small);
}

bool MjWinTest::isStandard(const Counts& counts) {
  int pairSuit = -1;
  int sums[4];
  bool small = true;  // every count within the stepping table
  for (int s = 0; s < 4; ++s) {
    const int size = s == 3 ? 7 : 9;
    const int* suit = &counts[static_cast<std::size_t>(kSuitStarts[s])];
    int sum = 0;
    for (int i = 0; i < size; ++i) {
      sum += suit[i];
      small &= static_cast<unsigned>(suit[i]) <= kMaxSteppedCount;
    }
    if (sum % 3 == 1) return false;
    if (sum % 3 == 2) {
      if (pairSuit >= 0) return false;
      pairSuit = s;
    }
    sums[s] = sum;
  }
  if (pairSuit < 0) return false;
  for (int s = 3; s >= 0; --s) {  // honours first: the cheapest to turn a hand away
    if (sums[s] == 0) continue;
    const int* suit = &counts[static_cast<std::size_t>(kSuitStarts[s])];
    const bool sets = s == pairSuit ? pairSuitInSets(suit, s == 3, small) : suitInSets(suit, s == 3, small);
    if (!sets) return false;
  }
  return true;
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
  for (int s = 0; s < 4; ++s) {
    const int size = s == 3 ? 7 : 9;
    for (int i = 0, id = kSuitStarts[s]; i < size; ++i, ++id) {
      const int count = counts[static_cast<std::size_t>(id)];
      sum += count;
      odd += count & 1;
      if (count == 0) continue;
      ++distinct;
      near[id] = true;
      if (s < 3) {
        near[id - 1] |= i > 0;
        near[id + 1] |= i < 8;
      }
    }
  }
  // Seven pairs wait on the one odd tile; the shapes of many different tiles need eight of them.
  const bool pairs = sum == 13 && odd == 1;
  const bool every = distinct >= 8;
  const SuitReadings suits = readSuits(counts);
  int waits = 0;
  for (int id = 1; id <= 34 && waits < limit; ++id) {
    auto i = static_cast<std::size_t>(id);
    if (held[i] >= 4 || !(every || near[id])) continue;
    ++counts[i];
    const bool wins = isStandardWith(counts, suits, id) || (pairs && isSevenPairs(counts, sum + 1)) ||
                      (every && (isThirteenOrphans(counts, sum + 1) || isHonorsAndKnitted(counts, sum + 1) ||
                                 isKnittedStraight(counts, sum + 1)));
    if (wins) ++waits;
    --counts[i];
  }
  return waits;
}

}  // namespace mj
