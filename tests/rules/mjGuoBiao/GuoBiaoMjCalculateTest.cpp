#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mahjongLogic/ScoringFixture.h"

namespace mj {
namespace {

using namespace scoringtest;

TEST(GuoBiaoMjCalculate, AHandOfNoPatternIsOneChickenHand) {
  EXPECT_EQ(scoredIds(*record("c3w c6s p4t s7t jE", "6t")), std::vector<int>{CHICKEN_HAND});
  EXPECT_FALSE(GuoBiaoMjCalculate().calulate(nullptr).has_value());
}

TEST(GuoBiaoMjCalculate, CardHogsComeAfterEveryMatchedPattern) {
  // 1 of characters and 5 of dots are each held four times outside a kong.
  auto ids = scoredIds(*record("s2w s2w j1w s5t k5t", "5t"));
  ASSERT_GE(ids.size(), 3u);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), CARD_HOG), 2);
  EXPECT_EQ(ids[ids.size() - 1], CARD_HOG);
  EXPECT_EQ(ids[ids.size() - 2], CARD_HOG);
  EXPECT_NE(std::find(ids.begin(), ids.end(), PURE_DOUBLE_CHOW), ids.end());

  // A kong's four copies are no card hog; the hog alone leaves no chicken hand.
  auto kong = scoredIds(*record("a2w c5t c5s s7t j9w"));
  EXPECT_EQ(std::count(kong.begin(), kong.end(), CARD_HOG), 0);
  auto onlyHog = scoredIds(*record("c3w c3w pE c7t j3w", "7t"));
  EXPECT_EQ(std::count(onlyHog.begin(), onlyHog.end(), CARD_HOG), 1);
  EXPECT_EQ(std::count(onlyHog.begin(), onlyHog.end(), CHICKEN_HAND), 0);
}

TEST(GuoBiaoMjCalculate, TheLowerIdIsTestedFirst) {
  // Three equal chows (28) and three shifted kes (33) name each other; 28 is tested first, so it
  // stands and 33 is never tested.
  auto ids = scoredIds(*record("s4t s4t s4t k1w k2w k3w j5s"));
  EXPECT_NE(std::find(ids.begin(), ids.end(), PURE_TRIPLE_CHOW), ids.end());
  EXPECT_EQ(std::find(ids.begin(), ids.end(), PURE_SHIFTED_KES), ids.end());
  EXPECT_EQ(std::find(ids.begin(), ids.end(), PURE_DOUBLE_CHOW), ids.end());
  // Without the chows the kes show.
  auto kes = scoredIds(*record("k1w k2w k3w s7t j5s"));
  EXPECT_NE(std::find(kes.begin(), kes.end(), PURE_SHIFTED_KES), kes.end());
}

TEST(GuoBiaoMjCalculate, ExcludedPatternsAreNotTested) {
  // A full flush of bamboo seven pairs: 32 strikes 85 and 84; seven pairs strikes 65, 71 and 88.
  auto ids = scoredIds(*record("j1s j3s j4s j5s j6s j8s j9s", "9s"));
  EXPECT_EQ(ids, (std::vector<int>{SEVEN_PAIRS, FULL_FLUSH}));
}

// The chow combinations (ids 78 to 81) a decomposition scores, repeats included, in id order.
std::vector<int> chowCombinations(const char* groups) {
  std::vector<int> ids = scoredIds(*record(groups));
  std::erase_if(ids, [](int id) { return id < PURE_DOUBLE_CHOW || id > TWO_TERMINAL_CHOWS; });
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST(GuoBiaoMjCalculate, FourChowsMakeThreeCombinations) {
  struct Case {
    const char* what;
    const char* groups;
    std::vector<int> expect;
  };
  const Case cases[] = {
      {"1-2-3 and 7-8-9 in two suits", "s2s s8s s8t s2t j5s",
       {MIXED_DOUBLE_CHOW, MIXED_DOUBLE_CHOW, TWO_TERMINAL_CHOWS}},
      {"1-2-3 and 4-5-6 of dots and of characters", "s2t s5t s2w s5w jE",
       {MIXED_DOUBLE_CHOW, MIXED_DOUBLE_CHOW, SHORT_STRAIGHT}},
      {"two pairs of equal chows 1-2-3 and 4-5-6", "s2t s2t s5t s5t jE",
       {PURE_DOUBLE_CHOW, PURE_DOUBLE_CHOW, SHORT_STRAIGHT}},
      {"two pairs of equal chows in two suits", "s2t s2t s2w s2w jE",
       {PURE_DOUBLE_CHOW, PURE_DOUBLE_CHOW, MIXED_DOUBLE_CHOW}},
      {"two pairs of equal chows 1-2-3 and 7-8-9", "c2w c2w c8w c8w j5t",
       {PURE_DOUBLE_CHOW, PURE_DOUBLE_CHOW, TWO_TERMINAL_CHOWS}},
      {"three chows joined by two combinations take no third", "s2t s2t s8t s5w jE",
       {PURE_DOUBLE_CHOW, TWO_TERMINAL_CHOWS}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " [" + c.groups + "]");
    EXPECT_EQ(chowCombinations(c.groups), c.expect);
  }
}

}  // namespace
}  // namespace mj
