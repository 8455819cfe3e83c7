/*
 * Looks at the pair alone and leaves the sets unread.
 */
#include "rules/mjGuoBiao/point/Jiang258.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"

namespace mj {

Jiang258::Jiang258() : GuoBiaoPointDataBase(kPointIdCount, GuoBiaoHandFacts::kPair) {}

bool Jiang258::matches(const GuoBiaoHandFacts& facts) const {
  using R = GuoBiaoPointRules;
  return R::pairIs(facts, [](auto& c) {
    // A pair of 5s passes and a pair of 4s fails; an honour pair is refused before its number is
    // read.
    return c.isOrdinalCard() && (c.getNum() == 2 || c.getNum() == 5 || c.getNum() == 8);
  });
}

}  // namespace mj
