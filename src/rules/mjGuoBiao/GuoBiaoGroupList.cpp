/*
 * Reads groups for scoring and tallies their tiles by id, with and without kongs, so that fours
 * spread over two lists are found by adding counts.
 */
#include "rules/mjGuoBiao/GuoBiaoGroupList.h"

#include "rules/mahjongLogic/MjPairType.h"

namespace mj {

GuoBiaoGroupList::GuoBiaoGroupList(const PairDataArr& groups, int winId) {
  for (const PairDataPtr& group : groups) {
    push_back(GuoBiaoGroup(*group, winId));
    const int kind = group->getAction();
    const bool kong = kind == MjPairType::kChowGang || kind == MjPairType::kMingGang || kind == MjPairType::kAnGang;
    for (const CardDataPtr& card : group->getAllCardData()) {
      const int id = card->getId();
      if (id <= 0 || id > kMaxCardId) continue;
      ++counts_[static_cast<std::size_t>(id)];
      if (!kong) ++countsOutsideKongs_[static_cast<std::size_t>(id)];
    }
  }
}

GuoBiaoGroupList::Fours GuoBiaoGroupList::foursWith(const Counts& concealed,
                                                    const Counts& concealedOutsideKongs) const {
  Fours fours;
  for (std::size_t id = 1; id < counts_.size(); ++id) {
    // A pung here and a concealed run using the same tile make 3 + 1 = 4, which counts and lies
    // outside kongs; a kong alone raises only the count.
    if (counts_[id] + concealed[id] >= 4) ++fours.count;
    if (countsOutsideKongs_[id] + concealedOutsideKongs[id] >= 4) fours.outsideKongs = true;
  }
  return fours;
}

}  // namespace mj
