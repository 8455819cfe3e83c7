/*
 * Matches a hand of five groups in which each group is made of honours.
 */
#include "app/models/seat/mjGuoBiao/logic/point/AllHonors.h"

#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointRules.h"
#include "app/models/seat/mahjongLogic/PointIdConfig.h"

namespace mj {

AllHonors::AllHonors() : GuoBiaoPointDataBase(ALL_HONORS) {}

bool AllHonors::isMatch(const MjData& data) const {
  using R = GuoBiaoPointRules;
  // A group without card data fails here, before isHonorCard could be called through null.
  return data.getAllPairData().size() == 5 &&
         R::everyGroup(data, [](auto& g) { return g.getCardData() && g.getCardData()->isHonorCard(); });
}

}  // namespace mj
