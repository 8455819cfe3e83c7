// The scorer against the reference copy of the scorer it replaced (reference/): both must find the
// same patterns, in the same order, for every decomposition and every whole hand.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mahjongLogic/ScoringFixture.h"
#include "rules/mjGuoBiao/GuoBiaoMjCalculate.h"
#include "rules/mjGuoBiao/GuoBiaoMjData.h"
#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"
#include "rules/mjGuoBiao/reference/GuoBiaoMjCalculate.h"

namespace mj {
namespace {

using namespace scoringtest;

// A decomposition record whose circumstances a test sets directly.
class CircumstanceRecord : public MjData {
 public:
  // Bit n of the mask sets the n-th flag, in declaration order.
  void setFlags(unsigned mask) {
    // The position in this array is the bit number: bit 0 is the self-draw and mask 5 sets
    // isSelfDraw_ and isDiscardGangWin_. There are twelve entries, matching the 0xfff mask in
    // RandomDecomposition::flags(), so a new flag needs both places changed.
    bool* flags[] = {&isSelfDraw_,   &isGangWin_,  &isDiscardGangWin_,   &isRobbingGangs_, &isSelfDrawLastCard_,
                     &isDidTing_,    &isWinLastCard_, &isWinLastCardClaim_, &isTianHu_,   &isDiHu_,
                     &isRenHu_,      &isTianTing_};
    // Each flag is written, not only those with a set bit, so a second call leaves nothing over
    // from the first.
    for (std::size_t i = 0; i < std::size(flags); ++i) *flags[i] = (mask >> i) & 1U;
  }
};

std::vector<int> newIds(const MjData& data) {
  // An empty result becomes an empty id list, so a hand that one scorer rejects and the other
  // accepts shows as a difference. The ids stay in the order the scorer gave them.
  auto points = GuoBiaoMjCalculate().calulate(&data);
  return points ? MjCalculate::getAllPointId(&*points) : std::vector<int>{};
}

std::vector<int> referenceIds(const MjData& data) {
  // Takes the same record and treats an empty result the same way as newIds, so a difference can
  // only come from the scorers.
  auto points = reference::GuoBiaoMjCalculate().calulate(&data);
  return points ? MjCalculate::getAllPointId(&*points) : std::vector<int>{};
}

// Joins the ids in their given order, so comparing two texts also fails when only the order or the
// number of repeats differs.
std::string describe(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += std::to_string(id) + " ";
  return text;
}

// Both scorers on one record, the list and every pattern's own test.
void expectAgreement(const MjData& data, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(describe(newIds(data)), describe(referenceIds(data)));
  // The lists alone are not enough: a pattern excluded by a bigger one is missing from both, and a
  // change in its own test would go unseen. Here each id is asked directly.
  for (int id = 1; id <= kPointIdCount; ++id) {
    auto now = GuoBiaoMjCalculate().getPointDataWithId(id);
    auto before = reference::GuoBiaoMjCalculate().getPointDataWithId(id);
    // Both scorers must know the same ids. Leaving the helper on a mismatch also ensures that
    // before is not null when now is not, which the calls below depend on.
    ASSERT_EQ(now != nullptr, before != nullptr) << "pattern " << id;
    if (now) {
      EXPECT_EQ(now->isMatch(data), before->isMatch(data)) << "pattern " << id;
    }
  }
}

struct GroupCase {
  const char* groups;
  const char* win;
};

// The decompositions of the pattern tables.
const GroupCase kPatternTableCases[] = {
    {"jE jS jW jN jZ jF jB", "B"},
    {"jE jS jW jN jZ jF j1w", ""},
    {"jE jE jW jN jZ jF jB", ""},
    {"pE kS pW aN j5t", ""},
    {"pE kS pW s5t j5t", ""},
    {"pZ kF mB s5t j9w", ""},
    {"pZ kF s5t s5t jB", ""},
    {"s3s s3s p6s kF j8s", ""},
    {"s3s s5s p6s kF j8s", ""},
    {"j2s j3s j4s j6s j8s jF j2s", ""},
    {"j2s j3s j4s j6s j8s jZ j2s", ""},
    {"g2w m5t a9s aE j7w", ""},
    {"g2w m5t a9s s5w j7w", ""},
    {"j1t j2t j3t j4t j5t j6t j7t", ""},
    {"j3t j4t j5t j6t j7t j8t j9t", ""},
    {"j1t j1t j2t j3t j4t j5t j6t", ""},
    {"j1t j2t j3t j4t j5t j6t j8t", ""},
    {"j1t j2t j3t j4s j5t j6t j7t", ""},
    {"s2w s5w s8w k9t j5t", ""},
    {"p1w k9w p1t a9s j9t", ""},
    {"p1w k9w p1t a9s j5t", ""},
    {"p1w k9w p1t pE j9t", ""},
    {"pE kS pW s5t jN", ""},
    {"pE kS pW pN j5t", ""},
    {"pZ kF s5t s5t jE", ""},
    {"pZ kF kB s5t jE", ""},
    {"pE kS pZ aF jB", ""},
    {"pE kS pZ s5t jB", ""},
    {"k2w k5t k9s kE j3w", "3w"},
    {"k2w k5t k9s kE j3w", "5t"},
    {"k2w k5t k9s aE j3w", ""},
    {"k2w k5t k9s pE j3w", ""},
    {"s2s s2s s8s c8s j5s", ""},
    {"s2s s2s s8s c8s j5t", ""},
    {"s2s s2s s2s s8s j5s", ""},
    {"s3t s3t c3t s3t j9w", ""},
    {"s3t s3t s3t s3s j9w", ""},
    {"k2w k3w p4w k5w jE", ""},
    {"k2w k3w k5w k6w jE", ""},
    {"k2w k3w k4s k5w jE", ""},
    {"kE kS kW kN j5w", ""},
    {"j1w j4w j7t jE jZ jF jB", ""},
    {"j1w j4w j7t jE jZ jF jS", ""},
    {"j1w j4w j7t jE jS jW jN", ""},
    {"j1w j4w j7t jE jS jW jZ", ""},
    {"kZ kF kB s5w j5t", ""},
    {"s2t s3t c4t s5t jE", ""},
    {"s2t s4t s6t c8t jE", ""},
    {"s3t s4t s5t s6t jE", ""},
    {"s2t s3t s5t s6t jE", ""},
    {"s2t s5t s8t c8t jE", ""},
    {"s2t s3t s4s s5t jE", ""},
    {"p1w k9t pE kZ j9s", ""},
    {"pE kS pZ kF jB", ""},
    {"p1w k9t p1s k9s j9w", ""},
    {"j1w j9w j1t j9t jE jZ jB", ""},
    {"j1w j9w j2t j9t jE jZ jB", ""},
    {"p1w s2t pE kZ j9s", ""},
    {"pE kS pZ kF j5t", ""},
    {"pE kS pZ k5w j5t", ""},
    {"s4t s4t c4t s6w j5w", ""},
    {"s2t s4t s4t s4t j5w", ""},
    {"s4t s4s s4t s6w j5w", ""},
    {"k2w p4t k6s a8w j2t", ""},
    {"k2w p4t k6s a8w j3w", ""},
    {"k2w p4t k6s a8w jB", ""},
    {"k2w p4t k6s s3w j2t", ""},
    {"s2t s5t k9t p1t j5t", ""},
    {"j1t j3t j4t j5t j6t j8t j9t", ""},
    {"s2t s5t k9t pE j5t", ""},
    {"j1t j3t j4t j5t jE jF j9t", ""},
    {"s2t s5w k9t pE j5t", ""},
    {"k3w k4w p5w s7t jE", ""},
    {"k1w k3w k4w p5w jE", ""},
    {"k3w k4s p5w s7t jE", ""},
    {"kE kS kW s7t j5t", ""},
    {"s8w k7t p9s s8t j8w", ""},
    {"s7w k7t p9s s8t j8w", ""},
    {"s5w k4t p6s s5t j5w", ""},
    {"s5w k4t p7s s5t j5w", ""},
    {"s2w s2s s2t k2w j3s", ""},
    {"s3w s2s s2t k2w j3s", ""},
    {"s2w s2s s2t k5w j3s", ""},
    {"j1w j2w j3w j1t j2t j3t j1s", ""},
    {"s7w k6t p9s s8t j6w", ""},
    {"s7w k5t p9s s8t j6w", ""},
    {"s7w k6t pE s8t j6w", ""},
    {"s2t s5t c8t k1w jE", ""},
    {"s2w s5w s8t k1w jE", ""},
    {"s2t s2t s5t s8t jE", ""},
    {"s2s s8s s2t c8t j5w", ""},
    {"s2s s8s s2t c8t j5s", ""},
    {"s2s s8s s8t s8t j5w", ""},
    {"s2s s2s s2t s8t j5w", ""},
    {"s2s s5s s2t s8t j5w", ""},
    {"s3t s4t s5t k9w jE", ""},
    {"s2t s4t c6t k9w jE", ""},
    {"s2t s3t s5t k9w jE", ""},
    {"s2t s3s s4t k9w jE", ""},
    {"s4w s5t s6s k5w j5t", ""},
    {"s4w s5t s7s k5w j5t", ""},
    {"j5w j5t j5s j5w j5t j5s j5w", ""},
    {"k2w p2s k2t s5w jE", ""},
    {"k2w p2s kS s5w jE", ""},
    {"a2w k5t k9s s5w jE", ""},
    {"k2w k5t k9s kE j3w", ""},
    {"k2w k5t p9s s5w jE", ""},
    {"s2w s5s s8t k1w jE", ""},
    {"s2t s4t k5s p9s jB", ""},
    {"s2t s7t k5s p9s jB", ""},
    {"s2t s4t k3s p9s jB", ""},
    {"j1t j2t j4s j5s j8t j9s jB", ""},
    {"s4w s4s c4t k9w jE", ""},
    {"s4w s4s s4s k9w jE", ""},
    {"k3w p4s k5t s8w jE", ""},
    {"k3w p4s k5s s8w jE", ""},
    {"pE kS s5t s5t jN", ""},
    {"pE kS s5t s5t jZ", ""},
    {"k2w pE m9t a5s j3t", ""},
    {"k2w pE s8t a5s j3t", ""},
    {"s3w s4s c5t k9w jE", ""},
    {"s3w s4s s5s k9w jE", ""},
    {"s2w s5s k9t pE jZ", ""},
    {"s2w s5s k9t pF jZ", ""},
    {"j2w j5s j9t jE jZ j3w j4w", ""},
    {"a2w aE s5t s5t j9w", ""},
    {"a2w mE s5t s5t j9w", ""},
    {"g2w mE s5t s5t j9w", ""},
    {"pZ kF s5t s5t j9w", ""},
    {"pZ kF kB s5t j9w", ""},
    {"pZ s2w s5t s5t j9w", ""},
    {"pE s2w s5t s5t jZ", ""},
    {"s2w s8t p9s kE j1t", ""},
    {"s2w s5t p9s kE j1t", ""},
    {"s2w s5t c8s s3w j5s", ""},
    {"s2w s5t c8s s3w jE", ""},
    {"s2w s5t c8s k3w j5s", ""},
    {"s2w s2w k2w s5t j9w", ""},
    {"a2w s5t s5t s7t j9w", ""},
    {"p2w k2t s5s s5s j9w", ""},
    {"pE k2t s5s s5s j9w", ""},
    {"pS k2t kN s5s j9w", ""},
    {"a2w k5t s5s s5s j9w", ""},
    {"a2w k5t k7s s5s j9w", ""},
    {"s3w s5t p8s k2w j5s", ""},
    {"s2w s5t p8s k2w j5s", ""},
    {"s3w s5t p8s k2w jE", ""},
    {"c4s s4s s7t k9w jE", ""},
    {"c4s s4t s7t k9w jE", ""},
    {"s3t s6t s5w k9w jE", ""},
    {"s3t s6w s5w k9w jE", ""},
    {"s2t s8t s5w k9w jE", ""},
    {"s2t s8w s5w k9w jE", ""},
    {"p9t s2w s5w s5s jE", ""},
    {"pE s2w s5w s5s j9t", ""},
    {"pZ s2w s5w s5s j9t", ""},
    {"s2w s5t k9t pE j5t", ""},
    {"s2w s5s k9t pE j5t", ""},
    {"s2w s5s k9t p1t j5t", ""},
    {"s2w s5s k9t p1t jE", ""},
    {"s2w k5t s5s s5s j3w", "3w"},
    {"s2w s4w s5s s5s j9t", "3w"},
    {"s8t k5w s5s s5s jE", "7t"},
    {"s8t s6t s5s s5s jE", "7t"},
    {"c2w k5t s5s s5s jE", "3w"},
    {"s3w k5t s5s s5s jE", "4w"},
    {"s5t k2w s8s s8s jE", "5t"},
    {"s5t s6t s8s s8s jE", "5t"},
    {"s4t s5t s8s s8s jE", "5t"},
    {"s2t k5w s8s s8s jE", "1t"},
    {"s2t kE s8s s8s j5w", "E"},
    {"s2w k9t s8s s8s j5s", "5s"},
    {"s2w k9t s5s s8s j5s", "5s"},
    {"s2w k9t s8s s8s j5s", "7s"},
    {"s2w k9t s8s s8s j5s", ""},
    {"s2w k9t s8s s8s j8t", ""},
    {"s2w k9t s8s s8s j3s", ""},
    {"s2w k9t s8s s8s jS", ""},
};

TEST(GuoBiaoScorerAgreement, PatternTableDecompositions) {
  for (const GroupCase& c : kPatternTableCases) {
    // Each row is scored as a claimed win and again with only bit 0 set, as a self-draw, because
    // patterns may depend on that one circumstance.
    for (unsigned flags : {0U, 1U}) {
      auto data = record<CircumstanceRecord>(c.groups, c.win);
      data->setFlags(flags);
      expectAgreement(*data, std::string(c.groups) + " win " + c.win + " flags " + std::to_string(flags));
    }
  }
}

// Random decompositions from a seeded generator, drawn from few suits so that patterns are common.
class RandomDecomposition {
 public:
  // The same seed gives the same hands on each platform: the output of mt19937 is fixed by the
  // standard, and the draws use remainders instead of the library distributions, whose results may
  // differ between implementations.
  explicit RandomDecomposition(unsigned seed) : random_(seed) {}

  // Group texts in the hand notation, and a winning tile taken from a concealed group.
  std::pair<std::string, std::string> next() {
    // Copies are counted per hand, so the counts must start at zero or later hands would run out
    // of tiles.
    used_.fill(0);
    groups_.clear();
    concealed_.clear();
    // The value runs from 1 to 7 and is never 0, so at least one suit is allowed and pick(true)
    // can finish. Palette 5 has bits 0 and 2 set: characters and dots.
    palette_ = static_cast<int>(random_() % 7) + 1;  // bit per suit; honours always possible
    // About one hand in ten is seven pairs; the others are four sets and a pair.
    const int shape = static_cast<int>(random_() % 10);
    if (shape == 0) {
      // The same tile may come up for two pairs, which uses its four copies; a third pair of it is
      // moved elsewhere by add().
      for (int i = 0; i < 7; ++i) add('j', pick(false), 2);
    } else {
      for (int i = 0; i < 4; ++i) addSet();
      add('j', pick(false), 2);
    }
    std::string text;
    for (const std::string& g : groups_) text += g + " ";
    const std::string win = concealed_.empty() ? "" : concealed_[random_() % concealed_.size()];
    return {text, win};
  }
  // Seven times in eight only the self-draw bit varies. Otherwise all twelve bits are random, so
  // flags that exclude each other in play, such as isTianHu_ and isDiHu_, can be set together; the
  // scorers must agree there too.
  unsigned flags() { return random_() % 8 == 0 ? static_cast<unsigned>(random_()) & 0xfffU : static_cast<unsigned>(random_() % 2); }

 private:
  static std::string name(int id) {
    static const char* honours[] = {"E", "S", "W", "N", "Z", "F", "B"};
    // Ids 1 to 9 are characters, 10 to 18 bamboo, 19 to 27 dots and 28 to 34 honours. For id 14
    // the remainder gives number 5 and the quotient 1 gives the letter s, so its name is 5s.
    if (id > 27) return honours[id - 28];
    return std::to_string((id - 1) % 9 + 1) + "wst"[(id - 1) / 9];
  }
  // A tile id of the palette's suits or an honour; a middle tile (2-8) for a run.
  int pick(bool run) {
    // Draws again until a tile is allowed. Honours get the same share as a suit before the
    // rejections.
    for (;;) {
      const int suit = static_cast<int>(random_() % 4);
      if (suit < 3 && !(palette_ & (1 << suit))) continue;
      if (suit == 3) {
        // Honours form no chow, so a run needs another draw.
        if (run) continue;
        return 28 + static_cast<int>(random_() % 7);
      }
      // A middle from 2 to 8 keeps both neighbours in the suit; with 1 or 9 the id next to it
      // would belong to another suit or to the honours.
      const int num = run ? 2 + static_cast<int>(random_() % 7) : 1 + static_cast<int>(random_() % 9);
      return suit * 9 + num;
    }
  }
  // No tile exists more than four times, counted over concealed groups and melds together.
  bool fits(int id, int copies) { return used_[static_cast<std::size_t>(id)] + copies <= 4; }
  void add(char kind, int id, int copies) {
    if (!fits(id, copies)) {
      // Over four copies: fall back to a pair elsewhere rather than an impossible hand.
      for (int other = 1; other <= 34; ++other) {
        // The lowest id with room is taken without regard to the palette, so characters can enter
        // a hand of dots. One is always found, because a hand has at most seven groups and there
        // are 34 ids.
        if (fits(other, copies)) {
          id = other;
          break;
        }
      }
    }
    used_[static_cast<std::size_t>(id)] += copies;
    groups_.push_back(std::string(1, kind) + name(id));
    // Only a pair or a concealed triplet can have been completed by the winning tile here. Melds
    // and kongs were finished earlier, so their tiles are not offered.
    if (kind == 'j' || kind == 'k') concealed_.push_back(name(id));
  }
  void addSet() {
    // Repeated letters are weights: three in ten are concealed chows, two in ten concealed
    // triplets, and each other kind one in ten.
    static const char kinds[] = {'s', 's', 's', 'c', 'k', 'k', 'p', 'g', 'm', 'a'};
    const char kind = kinds[random_() % std::size(kinds)];
    if (kind == 's' || kind == 'c') {
      const int middle = pick(true);
      // All three tiles need a free copy. If four 5s are used, 4-5-6 is impossible and the code
      // goes on to build a set of equal tiles.
      if (fits(middle - 1, 1) && fits(middle, 1) && fits(middle + 1, 1)) {
        for (int id : {middle - 1, middle, middle + 1}) ++used_[static_cast<std::size_t>(id)];
        groups_.push_back(std::string(1, kind) + name(middle));
        // The winning tile may be any of the three, so outer and middle waits both occur. A
        // claimed chow offers none.
        if (kind == 's') concealed_.push_back(name(middle - 1 + static_cast<int>(random_() % 3)));
        return;
      }
    }
    const int copies = kind == 'g' || kind == 'm' || kind == 'a' ? 4 : 3;
    // A chow that did not fit becomes a set of the same openness, concealed s to k and claimed c
    // to p, with a newly drawn tile.
    add(kind == 's' ? 'k' : kind == 'c' ? 'p' : kind, pick(false), copies);
  }

  // Shared by next() and flags(), so one more or one fewer draw in either changes all later hands.
  std::mt19937 random_;
  // Indexed directly by tile id from 1 to 34; entry 0 is not used.
  std::array<int, 35> used_{};
  std::vector<std::string> groups_;
  // Names of tiles that may serve as the winning tile, one for each concealed group other than a
  // kong. A tile in two groups can be listed twice and is then likelier to be chosen.
  std::vector<std::string> concealed_;
  int palette_ = 0;
};

TEST(GuoBiaoScorerAgreement, RandomDecompositions) {
  RandomDecomposition generator(20240611);
  for (int i = 0; i < 4000; ++i) {
    auto [groupText, win] = generator.next();
    auto data = record<CircumstanceRecord>(groupText, win);
    data->setFlags(generator.flags());
    expectAgreement(*data, groupText + " win " + win);
    // Stops at the first hand that differs, so the log shows one clear case instead of thousands.
    if (HasFailure()) return;
  }
}

// The reference scorer over a whole hand: the first best of its decompositions, as the winning
// record scores them.
std::vector<int> referenceBest(GuoBiaoMjData& data, const MjHandDataEx& hand) {
  reference::GuoBiaoMjCalculate calculate;
  // These three shapes are not made of sets and a pair, so they are scored once without any
  // grouping.
  const bool special = hand.getIsThirteenOrphans() || hand.getIsGreaterHonorsAndKnittedCard() ||
                       hand.getIsLesserHonorsAndKnittedCard();
  if (special) {
    // The record still carries the groups chosen when it was created; they must be cleared or the
    // reference would score them.
    data.setHandPairDataArr({});
    return referenceIds(data);
  }
  std::vector<int> best;
  int bestTotal = 0;
  for (const PairDataArr& grouping : hand.getAllGroup()) {
    // Overwrites the groups in the caller's record and leaves the last grouping there, so anything
    // needed from the record must be read before this function is called.
    data.setHandPairDataArr(grouping);
    auto points = calculate.calulate(&data);
    const int total = calculate.calulateAllPoint(points ? &*points : nullptr);
    // The strict comparison keeps the first of equal totals: with 24, 31 and 31 the second
    // grouping stays. This matters because the ids are compared, and equal totals can come from
    // different patterns. If no grouping scores above 0, the list stays empty.
    if (total > bestTotal) {
      bestTotal = total;
      best = MjCalculate::getAllPointId(&*points);
    }
  }
  return best;
}

// Random winning hands: melds from a random decomposition laid open, the rest concealed, won on a
// discard or drawn.
TEST(GuoBiaoScorerAgreement, RandomWholeHands) {
  RandomDecomposition generator(77);
  // Circumstances have their own engine, so changing how they are drawn leaves the sequence of
  // hands as it was.
  std::mt19937 random(5);
  int scored = 0;
  for (int i = 0; i < 3000; ++i) {
    auto [groupText, win] = generator.next();
    if (win.empty()) continue;
    Groups g = groups(groupText);
    std::string hand;
    std::string melds;
    // Splits the groups back into what a seat holds: pairs, concealed triplets and concealed chows
    // become loose tiles that the engine must group again, and the rest, concealed kongs included,
    // stay whole as melds.
    for (const std::string& word : words(groupText)) {
      const char kind = word[0];
      const std::string t = word.substr(1);
      if (kind == 'j') hand += t + " " + t + " ";
      if (kind == 'k') hand += t + " " + t + " " + t + " ";
      if (kind == 's') {
        const int id = tileId(t);
        for (int d : {-1, 0, 1}) {
          // For s8t the id is 26, its number is 8, and the three steps give 7t, 8t and 9t.
          const int n = (id - 1) % 9 + 1 + d;
          hand += std::to_string(n) + "wst"[(id - 1) / 9] + " ";
        }
      }
      if (kind != 'j' && kind != 'k' && kind != 's') melds += word + " ";
    }
    // The winning tile leaves the concealed tiles: they are what the seat held before the win.
    std::vector<std::string> held = words(hand);
    // Removes a single copy, so a triplet of 5s won on 5s leaves two. The search finds one,
    // because the tile was taken from a pair, triplet or chow that was just laid out in hand.
    held.erase(std::find(held.begin(), held.end(), win));
    std::string before;
    for (const std::string& t : held) before += t + " ";
    const bool drawn = random() % 3 == 0;
    TestRound round;
    // As on a real draw, the drawn tile is already with the seat; a claimed one is not.
    TestPlayerCards& seat = round.seat(2, drawn ? before + win : before, melds);
    // Zeros are mixed in here and for remain, so that circumstances tied to these counts are
    // compared at their limit too.
    seat.outCount = random() % 4 == 0 ? 0 : 3;
    seat.ting = random() % 5 == 0;
    round.remain = random() % 6 == 0 ? 0 : 40;
    const bool afterKong = random() % 5 == 0;
    // A draw after a kong is the winner's own replacement tile; a claim after kMingGang takes the
    // tile seat 3 has just used for a kong. All four combinations come up.
    const int last = drawn ? (afterKong ? MjAction::kGangDraw : MjAction::kDraw)
                           : (afterKong ? MjAction::kMingGang : MjAction::kDiscard);
    round.last(last, drawn ? 2 : 3, win);
    auto data = MjData::createWithSeatData<GuoBiaoMjData>(&round, 2, drawn ? 2 : 3, tile(win),
                                                          drawn ? MjAction::kDrawWin : MjAction::kChowWin);
    // A win for which no record is made is passed over without comparing; the count after the loop
    // keeps this from hiding too many hands.
    if (!data) continue;
    ++scored;
    // The qualified name calls the MjData version even if GuoBiaoMjData has its own. The ids are
    // copied out before referenceBest changes the groups in the same record.
    const PointDataList* list = data->MjData::getPointDataArr();
    const std::vector<int> now = list ? MjCalculate::getAllPointId(list) : std::vector<int>{};
    CardDataArr tilesAtWin = tiles(before + win);
    // Only the concealed tiles with the winning tile are analysed. The melds stay in the record,
    // so each grouping completes the hand together with them.
    auto analysis = MjHandDataEx::create<GuoBiaoMjHandData>(tilesAtWin);
    SCOPED_TRACE(groupText + " win " + win + (drawn ? " drawn" : " claimed"));
    EXPECT_EQ(describe(now), describe(referenceBest(*data, *analysis)));
    if (HasFailure()) return;
  }
  // Without this the test could pass after comparing hardly anything: more than 2000 of the 3000
  // hands must have been scored.
  EXPECT_GT(scored, 2000);
}

// Hands that score without a decomposition or with a knitted straight, won on a discard.
TEST(GuoBiaoScorerAgreement, SpecialWholeHands) {
  // Each pair is a concealed hand of thirteen tiles and the tile it wins on. Random groups never
  // give the orphan and knitted shapes, so these are written out, beside seven pairs and flushes
  // that can be grouped in several ways.
  const std::pair<const char*, const char*> hands[] = {
      {"1w 9w 1s 9s 1t 9t E S W N Z F B", "E"},      {"1w 9w 1s 9s 1t 9t E S W N Z F F", "B"},
      {"1w 4w 7w 2s 5s 8s 3t 6t 9t E S W N", "Z"},   {"1w 4w 7w 2s 5s 8s 3t 9t E S W N Z", "F"},
      {"1w 4w 7w 2s 5s 8s 3t 6t 9t 5w 5w 6w 7w", "8w"}, {"1w 4w 7w 2s 5s 8s 3t 6t 9t E E Z Z", "Z"},
      {"1w 1w 5s 5s 9t 9t E E Z Z 3w 3w 4w", "4w"},  {"1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w", "5w"},
      {"2s 2s 3s 3s 4s 4s 6s 6s 8s 8s F F 8s", "F"},
  };
  for (const auto& [hand, win] : hands) {
    TestRound round;
    round.seat(2, hand).outCount = 2;
    round.last(MjAction::kDiscard, 3, win);
    auto data = MjData::createWithSeatData<GuoBiaoMjData>(&round, 2, 3, tile(win), MjAction::kChowWin);
    // Each of these hands must be accepted as a win, so a missing record is a failure here and not
    // a reason to skip as with random hands.
    ASSERT_NE(data, nullptr) << hand;
    const std::vector<int> now = MjCalculate::getAllPointId(data->MjData::getPointDataArr());
    // The winning tile is added to the text because the reference needs all fourteen tiles to
    // recognise a special shape or list the groupings.
    auto analysis = MjHandDataEx::create<GuoBiaoMjHandData>(tiles(std::string(hand) + " " + win));
    EXPECT_EQ(describe(now), describe(referenceBest(*data, *analysis))) << hand << " + " << win;
  }
}

}  // namespace
}  // namespace mj
