/*
 * Declares the seven-pairs pattern, whose test looks at one hand reading.
 */
#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Seven pairs.
class SevenPairs : public GuoBiaoPointDataBase {
 public:
  SevenPairs();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
