#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Two 1-2-3 and two 7-8-9 chows of one suit with a pair of 5 of that suit.
class PureTerminalChows : public GuoBiaoPointDataBase {
 public:
  PureTerminalChows();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj::reference
