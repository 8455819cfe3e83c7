#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "rules/mahjongLogic/MjPairType.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

// Searches the patterns share, over the facts of one decomposition. Lists of kes and chows rise by
// number, so walking them in order finds every choice of entries that meets a rule, whichever
// order the groups were formed in.
class GuoBiaoPointRules {
 public:
  using Tiles = GuoBiaoHandFacts::Tiles;

  // Some two different entries (earlier, later) meet the rule.
  template <class Rule>
  static bool anyTwo(const Tiles& cards, Rule rule) {
    for (std::size_t a = 0; a + 1 < cards.size(); ++a) {
      for (std::size_t b = a + 1; b < cards.size(); ++b) {
        if (rule(cards[a], cards[b])) return true;
      }
    }
    return false;
  }

  // Some three different entries, in list order, meet the rule; fewer than three entries never do.
  template <class Rule>
  static bool anyThree(const Tiles& cards, Rule rule) {
    for (std::size_t a = 0; a + 2 < cards.size(); ++a) {
      for (std::size_t b = a + 1; b + 1 < cards.size(); ++b) {
        for (std::size_t c = b + 1; c < cards.size(); ++c) {
          if (rule(cards[a], cards[b], cards[c])) return true;
        }
      }
    }
    return false;
  }

  // Every entry after the first is of the same suit as the one before and step numbers higher.
  static bool risesBy(const Tiles& cards, int step) {
    for (std::size_t i = 1; i < cards.size(); ++i) {
      if (cards[i].getType() != cards[i - 1].getType() || cards[i].getNum() != cards[i - 1].getNum() + step) {
        return false;
      }
    }
    return true;
  }

  // Three tiles of three different types.
  template <class Card>
  static bool threeSuits(const Card& a, const Card& b, const Card& c) {
    return a.getType() != b.getType() && b.getType() != c.getType() && a.getType() != c.getType();
  }

  template <class Pred>
  static int countIf(const Tiles& cards, Pred pred) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), pred));
  }

  // At least one group, and every group meets the rule.
  template <class Pred>
  static bool everyGroup(const GuoBiaoHandFacts& facts, Pred pred) {
    const auto& groups = facts.groups();
    return !groups.empty() && std::all_of(groups.begin(), groups.end(), pred);
  }

  // Calls the function with the tile of every group that has one (the middle tile of a chow), in
  // list order.
  template <class Fn>
  static void forEachGroupCard(const GuoBiaoHandFacts& facts, Fn fn) {
    for (const GuoBiaoGroup& group : facts.groups()) {
      if (group.hasCard()) fn(group.card());
    }
  }

  // Every group has a tile, the first meets the rule, and each after it is of the same suit and
  // one number higher than the one before.
  template <class Pred>
  static bool groupCardsRiseByOne(const GuoBiaoHandFacts& facts, Pred first) {
    const auto& groups = facts.groups();
    if (groups.empty() || !groups[0].hasCard() || !first(groups[0].card())) return false;
    for (std::size_t i = 1; i < groups.size(); ++i) {
      if (!groups[i].hasCard()) return false;
      const GuoBiaoTile& now = groups[i].card();
      const GuoBiaoTile& before = groups[i - 1].card();
      if (now.getType() != before.getType() || now.getNum() != before.getNum() + 1) return false;
    }
    return true;
  }

  // Whether the groups' tiles include every one of the ids.
  static bool holdsEveryId(const GuoBiaoHandFacts& facts, std::initializer_list<int> ids) {
    const auto& groups = facts.groups();
    return std::all_of(ids.begin(), ids.end(), [&](int id) {
      return std::any_of(groups.begin(), groups.end(),
                         [&](const GuoBiaoGroup& g) { return g.hasCard() && g.card().getId() == id; });
    });
  }

  // The melds laid open: claimed chows, pungs and kongs, and kongs added to a claimed pung.
  static int openMeldCount(const GuoBiaoHandFacts& facts) { return facts.openMeldCount(); }

  // Which one of edge, closed or single wait the winning tile makes in this reading (EDGE_WAIT,
  // CLOSED_WAIT, SINGLE_WAIT), or 0: only a hand that waited on that one tile has one.
  static int waitKind(const GuoBiaoHandFacts& facts) {
    const int shape = facts.waitShape();
    return shape && facts.data().getWaitCount() == 1 ? shape : 0;
  }

  // The pair tile meets the rule; false without a pair.
  template <class Pred>
  static bool pairIs(const GuoBiaoHandFacts& facts, Pred pred) {
    const GuoBiaoTile* pair = facts.pair();
    return pair && pred(*pair);
  }
};

}  // namespace mj
