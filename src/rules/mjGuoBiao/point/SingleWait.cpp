/*
 * Compares the one wait kind that waitKind returns with SINGLE_WAIT, so a win cannot count as two
 * kinds of wait.
 */
#include "rules/mjGuoBiao/point/SingleWait.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

SingleWait::SingleWait() : GuoBiaoPointDataBase(SINGLE_WAIT, GuoBiaoHandFacts::kSingleWaitShape) {}

bool SingleWait::matches(const GuoBiaoHandFacts& facts) const { return GuoBiaoPointRules::waitKind(facts) == SINGLE_WAIT; }

}  // namespace mj
