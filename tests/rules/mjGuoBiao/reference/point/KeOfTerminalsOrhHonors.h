#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// A ke of a terminal; honour kes do not count.
class KeOfTerminalsOrhHonors : public GuoBiaoPointDataBase {
 public:
  KeOfTerminalsOrhHonors();
  bool isMatch(const MjData& data) const override;
  int getMatchCount(const MjData& data, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj::reference
