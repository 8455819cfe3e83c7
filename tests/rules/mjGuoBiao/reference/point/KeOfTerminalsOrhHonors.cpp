#include "rules/mjGuoBiao/reference/point/KeOfTerminalsOrhHonors.h"

#include "rules/mahjongLogic/PointIdConfig.h"
#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"

namespace mj::reference {

KeOfTerminalsOrhHonors::KeOfTerminalsOrhHonors() : GuoBiaoPointDataBase(KE_OF_TERMINALS_OR_HONORS) {}

namespace {
// Every ke of terminals or winds counts: dragon kes have patterns of their own,
// and no wind is the round's or the seat's.
int countKes(const MjData& data) {
  return GuoBiaoPointRules::countIf(data.getAllKeCardData(),
                                    [](auto& c) { return c.isTerminalCard() || c.isWindCard(); });
}
}  // namespace

bool KeOfTerminalsOrhHonors::isMatch(const MjData& data) const { return countKes(data) > 0; }

int KeOfTerminalsOrhHonors::getMatchCount(const MjData& data, GuoBiaoSetAccount&) const { return countKes(data); }

}  // namespace mj::reference
