#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Seven pairs of seven consecutive numbers of one suit.
class SevenShiftedPairs : public GuoBiaoPointDataBase {
 public:
  SevenShiftedPairs();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
