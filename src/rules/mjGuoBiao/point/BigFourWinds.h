#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Four kes, all of winds; the pair is free.
class BigFourWinds : public GuoBiaoPointDataBase {
 public:
  BigFourWinds();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj
