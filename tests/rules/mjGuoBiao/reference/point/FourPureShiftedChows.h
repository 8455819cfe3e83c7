#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four chows of one suit rising by one, or all by two; steps may not be mixed.
class FourPureShiftedChows : public GuoBiaoPointDataBase {
 public:
  FourPureShiftedChows();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj::reference
