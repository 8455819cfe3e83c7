#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes, all of winds; the pair is free.
class BigFourWinds : public GuoBiaoPointDataBase {
 public:
  BigFourWinds();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
