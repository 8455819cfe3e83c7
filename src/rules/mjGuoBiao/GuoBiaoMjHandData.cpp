/*
 * Turns on the winning shapes the national-standard hand analysis accepts and gives it its own
 * tile ids.
 */
#include "rules/mjGuoBiao/GuoBiaoMjHandData.h"

#include "rules/mahjongLogic/GuoBiaoCardIdConfig.h"

namespace mj {

void GuoBiaoMjHandData::initConfig() {
  setEnableAllChow(true);
  setEnableServerPair(true);
  setEnableThirteenOrphans(true);
  setEnableLesserHonorsAndKnitted(true);
  setEnableKnittedStraight(true);
}

// Makes the same class again, so the new analysis keeps these overrides.
MjHandDataExPtr GuoBiaoMjHandData::newHandData(const CardDataArr& cards) const {
  return MjHandDataEx::create<GuoBiaoMjHandData>(cards);
}

std::vector<int> GuoBiaoMjHandData::getAllCardIdList() const {
  return {GuoBiaoCardIdConfig.begin(), GuoBiaoCardIdConfig.end()};
}

}  // namespace mj
