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

}  // namespace mj
