#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// A ke of a terminal; honour kes do not count.
class KeOfTerminalsOrhHonors : public GuoBiaoPointDataBase {
 public:
  KeOfTerminalsOrhHonors();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
