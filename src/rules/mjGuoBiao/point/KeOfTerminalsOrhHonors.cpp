#include "rules/mjGuoBiao/point/KeOfTerminalsOrhHonors.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/GuoBiaoHandFacts.h"
#include "rules/mjGuoBiao/GuoBiaoPointRules.h"

namespace mj {

KeOfTerminalsOrhHonors::KeOfTerminalsOrhHonors()
    : GuoBiaoPointDataBase(KE_OF_TERMINALS_OR_HONORS, GuoBiaoHandFacts::kKes1) {}

namespace {
// Every ke of terminals or winds counts: dragon kes have patterns of their own,
// and no wind is the round's or the seat's.
int countKes(const GuoBiaoHandFacts& facts) {
  return GuoBiaoPointRules::countIf(facts.kes(),
                                    [](auto& c) { return c.isTerminalCard() || c.isWindCard(); });
}
}  // namespace

bool KeOfTerminalsOrhHonors::matches(const GuoBiaoHandFacts& facts) const { return countKes(facts) > 0; }

int KeOfTerminalsOrhHonors::getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount&) const { return countKes(facts); }

}  // namespace mj
