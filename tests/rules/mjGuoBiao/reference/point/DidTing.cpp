/*
 * Passes on the ready flag held in the hand data, without looking at the waits or tiles.
 */
#include "rules/mjGuoBiao/reference/point/DidTing.h"

#include "rules/mjGuoBiao/reference/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj::reference {

DidTing::DidTing() : GuoBiaoPointDataBase(DID_TING) {}

bool DidTing::isMatch(const MjData& data) const {
  return data.getIsDidTing();
}

}  // namespace mj::reference
