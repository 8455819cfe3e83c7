/*
 * Answers from the ready flag in the hand data alone.
 */
#include "rules/mjGuoBiao/point/DidTing.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

DidTing::DidTing() : GuoBiaoPointDataBase(DID_TING, GuoBiaoHandFacts::kDidTing) {}

bool DidTing::matches(const GuoBiaoHandFacts& facts) const {
  // The tiles cannot show a declaration, so the fact has to come with the data.
  return facts.data().getIsDidTing();
}

}  // namespace mj
