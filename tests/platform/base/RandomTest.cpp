/*
 * Checks the range, repeatability and global replacement of the random source.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, StaysInBoundsAndReachesBoth) {
  pf::Random random(7);
  struct Case { int lo, hi; };
  // Bounds may come reversed or equal; both ends are included, so {-3, 3} must show 3 + 3 + 1 = 7
  // distinct values.
  const Case cases[] = {{1, 6}, {6, 1}, {-3, 3}, {5, 5}, {0, 1}};
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.next(c.lo, c.hi);
      EXPECT_GE(v, std::min(c.lo, c.hi));
      EXPECT_LE(v, std::max(c.lo, c.hi));
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(std::abs(c.hi - c.lo) + 1));
  }
  for (int i = 0; i < 1000; ++i) {
    const double d = random.nextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
}

TEST(Random, SameSeedSameSequence) {
  pf::Random a(42), b(1);
  // Reseeding must discard the state left by the first seed.
  b.seed(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(1, 1000), b.next(1, 1000));
}

TEST(Random, GlobalSourceCanBeReplacedAndRestored) {
  struct Always : pf::Random {
    int next(int lo, int) override { return lo; }
  };
  pf::setRandom(std::make_shared<Always>());
  EXPECT_EQ(pf::random().next(3, 9), 3);
  // Null brings back a default source, so the fixed one doesn't leak into later tests.
  pf::setRandom(nullptr);
  EXPECT_EQ(dynamic_cast<Always*>(&pf::random()), nullptr);
}
