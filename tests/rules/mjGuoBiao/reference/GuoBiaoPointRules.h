#pragma once
#include <algorithm>
#include <cstddef>

#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjData.h"
#include "rules/mahjongLogic/MjPairType.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

// Searches the patterns share. Lists of kes and chows rise by number, so walking them in order
// finds every choice of entries that meets a rule, whichever order the groups were formed in.
class GuoBiaoPointRules {
 public:
  // Some two different entries (earlier, later) meet the rule.
  template <class Rule>
  static bool anyTwo(const CardDataArr& cards, Rule rule) {
    for (std::size_t a = 0; a + 1 < cards.size(); ++a) {
      for (std::size_t b = a + 1; b < cards.size(); ++b) {
        if (rule(*cards[a], *cards[b])) return true;
      }
    }
    return false;
  }

  // Some three different entries, in list order, meet the rule; fewer than three entries never do.
  template <class Rule>
  static bool anyThree(const CardDataArr& cards, Rule rule) {
    for (std::size_t a = 0; a + 2 < cards.size(); ++a) {
      for (std::size_t b = a + 1; b + 1 < cards.size(); ++b) {
        for (std::size_t c = b + 1; c < cards.size(); ++c) {
          if (rule(*cards[a], *cards[b], *cards[c])) return true;
        }
      }
    }
    return false;
  }

  // Every entry after the first is of the same suit as the one before and step numbers higher.
  static bool risesBy(const CardDataArr& cards, int step) {
    for (std::size_t i = 1; i < cards.size(); ++i) {
      if (!cards[i] || !cards[i - 1]) return false;
      if (cards[i]->getType() != cards[i - 1]->getType() || cards[i]->getNum() != cards[i - 1]->getNum() + step) {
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
  static int countIf(const CardDataArr& cards, Pred pred) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](const CardDataPtr& c) { return pred(*c); }));
  }

  // At least one group, and every group meets the rule.
  template <class Pred>
  static bool everyGroup(const MjData& data, Pred pred) {
    const auto& groups = data.getAllPairData();
    return !groups.empty() && std::all_of(groups.begin(), groups.end(), [&](const PairDataPtr& g) { return pred(*g); });
  }

  // Calls the function with the tile of every group that has one (the middle tile of a chow), in
  // list order.
  template <class Fn>
  static void forEachGroupCard(const MjData& data, Fn fn) {
    for (const auto& group : data.getAllPairData()) {
      if (const auto& card = group->getCardData()) fn(*card);
    }
  }

  // The tile of every group (the middle tile of a chow), in list order; none for a group without one.
  static CardDataArr groupCards(const MjData& data) {
    CardDataArr cards;
    for (const auto& group : data.getAllPairData()) cards.push_back(group->getCardData());
    return cards;
  }

  // Whether the groups' tiles include every one of the ids.
  static bool holdsEveryId(const MjData& data, std::initializer_list<int> ids) {
    const auto& groups = data.getAllPairData();
    return std::all_of(ids.begin(), ids.end(), [&](int id) {
      return std::any_of(groups.begin(), groups.end(), [&](const PairDataPtr& g) {
        const auto& card = g->getCardData();
        return card && card->getId() == id;
      });
    });
  }

  // The melds laid open: claimed chows, pungs and kongs, and kongs added to a claimed pung.
  static int openMeldCount(const MjData& data) {
    const auto& melds = data.getShangPairDataArr();
    return static_cast<int>(std::count_if(melds.begin(), melds.end(), [](const PairDataPtr& m) {
      return m->getAction() != MjPairType::kAnGang;
    }));
  }

  // Which one of edge, closed or single wait the winning tile makes in this reading (EDGE_WAIT,
  // CLOSED_WAIT, SINGLE_WAIT), or 0: only a hand that waited on that one tile has one, and only the
  // concealed groups hold the winning tile's place.
  static int waitKind(const MjData& data) {
    const auto& win = data.getWinCardData();
    if (!win) return 0;
    const int id = win->getId();
    const int num = win->isOrdinalCard() ? win->getNum() : 0;
    const int edgeAt = num == 3 ? id - 1 : num == 7 ? id + 1 : 0;
    const int rivalAt = num == 3 ? id + 1 : num == 7 ? id - 1 : 0;
    bool edge = false, rival = false, middle = false, end = false, single = false;
    for (const auto& group : data.getHandPairDataArr()) {
      const int action = group->getAction();
      if (action == MjPairType::kJiang && group->getCardData()->getId() == id) single = true;
      if (action != MjPairType::kShunzi || !win->isOrdinalCard()) continue;
      const int at = group->getCardData()->getId();
      edge = edge || at == edgeAt;
      rival = rival || at == rivalAt;
      middle = middle || at == id;
      end = end || at == id - 1 || at == id + 1;
    }
    const int kind = edge && !rival ? EDGE_WAIT : middle && !end ? CLOSED_WAIT : single ? SINGLE_WAIT : 0;
    return kind && data.getWaitCount() == 1 ? kind : 0;
  }

  // The pair tile meets the rule; false without a pair.
  template <class Pred>
  static bool pairIs(const MjData& data, Pred pred) {
    const auto& pair = data.getJiangCardData();
    return pair && pred(*pair);
  }
};

}  // namespace mj::reference
