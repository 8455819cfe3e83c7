#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// 1-2-3 and 7-8-9 of one suit.
class TwoTerminalChows : public GuoBiaoPointDataBase {
 public:
  TwoTerminalChows();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
