#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Two wind kes and a wind pair.
class LittleThreeWinds : public GuoBiaoPointDataBase {
 public:
  LittleThreeWinds();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
