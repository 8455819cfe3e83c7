#pragma once
#include <cstddef>

#include "rules/mahjongLogic/MjData.h"

namespace mj {

// The account-once rule over the chows and the kes of one decomposition: a set
// that has joined a combination pattern may join one more combination only
// together with sets not yet used, so each combination reuses at most one used
// set. Patterns are tested in id order and mark what they use.
class GuoBiaoSetAccount {
 public:
  explicit GuoBiaoSetAccount(const MjData& data) : chows_(data.getAllShunziCardData()), kes_(data.getAllKeCardData()) {}

  const CardDataArr& chows() const { return chows_; }
  const CardDataArr& kes() const { return kes_; }

  // Every two chows (or kes) in list order that meet the rule and may still
  // combine; marks them.
  template <class Rule>
  int takeChowPairs(Rule rule) {
    return takePairs(chows_, chowsUsed_, rule);
  }
  template <class Rule>
  int takeKePairs(Rule rule) {
    return takePairs(kes_, kesUsed_, rule);
  }
  // The first three chows in list order that meet the rule and may still
  // combine; marks them.
  template <class Rule>
  int takeChowTriple(Rule rule) {
    for (std::size_t a = 0; a + 2 < chows_.size(); ++a) {
      for (std::size_t b = a + 1; b + 1 < chows_.size(); ++b) {
        for (std::size_t c = b + 1; c < chows_.size(); ++c) {
          if (used(chowsUsed_, a) + used(chowsUsed_, b) + used(chowsUsed_, c) > 1 ||
              !rule(*chows_[a], *chows_[b], *chows_[c])) {
            continue;
          }
          chowsUsed_ |= bit(a) | bit(b) | bit(c);
          return 1;
        }
      }
    }
    return 0;
  }
  // A pattern of all the chows uses every one.
  void takeAllChows() { chowsUsed_ = ~0u; }

 private:
  static unsigned bit(std::size_t i) { return 1u << i; }
  static int used(unsigned mask, std::size_t i) { return static_cast<int>((mask >> i) & 1u); }
  template <class Rule>
  static int takePairs(const CardDataArr& sets, unsigned& used, Rule rule) {
    int count = 0;
    for (std::size_t a = 0; a + 1 < sets.size(); ++a) {
      for (std::size_t b = a + 1; b < sets.size(); ++b) {
        unsigned mask = bit(a) | bit(b);
        if ((used & mask) == mask || !rule(*sets[a], *sets[b])) continue;
        used |= mask;
        ++count;
      }
    }
    return count;
  }

  const CardDataArr& chows_;
  const CardDataArr& kes_;
  unsigned chowsUsed_ = 0;
  unsigned kesUsed_ = 0;
};

}  // namespace mj
