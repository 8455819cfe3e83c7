#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Five groups of honours only; seven pairs do not count.
class AllHonors : public GuoBiaoPointDataBase {
 public:
  AllHonors();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
