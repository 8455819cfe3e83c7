#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// 1-2-3 and 7-8-9 in each of two suits with a pair of 5 of the third.
class ThreeSuitedTerminalChows : public GuoBiaoPointDataBase {
 public:
  ThreeSuitedTerminalChows();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj::reference
