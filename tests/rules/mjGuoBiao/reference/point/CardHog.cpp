/*
 * Counts tiles by id over all groups but kongs and matches at the first fourth copy.
 */
#include "rules/mjGuoBiao/reference/point/CardHog.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

CardHog::CardHog() : GuoBiaoPointDataBase(CARD_HOG) {}

bool CardHog::isMatch(const MjData& data) const {
  int counts[64] = {};
  for (const auto& group : data.getAllPairData()) {
    int kind = group->getAction();
    if (kind == MjPairType::kChowGang || kind == MjPairType::kMingGang || kind == MjPairType::kAnGang) continue;
    for (const auto& card : group->getAllCardData()) {
      int id = card->getId();
      // The range test keeps the index inside counts. A ke of 5s beside a 4-5-6 chow gives 3 + 1 =
      // 4.
      if (id > 0 && id < 64 && ++counts[id] == 4) return true;
    }
  }
  return false;
}

}  // namespace mj::reference
