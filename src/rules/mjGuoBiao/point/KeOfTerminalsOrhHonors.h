#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Every ke of a terminal or a wind, once each; dragon kes do not count. The published rules count
// each such ke, and a wind ke among them, since these tables score no prevalent or seat wind.
class KeOfTerminalsOrhHonors : public GuoBiaoPointDataBase {
 public:
  KeOfTerminalsOrhHonors();
  bool matches(const GuoBiaoHandFacts& facts) const override;
  int getMatchCount(const GuoBiaoHandFacts& facts, GuoBiaoSetAccount& account) const override;
};

}  // namespace mj
