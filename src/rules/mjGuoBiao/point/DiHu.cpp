/*
 * Answers from a flag carried in the hand data.
 */
#include "rules/mjGuoBiao/point/DiHu.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

DiHu::DiHu() : GuoBiaoPointDataBase(DI_HU, GuoBiaoHandFacts::kDiHu) {}

bool DiHu::matches(const GuoBiaoHandFacts& facts) const {
  // Discards and melds are not checked here, so the flag must already take them into account.
  return facts.data().getIsDiHu();
}

}  // namespace mj
