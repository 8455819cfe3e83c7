#include "rules/mjGuoBiao/point/DidTing.h"

#include "rules/mjGuoBiao/GuoBiaoPointRules.h"
#include "rules/mahjongLogic/PointIdConfig.h"

namespace mj {

DidTing::DidTing() : GuoBiaoPointDataBase(DID_TING) {}

bool DidTing::isMatch(const MjData& data) const {
  return data.getIsDidTing();
}

}  // namespace mj
