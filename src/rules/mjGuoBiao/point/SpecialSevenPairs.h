#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Seven pairs of the seven honours, east to white.
class SpecialSevenPairs : public GuoBiaoPointDataBase {
 public:
  SpecialSevenPairs();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
