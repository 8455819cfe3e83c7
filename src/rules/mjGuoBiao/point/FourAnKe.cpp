/*
 * Accepts four concealed kes, whatever the pair.
 */
#include "rules/mjGuoBiao/point/FourAnKe.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

FourAnKe::FourAnKe() : GuoBiaoPointDataBase(FOUR_ANKES, GuoBiaoHandFacts::kAnKes4) {}

bool FourAnKe::matches(const GuoBiaoHandFacts& facts) const {
  // Three concealed kes and a claimed one give 3 here and fail.
  return facts.anKes().size() == 4;
}

}  // namespace mj
