#pragma once
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "rules/mahjongLogic/MjData.h"

namespace mj::reference {

// The account-once rule over the chows and the kes of one decomposition: a combination pattern
// counts only for sets that the combinations counted before it have not joined, directly or
// through other sets. So four chows make at most three combinations, as when two pairs of chows
// are joined by a third combination. Patterns are tested in id order and join what they use.
class GuoBiaoSetAccount {
 public:
  explicit GuoBiaoSetAccount(const MjData& data)
      : chows_(data.getAllShunziCardData()),
        kes_(data.getAllKeCardData()),
        chowJoins_(unjoined(chows_.size())),
        keJoins_(unjoined(kes_.size())) {}

  const CardDataArr& chows() const { return chows_; }
  const CardDataArr& kes() const { return kes_; }

  // Every two chows (or kes) in list order that meet the rule and may still
  // combine; joins them.
  template <class Rule>
  int takeChowPairs(Rule rule) {
    return takePairs(chows_, chowJoins_, rule);
  }
  template <class Rule>
  int takeKePairs(Rule rule) {
    return takePairs(kes_, keJoins_, rule);
  }
  // The first three chows in list order that meet the rule and may still
  // combine; joins them.
  template <class Rule>
  int takeChowTriple(Rule rule) {
    Joins& joins = chowJoins_;
    for (std::size_t a = 0; a + 2 < chows_.size(); ++a) {
      for (std::size_t b = a + 1; b + 1 < chows_.size(); ++b) {
        for (std::size_t c = b + 1; c < chows_.size(); ++c) {
          if (joined(joins, a, b) || joined(joins, b, c) || joined(joins, a, c) ||
              !rule(*chows_[a], *chows_[b], *chows_[c])) {
            continue;
          }
          join(joins, a, b);
          join(joins, a, c);
          return 1;
        }
      }
    }
    return 0;
  }
  // A pattern of all the chows joins every one.
  void takeAllChows() { chowJoins_.assign(chowJoins_.size(), 0); }

 private:
  // For each set, the lowest index of the sets it is joined to.
  using Joins = std::vector<std::size_t>;

  static Joins unjoined(std::size_t count) {
    Joins joins(count);
    std::iota(joins.begin(), joins.end(), std::size_t{0});
    return joins;
  }
  static bool joined(const Joins& joins, std::size_t a, std::size_t b) { return joins[a] == joins[b]; }
  static void join(Joins& joins, std::size_t a, std::size_t b) {
    const std::size_t from = std::max(joins[a], joins[b]);
    const std::size_t to = std::min(joins[a], joins[b]);
    for (std::size_t& label : joins) {
      if (label == from) label = to;
    }
  }
  template <class Rule>
  static int takePairs(const CardDataArr& sets, Joins& joins, Rule rule) {
    int count = 0;
    for (std::size_t a = 0; a + 1 < sets.size(); ++a) {
      for (std::size_t b = a + 1; b < sets.size(); ++b) {
        if (joined(joins, a, b) || !rule(*sets[a], *sets[b])) continue;
        join(joins, a, b);
        ++count;
      }
    }
    return count;
  }

  const CardDataArr& chows_;
  const CardDataArr& kes_;
  Joins chowJoins_;
  Joins keJoins_;
};

}  // namespace mj::reference
