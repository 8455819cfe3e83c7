#pragma once
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"

namespace mj {

// Three wind kes and a wind pair.
class LittleFourWinds : public GuoBiaoPointDataBase {
 public:
  LittleFourWinds();
  bool matches(const GuoBiaoHandFacts& facts) const override;
};

}  // namespace mj
