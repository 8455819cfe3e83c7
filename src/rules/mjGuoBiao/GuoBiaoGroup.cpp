/*
 * Reduces a group to its kind, its tile and a set of answer bits, so that later questions are
 * plain bit tests. Concealed groups and knitted straights come from tables filled on the first
 * call and shared afterwards. Table entries are built for no winning tile; each call returns a
 * copy in which withWin sets or clears the one bit that depends on the win.
 */
#include "rules/mjGuoBiao/GuoBiaoGroup.h"

#include <algorithm>
#include <array>

#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjHandDataEx.h"
#include "rules/mahjongLogic/MjKnittedStraight.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {

GuoBiaoGroup::GuoBiaoGroup(const PairData& group, int winId) : action_(group.getAction()) {
  if (const auto& card = group.getCardData()) {
    card_ = GuoBiaoTile::of(*card);
    hasCard_ = true;
  }
  auto answer = [](bool on, Answer bit) { return on ? static_cast<std::uint16_t>(bit) : std::uint16_t{0}; };
  // A winId of 0 stands for no winning tile, so it is ruled out before the group is searched for
  // it.
  answers_ = answer(winId != 0 && group.containCardId(winId), kHoldsWin) | answer(group.containOrdinalNum(5), kFive) |
             answer(group.containTerminal(), kTerminal) | answer(group.containHonor(), kHonor) |
             answer(group.isGreen(), kGreen) | answer(group.isLowerFour(), kLowerFour) |
             answer(group.isUpperFour(), kUpperFour) | answer(group.isLower(), kLower) |
             answer(group.isMiddle(), kMiddle) | answer(group.isUpper(), kUpper) |
             answer(group.isReversible(), kReversible);
}

GuoBiaoGroup GuoBiaoGroup::withWin(bool holds) const {
  GuoBiaoGroup group = *this;
  group.answers_ = static_cast<std::uint16_t>(holds ? answers_ | kHoldsWin : answers_ & ~kHoldsWin);
  return group;
}

// The answers of every concealed group are read once from the analysis' own shared groups, so
// both ways of reading a hand agree.
GuoBiaoGroup GuoBiaoGroup::concealed(int kind, int id, int winId) {
  static const auto table = [] {
    std::array<std::array<GuoBiaoGroup, kMaxCardId + 1>, 3> made{};
    const int kinds[3] = {MjPairType::kJiang, MjPairType::kAnKe, MjPairType::kShunzi};
    for (std::size_t row = 0; row < 3; ++row) {
      for (int tile = 1; tile <= kMaxCardId; ++tile) {
        // Where the analysis has no shared group for a kind and tile, the entry stays a default
        // one: action 0, no tile, no answers.
        if (auto group = MjHandDataEx::sharedGroup(kinds[row], tile)) {
          made[row][static_cast<std::size_t>(tile)] = GuoBiaoGroup(*group, 0);
        }
      }
    }
    return made;
  }();
  // Any kind other than a pair or a concealed triplet reads the row of runs.
  const std::size_t row = kind == MjPairType::kJiang ? 0 : kind == MjPairType::kAnKe ? 1 : 2;
  // A run holds its middle tile and the two beside it.
  const bool holds = winId != 0 && (row == 2 ? winId >= id - 1 && winId <= id + 1 : winId == id);
  // id indexes the row unchecked, so it must lie in 1 to kMaxCardId. A run with middle id 5 is
  // marked for winId 4, 5 or 6.
  return table[row][static_cast<std::size_t>(id)].withWin(holds);
}

GuoBiaoGroup GuoBiaoGroup::knitted(std::size_t arrangement, int winId) {
  const auto& arrangements = MjKnittedStraight::getArrangements();
  static const auto table = [&arrangements] {
    std::array<GuoBiaoGroup, 6> made{};
    for (std::size_t i = 0; i < made.size(); ++i) {
      made[i] = GuoBiaoGroup(*PairData::createKnittedStraight({arrangements[i].begin(), arrangements[i].end()}), 0);
    }
    return made;
  }();
  const auto& ids = arrangements[arrangement];
  return table[arrangement].withWin(winId != 0 && std::find(ids.begin(), ids.end(), winId) != ids.end());
}

}  // namespace mj
