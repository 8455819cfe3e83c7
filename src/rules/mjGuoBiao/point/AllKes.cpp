/*
 * Accepts any hand with four kes, without looking at their tiles or the pair.
 */
#include "rules/mjGuoBiao/point/AllKes.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

AllKes::AllKes() : GuoBiaoPointDataBase(ALL_KES, GuoBiaoHandFacts::kKes4) {}

bool AllKes::matches(const GuoBiaoHandFacts& facts) const {
  // Three kes and a chow give 3 and fail.
  return facts.kes().size() == 4;
}

}  // namespace mj
