#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Three chows of one suit rising by one, or by two.
class PureShiftedChows : public GuoBiaoPointDataBase {
 public:
  PureShiftedChows();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
