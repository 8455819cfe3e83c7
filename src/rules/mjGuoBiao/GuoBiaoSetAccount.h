#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

// The account-once rule over the chows and the kes of one decomposition: a combination pattern
// counts only for sets that the combinations counted before it have not joined, directly or
// through other sets. So four chows make at most three combinations, as when two pairs of chows
// are joined by a third combination. Patterns are tested in id order and join what they use. The
// published rules count combinations so, a pattern once for every such choice of sets, where a
// plain list of patterns would count each once whatever the hand holds.
class GuoBiaoSetAccount {
 public:
  explicit GuoBiaoSetAccount(const GuoBiaoHandFacts& facts)
      : chows_(facts.chows()), kes_(facts.kes()), chowJoins_(unjoined()), keJoins_(unjoined()) {}

  const GuoBiaoHandFacts::Tiles& chows() const { return chows_; }
  const GuoBiaoHandFacts::Tiles& kes() const { return kes_; }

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
    const std::size_t n = chows_.size();
    for (std::size_t a = 0; a + 2 < n; ++a) {
      for (std::size_t b = a + 1; b + 1 < n; ++b) {
        for (std::size_t c = b + 1; c < n; ++c) {
          if (joined(joins, a, b) || joined(joins, b, c) || joined(joins, a, c) ||
              !rule(chows_[a], chows_[b], chows_[c])) {
            continue;
          }
          join(joins, a, b, n);
          join(joins, a, c, n);
          return 1;
        }
      }
    }
    return 0;
  }
  // A pattern of all the chows joins every one.
  void takeAllChows() { chowJoins_.fill(0); }

 private:
  static constexpr std::size_t kCapacity = 16;
  // For each set, the lowest index of the sets it is joined to.
  using Joins = std::array<std::uint8_t, kCapacity>;

  static Joins unjoined() {
    Joins joins{};
    for (std::size_t i = 0; i < kCapacity; ++i) joins[i] = static_cast<std::uint8_t>(i);
    return joins;
  }
  static bool joined(const Joins& joins, std::size_t a, std::size_t b) { return joins[a] == joins[b]; }
  static void join(Joins& joins, std::size_t a, std::size_t b, std::size_t n) {
    const std::uint8_t from = std::max(joins[a], joins[b]);
    const std::uint8_t to = std::min(joins[a], joins[b]);
    for (std::size_t i = 0; i < n; ++i) {
      if (joins[i] == from) joins[i] = to;
    }
  }
  template <class Rule>
  static int takePairs(const GuoBiaoHandFacts::Tiles& sets, Joins& joins, Rule rule) {
    int count = 0;
    const std::size_t n = sets.size();
    for (std::size_t a = 0; a + 1 < n; ++a) {
      for (std::size_t b = a + 1; b < n; ++b) {
        if (joined(joins, a, b) || !rule(sets[a], sets[b])) continue;
        join(joins, a, b, n);
        ++count;
      }
    }
    return count;
  }

  const GuoBiaoHandFacts::Tiles& chows_;
  const GuoBiaoHandFacts::Tiles& kes_;
  Joins chowJoins_;
  Joins keJoins_;
};

}  // namespace mj
