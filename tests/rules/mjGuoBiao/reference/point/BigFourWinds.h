#pragma once
#include "rules/mjGuoBiao/reference/GuoBiaoPointDataBase.h"

namespace mj::reference {

// Four kes, all of winds; the pair is free.
class BigFourWinds : public GuoBiaoPointDataBase {
 public:
  BigFourWinds();
  bool isMatch(const MjData& data) const override;
};

}  // namespace mj::reference
