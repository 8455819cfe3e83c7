#include "rules/mjGuoBiao/GuoBiaoGroup.h"

namespace mj {

GuoBiaoGroup::GuoBiaoGroup(const PairData& group, int winId) : action_(group.getAction()) {
  if (const auto& card = group.getCardData()) {
    card_ = GuoBiaoTile::of(*card);
    hasCard_ = true;
  }
  auto answer = [](bool on, Answer bit) { return on ? static_cast<std::uint16_t>(bit) : std::uint16_t{0}; };
  answers_ = answer(winId != 0 && group.containCardId(winId), kHoldsWin) | answer(group.containOrdinalNum(5), kFive) |
             answer(group.containTerminal(), kTerminal) | answer(group.containHonor(), kHonor) |
             answer(group.isGreen(), kGreen) | answer(group.isLowerFour(), kLowerFour) |
             answer(group.isUpperFour(), kUpperFour) | answer(group.isLower(), kLower) |
             answer(group.isMiddle(), kMiddle) | answer(group.isUpper(), kUpper) |
             answer(group.isReversible(), kReversible);
}

}  // namespace mj
